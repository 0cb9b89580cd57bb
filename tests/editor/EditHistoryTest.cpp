// Undo and redo of the window's edits: each state comes back exactly, readouts included, back to the
// template last loaded or saved.
#include "tests/editor/ShownStart.h"
#include "tests/editor/TemplateWindow.h"

#include "editor/EditorState.h"
#include "editor/FieldPlacement.h"

#include <QApplication>
#include <QTest>

namespace {

using editortest::ShownStartFixture;

constexpr int Slot = 5;

// What the steps below change, as the window shows it.
struct Seen {
    float left;
    float top;
    QString bal;
    QString topReadout;
    QString text;
    QString caption;
    QString name;
    QString count;
    bool slot30Shown;
    float firstBoxWidth;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* out)
{
    *out << s.left << ',' << s.top << ' ' << s.bal.toStdString() << '/' << s.topReadout.toStdString() << " \""
         << s.text.toStdString() << "\" " << s.name.toStdString() << " n=" << s.count.toStdString();
}

class EditHistory : public ShownStartFixture {
protected:
    Seen seen()
    {
        editor::Start& w = start();
        return {w.Label1(Slot).Left(), w.Label1(Slot).Top(), w.lbBal(Slot).Caption(), w.lbTop(Slot).Caption(),
                w.Text1(Slot).Text(), w.Label1(Slot).Caption(), w.lbMezonev(Slot).Caption(), w.cmbMezoNum.Text(),
                w.Label1(30).Visible(), w.Text1(0).Width()};
    }

    // The window with the field's text typed and its label placed, where the history begins.
    editor::Start& openWithPlacedField(const QString& text)
    {
        editor::Start& window = openShown();
        window.Text1(Slot).setText(text);
        window.Label1(Slot).setLeft(1500.0F);
        window.Label1(Slot).setTop(3000.0F);
        window.placement().PozicioKiir(Slot);
        window.startEditHistory();
        return window;
    }

    // The keys go where the focus is, a text box included.
    static void keys(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void undo() { keys(Qt::Key_Z, Qt::ControlModifier); }
    static void redo() { keys(Qt::Key_Y, Qt::ControlModifier); }
    static void redoShifted() { keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    void drag(int dx, int dy)
    {
        QWidget* label = start().Label1(Slot).widget();
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseMove(label, QPoint(4 + dx, 4 + dy));
        // The label has moved with the pointer, which is over its grip point again.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(4, 4));
    }
};

TEST_F(EditHistory, UndoAndRedoWalkThroughADragATextARenameAndACountChange)
{
    editor::Start& window = openWithPlacedField(QStringLiteral("Név"));
    std::vector<Seen> states{seen()};

    drag(3, 2);
    states.push_back(seen());
    ASSERT_EQ(states.back().left, 1545.0F);
    ASSERT_EQ(states.back().bal, QStringLiteral("42,6"));

    window.Text1(Slot).SetFocus();
    QTest::keyClick(window.Text1(Slot).widget(), Qt::Key_End);
    editortest::typeText(window.Text1(Slot).widget(), QStringLiteral(" Péter"));
    states.push_back(seen());
    ASSERT_EQ(states.back().caption, QStringLiteral("Név Péter"));

    QTest::mouseClick(window.lbMezonev(Slot).widget(), Qt::LeftButton);
    editortest::typeText(window.txtMezonev(0).widget(), QStringLiteral("Befizető"));
    QTest::keyClick(window.txtMezonev(0).widget(), Qt::Key_Return);
    states.push_back(seen());
    ASSERT_EQ(states.back().name, QStringLiteral("Befizető:"));

    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("10"));
    states.push_back(seen());
    ASSERT_FALSE(states.back().slot30Shown);
    ASSERT_EQ(states.back().firstBoxWidth, 7965.0F);

    // Undo from inside a text box: the window's history, not the box's own.
    window.Text1(2).SetFocus();
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        undo();
        EXPECT_EQ(seen(), *state);
    }
    // Nothing before the start of the history.
    undo();
    EXPECT_EQ(seen(), states.front());
    EXPECT_FALSE(window.history.canUndo());

