// Field placement: field labels dragged with the mouse over the picture, and the millimetre
// readouts that printing reads.
#include "tests/editor/ShownStart.h"
#include "tests/support/CaseName.h"

#include "editor/FieldEditing.h"
#include "editor/FieldPlacement.h"
#include "toolkit/controls/Color.h"

#include <QTest>

namespace {

using editortest::ShownStartFixture;

const QColor Yellow = toolkit::rgb(0xFFFF00);
const QColor White = toolkit::rgb(0xFFFFFF);

class FieldPlacement : public ShownStartFixture {
protected:
    // Slot 5's label holds a text and stands at Left 1000, Top 1500 twips (pixel 67, 100), where
    // no other label lies.
    editor::Start& openWithPlacedLabel()
    {
        editor::Start& window = openShown();
        window.Text1(Slot).setText(QStringLiteral("Próba"));
        window.Label1(Slot).setLeft(1000.0F);
        window.Label1(Slot).setTop(1500.0F);
        return window;
    }

    // Where a point of the picture frame lies inside the label as it stands now.
    static QPoint inLabel(const toolkit::Label& label, QPoint inFrame)
    {
        return label.widget()->mapFrom(label.widget()->parentWidget(), inFrame);
    }

    static constexpr int Slot = 5;
};

struct ReadoutCase {
    float twips;
    const char* hungarian;
    const char* english;
};

// Millimetres are the twips divided by 36.31, counted from the frame's corner, in "###.0".
TEST_F(FieldPlacement, ReadoutsFollowTheMillimetreRule)
{
    const ReadoutCase cases[] = {
        {3631.0F, "100,0", "100.0"}, {1815.0F, "50,0", "50.0"}, {1045.0F, "28,8", "28.8"},
        {18.0F, ",5", ".5"},         {0.0F, ",0", ".0"},        {-44.0F, "-1,2", "-1.2"},
        // The picture's corner lies at Left 30, Top 90 inside the frame.
        {30.0F, ",8", ".8"},         {90.0F, "2,5", "2.5"},
    };
    editor::Start& window = open();
    for (const ReadoutCase& c : cases) {
        SCOPED_TRACE(c.twips);
        window.Label1(7).setLeft(c.twips);
        window.Label1(7).setTop(c.twips);

        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
        window.placement().PozicioKiir(7);
        EXPECT_EQ(window.lbBal(7).Caption(), QString::fromUtf8(c.hungarian));
        EXPECT_EQ(window.lbTop(7).Caption(), QString::fromUtf8(c.hungarian));

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window.placement().PozicioKiir(7);
        EXPECT_EQ(window.lbBal(7).Caption(), QString::fromUtf8(c.english));
        EXPECT_EQ(window.lbTop(7).Caption(), QString::fromUtf8(c.english));
    }
    // Only the slot asked for is rewritten.
    EXPECT_EQ(window.lbBal(6).Caption(), QStringLiteral("4,8"));
}

struct ButtonCase {
    const char* name;
    Qt::MouseButton button;
};

class DragWithButton : public FieldPlacement, public ::testing::WithParamInterface<ButtonCase> {};

// The worked example: pressed 120 twips in, the pointer moves 45 twips to the right, the move
// reports X = 165, the new Left is 1045 and the readout 28,8. Every button drags alike.
TEST_P(DragWithButton, TheLabelFollowsThePointerAndTheReadoutsFollowTheLabel)
{
    editor::Start& window = openWithPlacedLabel();
    toolkit::Label& label = window.Label1(Slot);
    QWidget* frame = label.widget()->parentWidget();
    const QPoint grab = label.widget()->pos() + QPoint(8, 5); // 120 and 75 twips in
    ASSERT_EQ(frame->childAt(grab), label.widget());
    float reportedX = 0.0F;
    QObject::connect(&label, &toolkit::Control::MouseMove, [&](int, int, float x, float) { reportedX = x; });

    QTest::mousePress(label.widget(), GetParam().button, {}, inLabel(label, grab));
    EXPECT_TRUE(window.placement().state().Huzas);
    EXPECT_EQ(window.placement().state().FogasX, 120);
    EXPECT_EQ(window.placement().state().FogasY, 75);
    EXPECT_EQ(window.Text1(Slot).BackColor(), Yellow);
    EXPECT_EQ(window.Text1(Slot).widget()->palette().color(QPalette::Base), Yellow);

    QTest::mouseMove(label.widget(), inLabel(label, grab + QPoint(3, 0)));
    EXPECT_EQ(reportedX, 165.0F);
    EXPECT_EQ(label.Left(), 1045.0F);
    EXPECT_EQ(label.Top(), 1500.0F);
    EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("28,8"));
    EXPECT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("41,3"));
    EXPECT_EQ(window.Text1(Slot).BackColor(), Yellow);

    // Further on, down and to the left: the grabbed point stays under the pointer.
    QTest::mouseMove(label.widget(), inLabel(label, grab + QPoint(-20, 40)));
    // The label stood at pixel 70, so the move reports X = -225, Y = 675: Left 1045 - 225 - 120.
    EXPECT_EQ(label.Left(), 700.0F);
    EXPECT_EQ(label.Top(), 2100.0F);
    EXPECT_EQ(label.widget()->pos(), grab + QPoint(-20, 40) - QPoint(8, 5));
    EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("19,3"));
    EXPECT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("57,8"));

    QTest::mouseRelease(label.widget(), GetParam().button, {}, inLabel(label, grab + QPoint(-20, 40)));
    EXPECT_FALSE(window.placement().state().Huzas);
    EXPECT_EQ(window.Text1(Slot).BackColor(), White);
    EXPECT_EQ(window.Text1(Slot).widget()->palette().color(QPalette::Base), White);

    // Moving over the label without a button held does nothing.
    const float left = label.Left();
    const QString readout = window.lbBal(Slot).Caption();
    QTest::mouseMove(label.widget(), QPoint(2, 2));
    EXPECT_EQ(label.Left(), left);
    EXPECT_EQ(window.lbBal(Slot).Caption(), readout);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DragWithButton,
                         ::testing::Values(ButtonCase{"Left", Qt::LeftButton}, ButtonCase{"Right", Qt::RightButton},
                                           ButtonCase{"Middle", Qt::MiddleButton}),
                         testsupport::CaseName());

