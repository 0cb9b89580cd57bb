#include "tests/support/CaseName.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Label.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using toolkittest::TestWindow;
// What one mouse event carried.
struct Seen {
    int button;
    int shift;
    float x;
    float y;
    friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << "{button " << seen.button << ", shift " << seen.shift << ", " << seen.x << ", " << seen.y << "}";
}

// Records every mouse event of a control in the order they came.
struct MouseLog {
    explicit MouseLog(toolkit::Control& control)
    {
        QObject::connect(&control, &toolkit::Control::MouseDown,
                         [this](int b, int s, float x, float y) { downs.push_back({b, s, x, y}); });
        QObject::connect(&control, &toolkit::Control::MouseMove,
                         [this](int b, int s, float x, float y) { moves.push_back({b, s, x, y}); });
        QObject::connect(&control, &toolkit::Control::MouseUp,
                         [this](int b, int s, float x, float y) { ups.push_back({b, s, x, y}); });
    }
    bool empty() const { return downs.empty() && moves.empty() && ups.empty(); }

    std::vector<Seen> downs;
    std::vector<Seen> moves;
    std::vector<Seen> ups;
};

// Two field labels side by side: A at 1500, 750 twips (pixel 100, 50), B right of it.
class MouseTest : public ::testing::Test {
protected:
    MouseTest()
    {
        a.Move(1500.0F, 750.0F, 900.0F, 450.0F);
        b.Move(2400.0F, 750.0F, 900.0F, 450.0F);
        a.setCaption(QStringLiteral("A"));
        b.setCaption(QStringLiteral("B"));
    }

    TestWindow window;
    toolkit::Label a{window.client()};
    toolkit::Label b{window.client()};
    MouseLog logA{a};
    MouseLog logB{b};
};

struct ButtonCase {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int mask;
    int shift;
};

class MouseButtonsTest : public MouseTest, public ::testing::WithParamInterface<ButtonCase> {};