    for (std::size_t step = 1; step < states.size(); ++step) {
        SCOPED_TRACE(step);
        step % 2 == 0 ? redoShifted() : redo();
        EXPECT_EQ(seen(), states[step]);
    }
    EXPECT_FALSE(window.history.canRedo());
}

// The letters typed into one box are one step; so are the arrow-key steps of one field.
TEST_F(EditHistory, TypingAndArrowStepsJoinIntoOneStep)
{
    editor::Start& window = openWithPlacedField(QStringLiteral("abc"));
    const Seen before = seen();

    window.Text1(Slot).SetFocus();
    editortest::typeText(window.Text1(Slot).widget(), QStringLiteral("xyz"));
    QTest::mouseClick(window.Label1(Slot).widget(), Qt::LeftButton, {}, QPoint(3, 3));
    for (int i = 0; i < 3; ++i) {
        keys(Qt::Key_Right, Qt::ShiftModifier);
    }
    ASSERT_EQ(window.Label1(Slot).Left(), 1950.0F);
    const Seen typed = [&] {
        Seen s = seen();
        s.left = 1500.0F;
        s.bal = QStringLiteral("41,3");
        return s;
    }();

    undo();
    EXPECT_EQ(seen(), typed);
    undo();
    EXPECT_EQ(seen(), before);
}

// The "Szerkesztés" menu's commands undo and redo as the keys do, are there only while there is
// something to undo or redo, and the status line says what happened.
TEST_F(EditHistory, TheEditMenuUndoesAndRedoesAndTheStatusLineFollows)
{
    editor::Start& window = openShown();
    window.startEditHistory();
    EXPECT_FALSE(window.mnuVisszavonas->Enabled());
    EXPECT_FALSE(window.mnuUjra->Enabled());
    window.Text1(Slot).setText(QStringLiteral("Ab"));
    EXPECT_TRUE(window.mnuVisszavonas->Enabled());

    Q_EMIT window.mnuVisszavonas->Click();
    EXPECT_EQ(window.Text1(Slot).Text(), QString());
    EXPECT_EQ(window.StatusText(), QStringLiteral("Visszavonva."));
    EXPECT_FALSE(window.mnuVisszavonas->Enabled());
    EXPECT_TRUE(window.mnuUjra->Enabled());

    Q_EMIT window.mnuUjra->Click();
    EXPECT_EQ(window.Text1(Slot).Text(), QStringLiteral("Ab"));
    EXPECT_EQ(window.StatusText(), QStringLiteral("Újra elvégezve."));
    EXPECT_FALSE(window.mnuUjra->Enabled());
}

// A new edit after an undo drops what could have been redone.
TEST_F(EditHistory, AnEditAfterUndoDropsTheRedo)
{
    editor::Start& window = openShown();
    window.Text1(Slot).setText(QStringLiteral("Szöveg"));
    window.startEditHistory();
    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("10"));
    undo();
    ASSERT_TRUE(window.history.canRedo());
    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("30"));
    EXPECT_FALSE(window.history.canRedo());
    undo();
    EXPECT_EQ(window.cmbMezoNum.Text(), QStringLiteral("47"));
    EXPECT_TRUE(window.Label1(40).Visible());
}

// The font and the paper choice come back with the labels' font and the picture's size.
TEST_F(EditHistory, FontAndPaperChoicesAreUndone)
{
    editor::Start& window = openShown();
    const float labelPoints = window.Label1(0).FontSize();
    const float pictureHeight = window.Image1.Height();

    editortest::chooseFromList(window.cmbBetuMeret, QStringLiteral("18"));
    window.opA5.setValue(true);
    ASSERT_EQ(window.Image1.Height(), 5393.0F);
    ASSERT_NE(window.Label1(0).FontSize(), labelPoints);

    undo();
    EXPECT_TRUE(window.opA4.Value());
    EXPECT_EQ(window.txtMagas.Text(), QStringLiteral("296"));
    EXPECT_EQ(window.Image1.Height(), pictureHeight);
    undo();
    EXPECT_EQ(window.cmbBetuMeret.Text(), QStringLiteral("12"));
    EXPECT_EQ(window.Label1(0).FontSize(), labelPoints);
    redo();
    EXPECT_EQ(window.cmbBetuMeret.Text(), QStringLiteral("18"));
    EXPECT_NE(window.Label1(0).FontSize(), labelPoints);
}

