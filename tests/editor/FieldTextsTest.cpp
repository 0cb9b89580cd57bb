// Field texts: each text box drives its label on the picture, which is blue while its box has the
// focus and red otherwise.
#include "tests/editor/ShownStart.h"

#include "editor/FieldEditing.h"
#include "toolkit/controls/Color.h"

#include <QLabel>
#include <QTest>

namespace {

using editortest::ShownStartFixture;

const QColor Red = toolkit::rgb(0xFF0000);
const QColor Blue = toolkit::rgb(0x0000FF);

class FieldTexts : public ShownStartFixture {};

// What the screen shows on a field label, line breaks as the label draws them.
QString shownText(const toolkit::Label& label)
{
    return qobject_cast<QLabel*>(label.widget())->text();
}

TEST_F(FieldTexts, TypedTextReachesTheLabelAtEveryKeystroke)
{
    editor::Start& window = openShown();
    window.Text1(3).SetFocus();

    editortest::typeText(window.Text1(3).widget(), QStringLiteral("Kő"));
    EXPECT_EQ(window.Label1(3).Caption(), QStringLiteral("Kő"));
    editortest::typeText(window.Text1(3).widget(), QStringLiteral("vári Ágnes"));
    EXPECT_EQ(window.Label1(3).Caption(), QStringLiteral("Kővári Ágnes"));
    EXPECT_EQ(shownText(window.Label1(3)), QStringLiteral("Kővári Ágnes"));

    // Clearing the box empties the label.
    QTest::keyClick(window.Text1(3).widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.Text1(3).widget(), Qt::Key_Backspace);
    EXPECT_EQ(window.Label1(3).Caption(), QString());
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        EXPECT_EQ(window.Label1(i).Caption(), QString()) << i;
    }
}

// Text set from code, as loading a template does, takes the same way; blanks are kept as they are.
TEST_F(FieldTexts, TextSetFromCodeReachesEveryLabelUnchanged)
{
    editor::Start& window = openShown();
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        window.Text1(i).setText(QStringLiteral("  mező %1  ").arg(i + 1));
    }
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        EXPECT_EQ(window.Label1(i).Caption(), QStringLiteral("  mező %1  ").arg(i + 1)) << i;
    }
}

TEST_F(FieldTexts, HiddenSlotsFollowTheirBoxesAndShowTheTextWhenShownAgain)
{
    editor::Start& window = openShown();
    window.fields().MezoNumBeallit(10);
    ASSERT_FALSE(window.Label1(30).Visible());

    window.Text1(30).setText(QStringLiteral("rejtett"));
    EXPECT_EQ(window.Label1(30).Caption(), QStringLiteral("rejtett"));

    window.fields().MezoNumBeallit(47);
    EXPECT_TRUE(window.Label1(30).widget()->isVisible());
    EXPECT_EQ(shownText(window.Label1(30)), QStringLiteral("rejtett"));
}

// The multi-line field gives its line breaks as CR LF; the label keeps them and draws a break.
TEST_F(FieldTexts, ALineBreakInTheMultiLineFieldShowsAsALineBreak)
{
    editor::Start& window = openShown();
    QWidget* box = window.Text1(23).widget();
    window.Text1(23).SetFocus();

    editortest::typeText(box, QStringLiteral("első sor"));
    QTest::keyClick(box, Qt::Key_Return);
    editortest::typeText(box, QStringLiteral("második"));

    EXPECT_EQ(window.Text1(23).Text(), QStringLiteral("első sor\r\nmásodik"));
    EXPECT_EQ(window.Label1(23).Caption(), QStringLiteral("első sor\r\nmásodik"));
    EXPECT_EQ(shownText(window.Label1(23)), QStringLiteral("első sor\nmásodik"));
    // Two lines are drawn: the label is taller than one line of its font.
    const int lineHeight = window.Label1(23).widget()->fontMetrics().height();
    EXPECT_GE(window.Label1(23).widget()->height(), 2 * lineHeight);
}

TEST_F(FieldTexts, TheLabelOfTheFocusedBoxIsBlueAndEveryOtherRed)
{
    editor::Start& window = openShown();
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        ASSERT_EQ(window.Label1(i).ForeColor(), Red) << i;
    }

    window.Text1(3).SetFocus();
    EXPECT_EQ(window.Label1(3).ForeColor(), Blue);

    // Tab moves on to the next field's box.
    QTest::keyClick(window.Text1(3).widget(), Qt::Key_Tab);
    ASSERT_TRUE(window.Text1(4).hasFocus());
    EXPECT_EQ(window.Label1(3).ForeColor(), Red);
    EXPECT_EQ(window.Label1(4).ForeColor(), Blue);
    EXPECT_EQ(window.Label1(4).widget()->palette().color(QPalette::WindowText), Blue);

    // A click on another control that takes the focus leaves every label red.
    QTest::mouseClick(window.txtXkorrekcio.widget(), Qt::LeftButton);
    ASSERT_TRUE(window.txtXkorrekcio.hasFocus());
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        EXPECT_EQ(window.Label1(i).ForeColor(), Red) << i;
    }
    EXPECT_EQ(window.Label1(4).widget()->palette().color(QPalette::WindowText), Red);
}

} // namespace