TEST_F(FieldPlacement, APressAndReleaseWithoutMovementLeaveTheLabelWhereItWas)
{
    editor::Start& window = openWithPlacedLabel();
    const QString balBefore = window.lbBal(Slot).Caption();
    const QString topBefore = window.lbTop(Slot).Caption();

    QTest::mouseClick(window.Label1(Slot).widget(), Qt::LeftButton, {}, QPoint(8, 5));

    EXPECT_EQ(window.Label1(Slot).Left(), 1000.0F);
    EXPECT_EQ(window.Label1(Slot).Top(), 1500.0F);
    EXPECT_EQ(window.lbBal(Slot).Caption(), balBefore);
    EXPECT_EQ(window.lbTop(Slot).Caption(), topBefore);
    EXPECT_FALSE(window.placement().state().Huzas);
    EXPECT_EQ(window.Text1(Slot).BackColor(), White);
}

struct GripCase {
    float x;
    std::int16_t fogas;
};

// The grip point is rounded to a whole twip, halves to the even neighbour. Real pointer positions
// are whole pixels, so the fractional ones are handed to the press handler directly.
TEST_F(FieldPlacement, TheGripPointRoundsHalvesToEven)
{
    const GripCase cases[] = {{97.5F, 98}, {112.5F, 112}, {0.5F, 0}, {1.5F, 2}, {97.4F, 97}, {97.6F, 98}};
    editor::Start& window = open();
    for (const GripCase& c : cases) {
        SCOPED_TRACE(c.x);
        window.placement().Label1_MouseDown(Slot, toolkit::vbLeftButton, 0, c.x, c.x);
        EXPECT_EQ(window.placement().state().FogasX, c.fogas);
        EXPECT_EQ(window.placement().state().FogasY, c.fogas);
        window.placement().Label1_MouseUp(Slot, toolkit::vbLeftButton, 0, c.x, c.x);
    }
    // A move then works from the rounded grip: Left 1000 + 165 - 98 = 1067.
    window.Label1(Slot).setLeft(1000.0F);
    window.placement().Label1_MouseDown(Slot, toolkit::vbLeftButton, 0, 97.5F, 0.0F);
    window.placement().Label1_MouseMove(Slot, toolkit::vbLeftButton, 0, 165.0F, 0.0F);
    EXPECT_EQ(window.Label1(Slot).Left(), 1067.0F);
}

