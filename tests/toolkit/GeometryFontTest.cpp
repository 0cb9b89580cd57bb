/*
 * Checks, for every kind of control, that positions, sizes and fonts read back exactly as set
 * while the widget sits at the nearest whole pixel at 15 twips a pixel, and that a frame places
 * and hides the controls inside it. Each parameterised test builds one control of its kind in a
 * fresh test window and sets values in turn on that same control.
 */
#include "tests/support/CaseName.h"
#include "tests/toolkit/ControlKinds.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Label.h"


#include <gtest/gtest.h>


namespace {

using toolkittest::ControlKind;
using toolkittest::TestWindow;
using toolkittest::allControlKinds;
// A position and the pixel its widget sits at: the nearest pixel at 15 twips a pixel.
struct TwipsCase {
    float twips;
    int pixels;
};

// 7 and 8 twips straddle half a pixel (0.47 and 0.53 pixels), 22.5 twips is exactly 1.5 pixels and
// goes to 2, and -44 twips is -2.93 pixels and goes to -3.
constexpr TwipsCase kPositions[] = {
    {175.0F, 12},  {1234.5F, 82}, {-44.0F, -3}, {0.0F, 0},    {7.0F, 0},
    {8.0F, 1},     {22.5F, 2},    {2000.0F, 133}, {9960.0F, 664}, {-60.0F, -4},
};
// Sizes never go below zero pixels.
constexpr TwipsCase kSizes[] = {
    {175.0F, 12}, {1234.5F, 82}, {465.0F, 31}, {7626.0F, 508}, {10785.0F, 719}, {1.0F, 0}, {0.0F, 0}, {-44.0F, 0},
};

class GeometryTest : public ::testing::TestWithParam<ControlKind> {
protected:
    TestWindow window;
};

TEST_P(GeometryTest, KeepsPositionAsSetAndSitsAtNearestPixel)
{
    const auto control = GetParam().make(window.client());
    for (const TwipsCase& position : kPositions) {
        control->setLeft(position.twips);
        // Top takes the negated value, so each case also checks a negative coordinate: -22.5 twips
        // must land on -2, so halves round away from zero on both sides.
        control->setTop(-position.twips);
        EXPECT_EQ(control->Left(), position.twips);
        EXPECT_EQ(control->Top(), -position.twips);
        EXPECT_EQ(control->widget()->x(), position.pixels) << position.twips;
        EXPECT_EQ(control->widget()->y(), -position.pixels) << position.twips;
    }
}

TEST_P(GeometryTest, KeepsSizeAsSetAndSitsAtNearestPixel)
{
    const auto control = GetParam().make(window.client());
    // 7626 twips is 508.4 pixels and shows as 508, and 1 twip, under half a pixel, shows as 0.
    for (const TwipsCase& size : kSizes) {
        control->setWidth(size.twips);
        control->setHeight(size.twips);
        EXPECT_EQ(control->Width(), size.twips);
        EXPECT_EQ(control->Height(), size.twips);
        EXPECT_EQ(control->widget()->width(), size.pixels) << size.twips;
        EXPECT_EQ(control->widget()->height(), size.pixels) << size.twips;
    }
}

TEST_P(GeometryTest, MoveSetsAllFourAtOnce)
{
    const auto control = GetParam().make(window.client());
    control->Move(1234.5F, -44.0F, 465.0F, 210.0F);
    EXPECT_EQ(control->Left(), 1234.5F);
    EXPECT_EQ(control->Top(), -44.0F);
    EXPECT_EQ(control->Width(), 465.0F);
    EXPECT_EQ(control->Height(), 210.0F);
    // 1234.5, -44, 465 and 210 twips are 82.3, -2.93, 31 and 14 pixels.
    EXPECT_EQ(control->widget()->geometry(), QRect(82, -3, 31, 14));
}

// A label's font size reads back exactly as set, 8.25 included; a size the screen cannot draw is
// shown at a drawable size while the control still reports what was asked.
TEST_P(GeometryTest, FontSizeReadsBackAsSet)
{
    const auto control = GetParam().make(window.client());
    // 0 and -2 cannot be drawn: the widget must still get a positive size while FontSize returns
    // the value asked.
    for (const float points : {8.25F, 9.75F, 14.0F, 0.0F, -2.0F}) {
        control->setFontSize(points);
        EXPECT_EQ(control->FontSize(), points);
        const double shown = control->widget()->font().pointSizeF();
        EXPECT_GT(shown, 0.0) << points;
        if (points > 0.0F) {
            EXPECT_DOUBLE_EQ(shown, static_cast<double>(points));
        }
    }
}

TEST_P(GeometryTest, FontNameAndBoldKeptAsSet)
{
    const auto control = GetParam().make(window.client());
    control->setFont(QStringLiteral("Times New Roman"), 8.25F, true);
    EXPECT_EQ(control->FontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(control->FontSize(), 8.25F);
    EXPECT_TRUE(control->FontBold());
    EXPECT_EQ(control->widget()->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(control->widget()->font().bold());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GeometryTest, ::testing::ValuesIn(allControlKinds()), testsupport::CaseName());

// A control in a frame is placed from the frame's top-left corner.
TEST(FrameGeometryTest, ChildIsPlacedFromTheFrameCorner)
{
    TestWindow window;
    toolkit::Frame frame(window.client());
    // At 9960, -60 twips the frame sits at pixel 664, -4, and the label's 175 twips give 12 pixels
    // inside it; the mapped point adds both, so the frame's inside starts at the frame's own
    // corner.
    frame.Move(9960.0F, -60.0F, 7650.0F, 10875.0F);
    toolkit::Label label(frame.inside());
    label.Move(175.0F, 175.0F, 465.0F, 210.0F);
    window.show();
    EXPECT_EQ(label.widget()->pos(), QPoint(12, 12));
    EXPECT_EQ(label.widget()->mapTo(window.client(), QPoint(0, 0)), QPoint(664 + 12, -4 + 12));
}

// Hiding a frame hides its children on screen, while each child keeps its own Visible flag.
TEST(FrameGeometryTest, HidingTheFrameHidesItsChildren)
{
    TestWindow window;
    toolkit::Frame frame(window.client());
    frame.Move(150.0F, 150.0F, 3000.0F, 1500.0F);
    toolkit::Label label(frame.inside());
    label.Move(150.0F, 300.0F, 465.0F, 210.0F);
    window.show();
    ASSERT_TRUE(label.widget()->isVisible());
    frame.setVisible(false);
    EXPECT_FALSE(label.widget()->isVisible());
    EXPECT_TRUE(label.Visible());
    frame.setVisible(true);
    EXPECT_TRUE(label.widget()->isVisible());
}

} // namespace
