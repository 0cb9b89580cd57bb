// Red marks over a page in the preview: drawn on the screen where their texts stand, a mark off the paper
// at the paper's nearest edge, and never into the page as it prints.
#include "toolkit/printer/PageView.h"

#include "tests/support/CaseName.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr int DotsPerInch = 100;
constexpr double PixelsPerMm = DotsPerInch / 25.4;
constexpr int SheetGapPx = 12; // the desk around the sheet
// A standing A5 sheet with 4 mm margins: marks are given from its printable corner.
const QPageLayout Sheet(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);

// The smallest rectangle around the clearly red pixels, in pixels; empty when there is none.
QRect redArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() < 80 && colour.blue() < 80)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

struct MarkCase {
    const char* name;
    QRectF markMm;  // from the printable corner
    QRectF shownMm; // from the paper's corner
};

class PageViewMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(PageViewMarks, AMarkShowsInRedWhereItsTextStandsOrAtTheNearestEdge)
{
    toolkit::PageView view;
    view.resize(800, 1000);
    view.setPage(Sheet, [](toolkit::Printer&) {});
    view.setDotsPerInch(DotsPerInch);
    view.setMarks({GetParam().markMm});

    const QRect red = redArea(view.widget()->grab().toImage());
    const QRectF expected(GetParam().shownMm.topLeft() * PixelsPerMm + QPointF(SheetGapPx, SheetGapPx),
                          GetParam().shownMm.size() * PixelsPerMm);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_NEAR(red.left(), expected.left(), 2.0);
    EXPECT_NEAR(red.top(), expected.top(), 2.0);
    EXPECT_NEAR(red.right(), expected.right(), 2.0);
    EXPECT_NEAR(red.bottom(), expected.bottom(), 2.0);
    EXPECT_TRUE(redArea(view.pageImage()).isEmpty()) << "the page as it prints has no mark";

    view.setMarks({});
    EXPECT_TRUE(redArea(view.widget()->grab().toImage()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Marks, PageViewMarks,
    ::testing::Values(MarkCase{"OnThePaper", QRectF(20, 20, 30, 5), QRectF(24, 24, 30, 5)},
                      MarkCase{"AcrossTheRightEdge", QRectF(130, 40, 30, 5), QRectF(134, 44, 14, 5)},
                      MarkCase{"WhollyRightOfThePaper", QRectF(160, 50, 30, 5), QRectF(146, 54, 2, 5)},
                      MarkCase{"WhollyAboveThePaper", QRectF(20, -30, 10, 5), QRectF(24, 0, 10, 2)}),
    testsupport::CaseName());

} // namespace
