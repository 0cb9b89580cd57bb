// The line control: where its pixels land, in its colour and width, that it keeps its points in twips
// as set, and that the mouse passes through it to the surface beneath.

#include "tests/support/CaseName.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Form.h"
#include "toolkit/controls/Line.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

const QColor Grey(128, 128, 128);

// A horizontal line from pixel (10, 20) to (100, 20) on a white surface, like the About window's
// separator; a case may set other points.
class LineTest : public ::testing::Test {
protected:
    LineTest()
    {
        window.client()->setAutoFillBackground(true);
        QPalette palette = window.client()->palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.client()->setPalette(palette);
        line.setPoints(150.0F, 300.0F, 1500.0F, 300.0F);
        line.setBorderColor(Grey);
    }

    QColor pixel(int x, int y) const { return shot.pixelColor(x, y); }
    void takeShot() { shot = window.client()->grab().toImage(); }

    toolkittest::TestWindow window;
    toolkit::Line line{window.client()};
    QImage shot;
};

// Fractions and negative values come back exactly, whichever pixels they fall on.
TEST_F(LineTest, KeepsItsPointsInTwipsAsSet)
{
    const std::array<float, 4> pointSets[] = {{1234.5F, -44.0F, 175.0F, 8.25F}, {84.0F, 1687.5F, 5309.4F, 1687.5F}};
    for (const auto& points : pointSets) {
        line.setPoints(points[0], points[1], points[2], points[3]);
        EXPECT_EQ(line.X1(), points[0]);
        EXPECT_EQ(line.Y1(), points[1]);
        EXPECT_EQ(line.X2(), points[2]);
        EXPECT_EQ(line.Y2(), points[3]);
    }
}

struct WidthCase {
    const char* name;
    int set;
    int drawn; // rows covered from the line's own row down
};

class LineWidthTest : public LineTest, public ::testing::WithParamInterface<WidthCase> {};

// A horizontal line covers its own pixel row and, when wider, the rows below it; its ends reach
// from the first point to the second plus the width.
TEST_P(LineWidthTest, CoversItsRowAndTheRowsBelow)
{
    line.setBorderWidth(GetParam().set);
    window.show();
    takeShot();
    const int drawn = GetParam().drawn;
    EXPECT_EQ(pixel(50, 19), QColor(Qt::white));
    for (int row = 20; row < 20 + drawn; ++row) {
        EXPECT_EQ(pixel(50, row), Grey) << row;
    }
    EXPECT_EQ(pixel(50, 20 + drawn), QColor(Qt::white));
    EXPECT_EQ(pixel(10, 20), Grey);
    EXPECT_EQ(pixel(9, 20), QColor(Qt::white));
    EXPECT_EQ(pixel(99 + drawn, 20), Grey);
    EXPECT_EQ(pixel(100 + drawn, 20), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Widths, LineWidthTest,
                         ::testing::Values(WidthCase{"One", 1, 1}, WidthCase{"Two", 2, 2}, WidthCase{"Three", 3, 3},
                                           WidthCase{"Zero", 0, 1}),
                         testsupport::CaseName());

TEST_F(LineTest, AVerticalLineGivenBottomUpCoversTheSameColumn)
{
    line.setPoints(150.0F, 300.0F, 150.0F, 60.0F); // column 10, rows 4 to 20
    line.setBorderColor(Qt::red);
    window.show();
    takeShot();
    EXPECT_EQ(pixel(10, 4), QColor(Qt::red));
    EXPECT_EQ(pixel(10, 20), QColor(Qt::red));
    EXPECT_EQ(pixel(10, 3), QColor(Qt::white));
    EXPECT_EQ(pixel(11, 12), QColor(Qt::white));
    EXPECT_EQ(pixel(9, 12), QColor(Qt::white));
}

TEST_F(LineTest, ASlantedLinePassesThroughItsMiddle)
{
    line.setPoints(0.0F, 0.0F, 450.0F, 450.0F); // from pixel (0, 0) to (30, 30)
    line.setBorderColor(Qt::black);
    line.setBorderWidth(2);
    window.show();
    takeShot();
    EXPECT_LT(pixel(15, 15).lightness(), 128);
    EXPECT_EQ(pixel(25, 5), QColor(Qt::white));
}

TEST_F(LineTest, HiddenLineIsNotDrawn)
{
    line.setVisible(false);
    window.show();
    takeShot();
    EXPECT_FALSE(line.Visible());
    EXPECT_EQ(pixel(50, 20), QColor(Qt::white));
}

// The mouse over a line belongs to the surface beneath it: no widget of the line is found there,
// and the window gets the moves.
TEST_F(LineTest, TheMouseOverTheLineReachesTheSurfaceBeneath)
{
    line.setBorderWidth(4);
    window.show();
    EXPECT_EQ(window.client()->childAt(QPoint(50, 21)), nullptr);
}

TEST(LineMouseTest, WindowGetsTheMovesOverALine)
{
    toolkit::Form form(toolkit::Form::Kind::Dialog, 5730.0F, 3480.0F, 5850.0F, 3900.0F);
    toolkit::Line line(form.client());
    line.setPoints(150.0F, 300.0F, 1500.0F, 300.0F);
    line.setBorderWidth(2);
    QSignalSpy moves(&form, &toolkit::Form::MouseMove);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
    QTest::mouseMove(form.client(), QPoint(50, 21));
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(2).toFloat(), 750.0F);
    EXPECT_EQ(moves.at(0).at(3).toFloat(), 315.0F);
}

} // namespace