// Start-up begins the history: its own settings cannot be undone.
TEST_F(EditHistory, StartUpIsWhereTheHistoryBegins)
{
    editor::Start& window = openShown();
    EXPECT_FALSE(window.history.canUndo());
    window.Text1(0).setText(QStringLiteral("x"));
    EXPECT_TRUE(window.history.canUndo());
    window.startEditHistory();
    EXPECT_FALSE(window.history.canUndo());
    undo();
    EXPECT_EQ(window.Text1(0).Text(), QStringLiteral("x"));
}

// While the history is held, as it is while a template loads, the controls' events keep no steps; the
// next step kept after the hold takes in what changed during it.
TEST_F(EditHistory, AHeldHistoryKeepsNoStepsOfItsOwn)
{
    editor::Start& window = openShown();
    {
        const editor::EditHistory::Held held(window.history);
        window.Text1(0).setText(QStringLiteral("x"));
        window.Text1(1).setText(QStringLiteral("y"));
        EXPECT_FALSE(window.history.canUndo());
    }
    window.Text1(2).setText(QStringLiteral("z"));
    ASSERT_TRUE(window.history.canUndo());
    undo();
    EXPECT_EQ(window.Text1(0).Text(), QString());
    EXPECT_EQ(window.Text1(1).Text(), QString());
    EXPECT_EQ(window.Text1(2).Text(), QString());
    EXPECT_FALSE(window.history.canUndo());
}

// The history and the question on leaving compare what the window's form is: a field dragged away and
// back, or a settings box retyped to the same number, is no change to leave for, while each drag stays a
// step of its own.
TEST_F(EditHistory, AFieldMovedAndMovedBackIsNoChangeToLeaveFor)
{
    editor::Start& window = openWithPlacedField(QStringLiteral("Név"));
    window.markLayoutSaved();
    const editor::EditorState before = editor::captureState(window);

    drag(3, 2);
    EXPECT_TRUE(window.layoutChangedSinceSaved());
    drag(-3, -2);
    EXPECT_EQ(editor::captureState(window), before);
    EXPECT_FALSE(window.layoutChangedSinceSaved());

    window.txtXkorrekcio.setText(QStringLiteral(" 0 "));
    window.cmbMezoNum.setText(QStringLiteral("47"));
    EXPECT_FALSE(window.layoutChangedSinceSaved());
    window.txtXkorrekcio.setText(QStringLiteral("2"));
    EXPECT_TRUE(window.layoutChangedSinceSaved());
    window.txtXkorrekcio.setText(QStringLiteral("0"));

    undo();
    EXPECT_EQ(window.Label1(Slot).Left(), 1545.0F);
    EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("42,6"));
    undo();
    EXPECT_EQ(editor::captureState(window), before);
    EXPECT_FALSE(window.history.canUndo());
}

class HistoryAndTemplates : public editortest::TemplateWindow {};

// Saving and loading a template start the history afresh.
TEST_F(HistoryAndTemplates, SavingAndLoadingStartTheHistoryAfresh)
{
    editor::Start& window = open();
    browse(makePicture(QStringLiteral("urlap.jpg")));
    window.Text1(0).setText(QStringLiteral("mentett"));
    ASSERT_TRUE(window.history.canUndo());

    saveAs(QStringLiteral("Első"));
    EXPECT_FALSE(window.history.canUndo());

    window.Text1(0).setText(QStringLiteral("más"));
    ASSERT_TRUE(window.history.canUndo());
    choose(0);
    EXPECT_EQ(window.Text1(0).Text(), QStringLiteral("mentett"));
    EXPECT_FALSE(window.history.canUndo());
}

} // namespace