// A label of a slot beyond the field count is hidden and takes no press: nothing moves.
TEST_F(FieldPlacement, AHiddenLabelCannotBeDragged)
{
    editor::Start& window = openWithPlacedLabel();
    window.Text1(30).setText(QStringLiteral("rejtett"));
    window.Label1(30).setLeft(3000.0F);
    window.Label1(30).setTop(6000.0F);
    const QPoint spot = window.Label1(30).widget()->pos() + QPoint(4, 4);
    window.fields().MezoNumBeallit(10);
    QWidget* frame = window.Frame1.inside();
    ASSERT_NE(frame->childAt(spot), window.Label1(30).widget());

    QTest::mousePress(frame, Qt::LeftButton, {}, spot);
    QTest::mouseMove(frame, spot + QPoint(20, 20));
    EXPECT_FALSE(window.placement().state().Huzas);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, spot + QPoint(20, 20));

    EXPECT_EQ(window.Label1(30).Left(), 3000.0F);
    EXPECT_EQ(window.Label1(30).Top(), 6000.0F);
    EXPECT_EQ(window.lbBal(30).Caption(), QStringLiteral("55,1"));
    EXPECT_NE(window.Text1(30).BackColor(), Yellow);
}

// Readouts change only by a move of their own label: typing, renaming and changing the field count
// leave every one of them as it was.
TEST_F(FieldPlacement, TypingRenamingAndTheFieldCountLeaveTheReadouts)
{
    editor::Start& window = openWithPlacedLabel();
    QTest::mousePress(window.Label1(Slot).widget(), Qt::LeftButton, {}, QPoint(8, 5));
    QTest::mouseMove(window.Label1(Slot).widget(), QPoint(11, 5));
    QTest::mouseRelease(window.Label1(Slot).widget(), Qt::LeftButton, {}, QPoint(8, 5));
    ASSERT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("28,8"));
    QStringList before;
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        before << window.lbBal(i).Caption() << window.lbTop(i).Caption();
    }

    window.Text1(Slot).SetFocus();
    editortest::typeText(window.Text1(Slot).widget(), QStringLiteral(" szöveg"));
    QTest::mouseClick(window.lbMezonev(Slot).widget(), Qt::LeftButton);
    editortest::typeText(window.txtMezonev(0).widget(), QStringLiteral("Új név"));
    QTest::keyClick(window.txtMezonev(0).widget(), Qt::Key_Return);
    ASSERT_EQ(window.lbMezonev(Slot).Caption(), QStringLiteral("Új név:"));
    QStringList afterEditing;
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        afterEditing << window.lbBal(i).Caption() << window.lbTop(i).Caption();
    }
    EXPECT_EQ(afterEditing, before);

    // The count moves no field that stands at a place of its own; the fields it takes into use from their
    // start-up places are spread down the picture (EmptyFieldsTest).
    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("3"));
    ASSERT_FALSE(window.Label1(Slot).Visible());
    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("47"));
    for (const int i : {0, 1, 2, Slot}) {
        EXPECT_EQ(window.lbBal(i).Caption(), before.at(2 * i)) << i;
        EXPECT_EQ(window.lbTop(i).Caption(), before.at(2 * i + 1)) << i;
    }
}

} // namespace