// Press, move and release give the button mask and X, Y in twips from the control's corner.
TEST_P(MouseButtonsTest, EventsCarryMaskAndTwipsRelativeToTheControl)
{
    const ButtonCase& c = GetParam();
    window.show();
    QTest::mousePress(a.widget(), c.button, c.modifiers, QPoint(4, 3));
    QTest::mouseMove(a.widget(), QPoint(10, 6));
    QTest::mouseRelease(a.widget(), c.button, c.modifiers, QPoint(10, 6));

    EXPECT_EQ(logA.downs, (std::vector<Seen>{{c.mask, c.shift, 60.0F, 45.0F}}));
    ASSERT_FALSE(logA.moves.empty());
    EXPECT_EQ(logA.moves.back(), (Seen{c.mask, 0, 150.0F, 90.0F}));
    EXPECT_EQ(logA.ups, (std::vector<Seen>{{c.mask, c.shift, 150.0F, 90.0F}}));
    EXPECT_TRUE(logB.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MouseButtonsTest,
    ::testing::Values(ButtonCase{Qt::LeftButton, {}, toolkit::vbLeftButton, 0},
                      ButtonCase{Qt::RightButton, {}, toolkit::vbRightButton, 0},
                      ButtonCase{Qt::MiddleButton, {}, toolkit::vbMiddleButton, 0},
                      ButtonCase{Qt::LeftButton, Qt::ShiftModifier, toolkit::vbLeftButton, toolkit::vbShiftMask},
                      ButtonCase{Qt::LeftButton, Qt::ControlModifier, toolkit::vbLeftButton, toolkit::vbCtrlMask},
                      ButtonCase{Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier, toolkit::vbRightButton,
                                 toolkit::vbAltMask | toolkit::vbShiftMask}));

// While a button is held the pressed control gets the moves and the release, wherever the pointer
// goes: over another control or beyond its own edges, where X and Y may be negative.
TEST_F(MouseTest, PressedControlKeepsTheMouseUntilRelease)
{
    window.show();
    QTest::mouseMove(a.widget(), QPoint(4, 3));
    QTest::mousePress(a.widget(), Qt::LeftButton, {}, QPoint(4, 3));
    logA.moves.clear();
    QTest::mouseMove(b.widget(), QPoint(20, 10)); // 80 pixels right of A's corner
    QTest::mouseMove(a.widget(), QPoint(-20, -10));
    QTest::mouseMove(b.widget(), QPoint(5, 5));
    QTest::mouseRelease(b.widget(), Qt::LeftButton, {}, QPoint(5, 5));

    const int left = toolkit::vbLeftButton;
    EXPECT_EQ(logA.moves, (std::vector<Seen>{{left, 0, 1200.0F, 150.0F}, {left, 0, -300.0F, -150.0F},
                                             {left, 0, 975.0F, 75.0F}}));
    EXPECT_EQ(logA.ups, (std::vector<Seen>{{left, 0, 975.0F, 75.0F}}));
    EXPECT_TRUE(logB.empty());
}

// Moving over a label without a button held reports a move with an empty mask.
TEST_F(MouseTest, HoverReportsMovesWithoutButtons)
{
    window.show();
    QTest::mouseMove(a.widget(), QPoint(8, 2));
    ASSERT_FALSE(logA.moves.empty());
    EXPECT_EQ(logA.moves.back(), (Seen{0, 0, 120.0F, 30.0F}));
}

// A hidden control gets no mouse events: the one beneath it gets them instead.
TEST_F(MouseTest, HiddenLabelGetsNothing)
{
    toolkit::Label hidden(window.client());
    hidden.Move(1500.0F, 750.0F, 900.0F, 450.0F);
    MouseLog logHidden(hidden);
    QSignalSpy hiddenClicks(&hidden, &toolkit::Label::Click);
    hidden.setVisible(false);
    window.show();
    QTest::mouseClick(window.client(), Qt::LeftButton, {}, QPoint(104, 53));
    QTest::mouseMove(window.client(), QPoint(106, 55));
    EXPECT_TRUE(logHidden.empty());
    EXPECT_EQ(hiddenClicks.count(), 0);
    EXPECT_EQ(logA.downs.size(), 1U);
}

TEST(HiddenFrameMouseTest, LabelInAHiddenFrameGetsNothing)
{
    TestWindow window;
    toolkit::Frame frame(window.client());
    frame.Move(1500.0F, 750.0F, 3000.0F, 1500.0F);
    toolkit::Label label(frame.inside());
    label.Move(150.0F, 300.0F, 900.0F, 450.0F);
    MouseLog log(label);
    window.show();
    frame.setVisible(false);
    QTest::mouseClick(window.client(), Qt::LeftButton, {}, QPoint(115, 75));
    QTest::mouseMove(window.client(), QPoint(117, 77));
    EXPECT_TRUE(log.empty());
    frame.setVisible(true);
    QTest::mouseClick(window.client(), Qt::LeftButton, {}, QPoint(115, 75));
    EXPECT_EQ(log.downs.size(), 1U);
}

struct ClickCase {
    const char* name;
    QPoint press; // in the label's own pixels
    QPoint release;
    int clicks;
};

class LabelClickTest : public MouseTest, public ::testing::WithParamInterface<ClickCase> {};

// A label's Click needs the press and the release both over the label.
TEST_P(LabelClickTest, ClickNeedsPressAndReleaseOverTheLabel)
{
    const ClickCase& c = GetParam();
    QSignalSpy clicks(&a, &toolkit::Label::Click);
    window.show();
    QTest::mousePress(a.widget(), Qt::LeftButton, {}, c.press);
    QTest::mouseRelease(a.widget(), Qt::LeftButton, {}, c.release);
    EXPECT_EQ(clicks.count(), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelClickTest,
                         ::testing::Values(ClickCase{"Inside", {5, 5}, {6, 6}, 1},
                                           ClickCase{"ReleasedOutside", {5, 5}, {80, 6}, 0},
                                           ClickCase{"PressedOutside", {-10, 5}, {6, 6}, 0}),
                         testsupport::CaseName());

} // namespace
