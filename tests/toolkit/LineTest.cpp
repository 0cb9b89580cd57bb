#include "tests/toolkit/CaseName.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Form.h"
#include "toolkit/controls/Line.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace toolkittest {
namespace {

const QColor Grey(128, 128, 128);

// A horizontal line from pixel (10, 20) to (100, 20), like the About window's separator.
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

    TestWindow window;
    toolkit::Line line{window.client()};
    QImage shot;
};

TEST_F(LineTest, KeepsItsPointsAsSet)
{
    line.setPoints(1234.5F, -44.0F, 175.0F, 8.25F);
    EXPECT_EQ(line.X1(), 1234.5F);
    EXPECT_EQ(line.Y1(), -44.0F);
    EXPECT_EQ(line.X2(), 175.0F);
    EXPECT_EQ(line.Y2(), 8.25F);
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
                         ::testing::Values(WidthCase{"One", 1, 1}, WidthCase{"Two", 2, 2}, WidthCase{"Zero", 0, 1}),
                         CaseName());

TEST_F(LineTest, HiddenLineIsNotDrawn)
{
    line.setVisible(false);
    window.show();
    takeShot();
    EXPECT_FALSE(line.Visible());
    EXPECT_EQ(pixel(50, 20), QColor(Qt::white));
}

// The mouse over a line belongs to the window beneath it.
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
} // namespace toolkittest
