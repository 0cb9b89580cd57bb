// The line control: where its pixels land, in its colour and width, and that the mouse passes through it.

#include "toolkit/controls/Line.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using toolkit::Line;

// A white surface of 40 x 30 pixels to draw lines on.
class LineTest : public ::testing::Test {
protected:
    // Each test gets a fresh surface, so a line drawn in one test never shows in another.
    LineTest()
    {
        // A fixed size keeps the grabbed image at 40 by 30 pixels, so every coordinate the tests
        // read lies inside it.
        surface.setFixedSize(40, 30);
        // Auto-fill with a white window colour makes every pixel no line covers grab as pure
        // white, the colour the tests compare against.
        surface.setAutoFillBackground(true);
        QPalette palette = surface.palette();
        palette.setColor(QPalette::Window, Qt::white);
        surface.setPalette(palette);
    }

    QImage shot() { return surface.grab().toImage(); }

    QWidget surface;
};

TEST_F(LineTest, AHorizontalLineCoversItsRowAndTheRowsBelowForItsWidth)
{
    Line line(&surface);
    // Pixel 5 to 30 across, at pixel row 10, three pixels wide.
    line.setPoints(75.0F, 150.0F, 450.0F, 150.0F);
    line.setBorderColor(QColor(0x80, 0x80, 0x80));
    // Width 3 thickens the stroke downward and to the right: rows 10 to 12, and columns 5 to 32
    // rather than 5 to 30, while column 4 stays white.
    line.setBorderWidth(3);
    const QImage image = shot();
    // Rows 9, 13 and 14 bracket the stroke, so a line one row off, or wider than three rows, fails
    // here.
    for (int y = 9; y <= 14; ++y) {
        const bool inside = y >= 10 && y <= 12;
        EXPECT_EQ(image.pixelColor(20, y), inside ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white)) << y;
    }
    EXPECT_EQ(image.pixelColor(4, 11), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 11), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(32, 11), QColor(0x80, 0x80, 0x80)); // the width reaches past the end too
    EXPECT_EQ(image.pixelColor(33, 11), QColor(Qt::white));
}

TEST_F(LineTest, AVerticalLineGivenBottomUpCoversTheSameColumn)
{
    Line line(&surface);
    // The lower end is given first, yet the same pixels must be covered as for a line given
    // top-down.
    line.setPoints(150.0F, 300.0F, 150.0F, 60.0F); // column 10, rows 4 to 20
    line.setBorderColor(Qt::red);
    const QImage image = shot();
    EXPECT_EQ(image.pixelColor(10, 4), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 3), QColor(Qt::white));
    // Columns 9 and 11 staying white show that the default width covers one column only.
    EXPECT_EQ(image.pixelColor(11, 12), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(9, 12), QColor(Qt::white));
}

TEST_F(LineTest, ASlantedLinePassesThroughItsMiddle)
{
    Line line(&surface);
    line.setPoints(0.0F, 0.0F, 450.0F, 450.0F); // from pixel (0, 0) to (30, 30)
    line.setBorderColor(Qt::black);
    line.setBorderWidth(2);
    const QImage image = shot();
    // Only darkness is checked at the middle, not an exact colour, leaving open how the slanted
    // edge is shaded.
    EXPECT_LT(image.pixelColor(15, 15).lightness(), 128);
    // (25, 5) lies far off the diagonal, well beyond a stroke two pixels wide.
    EXPECT_EQ(image.pixelColor(25, 5), QColor(Qt::white));
}

TEST_F(LineTest, KeepsItsPointsInTwipsAsSet)
{
    Line line(&surface);
    // These values are not whole multiples of 15 (84 is 5.6 pixels), so reading them back
    // unchanged shows the points are kept in twips and not rounded to pixels.
    line.setPoints(84.0F, 1687.5F, 5309.4F, 1687.5F);
    EXPECT_FLOAT_EQ(line.X1(), 84.0F);
    EXPECT_FLOAT_EQ(line.Y1(), 1687.5F);
    EXPECT_FLOAT_EQ(line.X2(), 5309.4F);
    EXPECT_FLOAT_EQ(line.Y2(), 1687.5F);
}

TEST_F(LineTest, AHiddenLineDrawsNothing)
{
    Line line(&surface);
    line.setPoints(0.0F, 150.0F, 450.0F, 150.0F);
    line.setBorderColor(Qt::black);
    line.setVisible(false);
    EXPECT_FALSE(line.Visible());
    // (10, 10) lies on the line's path (row 150 / 15 = 10, columns 0 to 30), so white there means
    // nothing was painted.
    EXPECT_EQ(shot().pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(LineTest, TheMouseOverTheLineReachesTheSurfaceBeneath)
{
    Line line(&surface);
    line.setPoints(0.0F, 150.0F, 600.0F, 150.0F);
    line.setBorderWidth(4);
    // The surface is shown and exposed first, so the line is laid out on a real window before
    // childAt is asked.
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    // Row 11 lies within the four rows the line covers; no child found there means the line takes
    // no mouse input and the mouse falls to the surface.
    EXPECT_EQ(surface.childAt(QPoint(20, 11)), nullptr);
}

} // namespace
