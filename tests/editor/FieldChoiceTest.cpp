// Choosing a field on the picture and placing it exactly: the arrow keys, the status line, the
// frame of the chosen field, the dialog of millimetres and the lost fields brought back.
#include "tests/editor/PrintWindow.h"
#include "tests/support/CaseName.h"

#include "editor/FieldEditing.h"
#include "editor/FieldPlacement.h"
#include "toolkit/controls/Color.h"

#include <QImage>
#include <QTest>

namespace {

using editortest::PrintWindowFixture;

constexpr int Slot = 5;
const QColor Red = toolkit::rgb(0xFF0000);

class FieldChoice : public PrintWindowFixture {
protected:
    // Slot 5's label holds a text and stands at Left 1500, Top 3000 twips (pixel 100, 200) with its
    // readouts written, where no other label lies.
    editor::Start& openWithPlacedLabel()
    {
        editor::Start& window = openShown();
        window.Text1(Slot).setText(QStringLiteral("Próba"));
        place(Slot, 1500.0F, 3000.0F);
        return window;
    }

    // A left click on the label, as a person chooses it.
    void clickLabel(int slot) { QTest::mouseClick(start().Label1(slot).widget(), Qt::LeftButton, {}, QPoint(3, 3)); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // How many pixels of the label's top row are drawn in its text colour.
    static int redPixelsInTopRow(const toolkit::Label& label)
    {
        const QImage drawn = label.widget()->grab().toImage();
        int count = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            count += drawn.pixelColor(x, 0) == Red ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FieldChoice, AClickChoosesTheFieldMarksItAndTellsWhereItStands)
{
    editor::Start& window = openWithPlacedLabel();
    window.Text1(Slot).setText(QStringLiteral("abc"));
    ASSERT_EQ(redPixelsInTopRow(window.Label1(Slot)), 0);

    clickLabel(Slot);

    EXPECT_EQ(window.placement().state().Kijelolt, Slot);
    EXPECT_TRUE(window.Label1(Slot).Marked());
    EXPECT_GT(redPixelsInTopRow(window.Label1(Slot)), 0);
    EXPECT_TRUE(window.Frame1.hasFocus());
    EXPECT_EQ(window.StatusText(), QStringLiteral("6. mező: balról 41,3 mm, felülről 82,6 mm"));
    // The label keeps its place and size: the frame is drawn inside its edges.
    EXPECT_EQ(window.Label1(Slot).Left(), 1500.0F);
    EXPECT_EQ(window.Label1(Slot).widget()->pos(), QPoint(100, 200));

    // Choosing another field moves the mark.
    window.Text1(7).setText(QStringLiteral("másik"));
    clickLabel(7);
    EXPECT_EQ(window.placement().state().Kijelolt, 7);
    EXPECT_FALSE(window.Label1(Slot).Marked());
    EXPECT_TRUE(window.Label1(7).Marked());
}

// Hovering shows the position of the field under the pointer; dragging shows it as it changes.
TEST_F(FieldChoice, TheStatusLineFollowsThePointer)
{
    editor::Start& window = openWithPlacedLabel();
    QWidget* label = window.Label1(Slot).widget();

    QTest::mouseMove(label, QPoint(4, 4));
    EXPECT_EQ(window.StatusText(), QStringLiteral("6. mező: balról 41,3 mm, felülről 82,6 mm"));

    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(label, QPoint(7, 4));
    EXPECT_EQ(window.StatusText(), QStringLiteral("6. mező: balról 42,6 mm, felülről 82,6 mm"));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(4, 4));
}

struct ArrowCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    float left;
    float top;
    const char* bal;
    const char* topReadout;
};

void PrintTo(const ArrowCase& c, std::ostream* out)
{
    *out << c.name;
}

class ArrowKey : public FieldChoice, public ::testing::WithParamInterface<ArrowCase> {};

// One screen pixel is 15 twips, ten are 150; the readouts are rewritten as a drag rewrites them,
// and the text prints where the new readouts say, less the fixed 6 mm.
TEST_P(ArrowKey, MovesTheChosenFieldAndItsReadouts)
{
    const ArrowCase& c = GetParam();
    editor::Start& window = openWithPlacedLabel();
    typeField(Slot, QStringLiteral("Nyil"));
    clickLabel(Slot);

    press(c.key, c.modifiers);

    EXPECT_EQ(window.Label1(Slot).Left(), c.left);
    EXPECT_EQ(window.Label1(Slot).Top(), c.top);
    EXPECT_EQ(window.lbBal(Slot).Caption(), QString::fromUtf8(c.bal));
    EXPECT_EQ(window.lbTop(Slot).Caption(), QString::fromUtf8(c.topReadout));
    EXPECT_EQ(window.StatusText(),
              QStringLiteral("6. mező: balról %1 mm, felülről %2 mm").arg(QString::fromUtf8(c.bal), QString::fromUtf8(c.topReadout)));

    printingtest::PdfSheet sheet;
    pressPrintOn(sheet);
    const QPointF cell = sheet.onlyWordCellMm(QStringLiteral("Nyil"), Face, 12.0);
    EXPECT_NEAR(cell.x(), QLocale().toDouble(window.lbBal(Slot).Caption()) - 6.0, 0.1);
    EXPECT_NEAR(cell.y(), QLocale().toDouble(window.lbTop(Slot).Caption()) - 6.0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowKey,
    ::testing::Values(ArrowCase{"Right", Qt::Key_Right, {}, 1515.0F, 3000.0F, "41,7", "82,6"},
                      ArrowCase{"Left", Qt::Key_Left, {}, 1485.0F, 3000.0F, "40,9", "82,6"},
                      ArrowCase{"Down", Qt::Key_Down, {}, 1500.0F, 3015.0F, "41,3", "83,0"},
                      ArrowCase{"Up", Qt::Key_Up, {}, 1500.0F, 2985.0F, "41,3", "82,2"},
                      ArrowCase{"ShiftRight", Qt::Key_Right, Qt::ShiftModifier, 1650.0F, 3000.0F, "45,4", "82,6"},
                      ArrowCase{"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier, 1350.0F, 3000.0F, "37,2", "82,6"},
                      ArrowCase{"ShiftDown", Qt::Key_Down, Qt::ShiftModifier, 1500.0F, 3150.0F, "41,3", "86,8"},
                      ArrowCase{"ShiftUp", Qt::Key_Up, Qt::ShiftModifier, 1500.0F, 2850.0F, "41,3", "78,5"}),
    testsupport::CaseName());

TEST_F(FieldChoice, ArrowsAddUpAndEscapeEndsTheChoice)
{
    editor::Start& window = openWithPlacedLabel();
    clickLabel(Slot);
    press(Qt::Key_Right);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Up);
    EXPECT_EQ(window.Label1(Slot).Left(), 1665.0F);
    EXPECT_EQ(window.Label1(Slot).Top(), 2985.0F);

    press(Qt::Key_Escape);
    EXPECT_EQ(window.placement().state().Kijelolt, -1);
    EXPECT_FALSE(window.Label1(Slot).Marked());
    press(Qt::Key_Right);
    EXPECT_EQ(window.Label1(Slot).Left(), 1665.0F);
}

// F6 and Shift+F6 walk through the fields in use from anywhere, round the ends and past hidden ones;
// Enter then asks the chosen field's exact place and F2 opens its name for editing.
TEST_F(FieldChoice, F6WalksTheFieldsAndEnterAndF2ActOnTheChosenOne)
{
    editor::Start& window = openWithPlacedLabel();
    window.fields().MezoNumBeallit(10);
    window.Text1(2).SetFocus();

    press(Qt::Key_F6);
    EXPECT_EQ(window.placement().state().Kijelolt, 0);
    EXPECT_TRUE(window.Label1(0).Marked());
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(window.placement().state().Kijelolt, 9) << "round the end, past the hidden slots";
    press(Qt::Key_F6);
    EXPECT_EQ(window.placement().state().Kijelolt, 0);
    press(Qt::Key_F6);
    EXPECT_EQ(window.placement().state().Kijelolt, 1);
    EXPECT_FALSE(window.Label1(0).Marked());

    dialogs_.answerTexts({QStringLiteral("100"), QStringLiteral("20,5")});
    press(Qt::Key_Return);
    ASSERT_EQ(dialogs_.textsRequests().size(), 1U);
    EXPECT_EQ(window.Label1(1).Left(), 3630.0F);

    press(Qt::Key_F2);
    EXPECT_TRUE(window.txtMezonev(0).Visible());
    EXPECT_EQ(window.fields().state().AktMezo, 1);
}

// With no field chosen the arrow keys move nothing; in a text box they stay the text box's.
TEST_F(FieldChoice, ArrowsMoveNothingWithoutAChoice)
{
    editor::Start& window = openWithPlacedLabel();
    window.Frame1.SetFocus();
    press(Qt::Key_Right);
    EXPECT_EQ(window.Label1(Slot).Left(), 1500.0F);

    clickLabel(Slot);
    window.Text1(Slot).SetFocus();
    press(Qt::Key_Left);
    EXPECT_EQ(window.Label1(Slot).Left(), 1500.0F);
    EXPECT_EQ(window.placement().state().Kijelolt, Slot);
    // Escape ends the choice from the text box as well.
    press(Qt::Key_Escape);
    EXPECT_EQ(window.placement().state().Kijelolt, -1);
    EXPECT_FALSE(window.Label1(Slot).Marked());
}

// A chosen field that the field count hides is no longer moved; the arrows end its choice.
TEST_F(FieldChoice, AHiddenChosenFieldIsNotMoved)
{
    editor::Start& window = openWithPlacedLabel();
    clickLabel(Slot);
    window.fields().MezoNumBeallit(3);
    window.Frame1.SetFocus();
    press(Qt::Key_Right);
    EXPECT_EQ(window.Label1(Slot).Left(), 1500.0F);
    EXPECT_EQ(window.placement().state().Kijelolt, -1);
}

struct NumberCase {
    const char* name;
    const char* typed;
    bool moves;
    float twips;
    const char* readout;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class ExactNumbers : public FieldChoice, public ::testing::WithParamInterface<NumberCase> {
protected:
    // The other box holds 50 mm, which the screen shows at 1815 twips ("50,0").
    static constexpr float OtherTwips = 1815.0F;
};

// The typed millimetres go to the nearest whole pixel: 12,3 mm is 446.6 twips, shown at 450,
// which reads 12,4. A number that cannot be read, or that the readouts cannot hold, is refused
// with a message that names its box, and nothing moves.
TEST_P(ExactNumbers, PlaceTheLabelAtTheNearestPixelOrRefuse)
{
    const NumberCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    for (const bool leftBox : {true, false}) {
        SCOPED_TRACE(leftBox ? "left box" : "top box");
        editor::Start& window = openWithPlacedLabel();
        const QString other = QStringLiteral("50");
        dialogs_.answerTexts(leftBox ? QStringList{typed, other} : QStringList{other, typed});
        const size_t messagesBefore = dialogs_.messages().size();

        window.placement().askExactPlace(Slot);

        const toolkit::Label& label = window.Label1(Slot);
        if (c.moves) {
            EXPECT_EQ(dialogs_.messages().size(), messagesBefore);
            EXPECT_EQ(leftBox ? label.Left() : label.Top(), c.twips);
            EXPECT_EQ(leftBox ? label.Top() : label.Left(), OtherTwips);
            EXPECT_EQ((leftBox ? window.lbBal(Slot) : window.lbTop(Slot)).Caption(), QString::fromUtf8(c.readout));
            EXPECT_EQ((leftBox ? window.lbTop(Slot) : window.lbBal(Slot)).Caption(), QStringLiteral("50,0"));
        } else {
            ASSERT_EQ(dialogs_.messages().size(), messagesBefore + 1);
            const QString message = dialogs_.messages().back().prompt;
            EXPECT_TRUE(message.contains(leftBox ? QStringLiteral("„Balról”") : QStringLiteral("„Felülről”")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("„%1”").arg(typed))) << message.toStdString();
            EXPECT_EQ(label.Left(), 1500.0F);
            EXPECT_EQ(label.Top(), 3000.0F);
            EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("41,3"));
            EXPECT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("82,6"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, ExactNumbers,
                         ::testing::Values(NumberCase{"DecimalComma", "12,3", true, 450.0F, "12,4"},
                                           NumberCase{"Zero", "0", true, 0.0F, ",0"},
                                           NumberCase{"Negative", "-2,5", true, -90.0F, "-2,5"},
                                           NumberCase{"Letters", "abc", false, 0.0F, ""},
                                           NumberCase{"Empty", "", false, 0.0F, ""},
                                           NumberCase{"TooFar", "1e9", false, 0.0F, ""}),
                         testsupport::CaseName());

// A double-click opens the dialog with the field's place in the readouts' format; Cancel moves nothing.
TEST_F(FieldChoice, ADoubleClickOpensTheDialogWithTheFieldsPlace)
{
    editor::Start& window = openWithPlacedLabel();
    dialogs_.cancelTexts();

    QTest::mouseDClick(window.Label1(Slot).widget(), Qt::LeftButton, {}, QPoint(3, 3));

    ASSERT_EQ(dialogs_.textsRequests().size(), 1U);
    const toolkit::TextsRequest& request = dialogs_.textsRequests().front();
    EXPECT_EQ(request.title, QStringLiteral("Pontos hely"));
    EXPECT_EQ(request.captions, (QStringList{QStringLiteral("Balról (mm):"), QStringLiteral("Felülről (mm):")}));
    EXPECT_EQ(request.texts, (QStringList{QStringLiteral("41,3"), QStringLiteral("82,6")}));
    EXPECT_FALSE(window.placement().state().Huzas);
    EXPECT_EQ(window.placement().state().Kijelolt, Slot);
    EXPECT_EQ(window.Label1(Slot).Left(), 1500.0F);
    EXPECT_EQ(window.Label1(Slot).Top(), 3000.0F);
}

// A right click that moves nothing opens the field's menu, whose command opens the same dialog.
TEST_F(FieldChoice, TheFieldsMenuOpensTheDialog)
{
    editor::Start& window = openWithPlacedLabel();
    dialogs_.answerPopup(0);
    dialogs_.answerTexts({QStringLiteral("100"), QStringLiteral("20,5")});

    QTest::mouseClick(window.Label1(Slot).widget(), Qt::RightButton, {}, QPoint(3, 3));

    ASSERT_EQ(dialogs_.popupMenus().size(), 1U);
    EXPECT_EQ(dialogs_.popupMenus().front(),
              (QStringList{QStringLiteral("Pontos hely megadása..."), QStringLiteral("Mező beállításai...")}));
    // 100 mm is 3631 twips, 242.07 pixels: 3630 twips, which reads 100,0; 20,5 mm lands on 750.
    EXPECT_EQ(window.Label1(Slot).Left(), 3630.0F);
    EXPECT_EQ(window.Label1(Slot).Top(), 750.0F);
    EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("100,0"));
    EXPECT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("20,7"));
}

// A label dragged off the picture area is listed in the area's menu and comes back to the corner of
// its visible part: the frame's left edge, 60 twips below its top, which the window cuts off.
TEST_F(FieldChoice, ALostFieldIsListedAndBroughtBack)
{
    editor::Start& window = openWithPlacedLabel();
    window.Text1(30).setText(QStringLiteral("rejtett"));
    place(30, -5000.0F, 100.0F);
    window.fields().MezoNumBeallit(20); // slot 30 is hidden: it is not listed
    QWidget* label = window.Label1(Slot).widget();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(label, QPoint(4 - 200, 4));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(window.Label1(Slot).Left(), -1500.0F);
    EXPECT_EQ(window.placement().lostFields(), std::vector<int>{Slot});

    dialogs_.answerPopup(0);
    QTest::mouseClick(window.Image1.widget(), Qt::RightButton, {}, QPoint(200, 300));

    ASSERT_EQ(dialogs_.popupMenus().size(), 1U);
    EXPECT_EQ(dialogs_.popupMenus().front(),
              QStringList{QStringLiteral("6. mező (Mezőnév 6) visszahozása a képre")});
    EXPECT_EQ(window.Label1(Slot).Left(), 0.0F);
    EXPECT_EQ(window.Label1(Slot).Top(), 60.0F);
    EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral(",0"));
    EXPECT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("1,7"));
    EXPECT_TRUE(window.Label1(Slot).Marked());
    EXPECT_TRUE(window.placement().lostFields().empty());
    EXPECT_EQ(window.Label1(30).Left(), -5000.0F);

    // With nothing lost the menu says so, and its item changes nothing.
    dialogs_.answerPopup(0);
    QTest::mouseClick(window.Image1.widget(), Qt::RightButton, {}, QPoint(200, 300));
    ASSERT_EQ(dialogs_.popupMenus().size(), 2U);
    EXPECT_EQ(dialogs_.popupMenus().back(), QStringList{QStringLiteral("Minden mező látszik a képen")});
    EXPECT_EQ(window.Label1(Slot).Top(), 60.0F);
}

// A label that still reaches into the visible area, even by a pixel, is not lost.
TEST_F(FieldChoice, ALabelAtTheEdgeIsNotLost)
{
    editor::Start& window = openWithPlacedLabel();
    const float width = window.Label1(Slot).Width();
    place(Slot, 15.0F - width, 3000.0F);
    EXPECT_TRUE(window.placement().lostFields().empty());
    place(Slot, -width, 3000.0F);
    EXPECT_EQ(window.placement().lostFields(), std::vector<int>{Slot});
    place(Slot, 1500.0F, 60.0F - window.Label1(Slot).Height());
    EXPECT_EQ(window.placement().lostFields(), std::vector<int>{Slot});
}

} // namespace
