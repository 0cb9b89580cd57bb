// A window's size and place on screens of common sizes, in pixels.
#include "tests/support/CaseName.h"

#include "toolkit/controls/WindowFit.h"

#include <gtest/gtest.h>

namespace {

// The main window's inside: its menu bar and client area, 1172 x 726 plus a menu bar of 22.
const QSize MainWindow(1172, 748);
// A title bar of 32 and borders of 4.
const QMargins Frame(4, 32, 4, 4);
constexpr int ScrollBar = 16;

struct FitCase {
    const char* name;
    QRect available;
    QSize expected;
};

class FittedSizeTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedSizeTest, TakesTheRoomThereIsAndAddsTheScrollBarsNeeded)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(toolkit::fittedSize(MainWindow, Frame, c.available, ScrollBar), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FittedSizeTest,
    ::testing::Values(
        // Room enough: the designed size, no scroll bars.
        FitCase{"FullHd", QRect(0, 0, 1920, 1080), QSize(1172, 748)},
        FitCase{"JustEnough", QRect(0, 0, 1180, 784), QSize(1172, 748)},
        // Too low: all the height there is; wider by the vertical scroll bar.
        FitCase{"Laptop", QRect(0, 0, 1366, 768), QSize(1188, 732)},
        FitCase{"LaptopWithAPanel", QRect(0, 27, 1366, 741), QSize(1188, 705)},
        // Too narrow and too low: all the room, with both scroll bars inside it.
        FitCase{"Xga", QRect(0, 0, 1024, 768), QSize(1016, 732)},
        // Too narrow only: all the width; higher by the horizontal scroll bar.
        FitCase{"NarrowAndTall", QRect(0, 0, 1024, 1200), QSize(1016, 764)},
        // The bar does not fit as well: the room's height, and both bars.
        FitCase{"NarrowWithoutRoomForTheBar", QRect(0, 0, 1024, 790), QSize(1016, 754)},
        FitCase{"NoRoom", QRect(0, 0, 6, 20), QSize(0, 0)}),
    testsupport::CaseName());

struct PlaceCase {
    const char* name;
    QPoint wanted;
    QSize framed;
    QRect available;
    QPoint expected;
};

class KeptInsideTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(KeptInsideTest, MovesTheWindowAsLittleAsNeeded)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(toolkit::keptInside(c.wanted, c.framed, c.available), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, KeptInsideTest,
    ::testing::Values(
        PlaceCase{"AlreadyInside", QPoint(370, 148), QSize(1180, 784), QRect(0, 0, 1920, 1080), QPoint(370, 148)},
        // Centred as designed on a low screen it would start above the screen.
        PlaceCase{"AboveTheScreen", QPoint(93, -8), QSize(1196, 768), QRect(0, 0, 1366, 768), QPoint(93, 0)},
        PlaceCase{"UnderATopPanel", QPoint(93, -8), QSize(1196, 741), QRect(0, 27, 1366, 741), QPoint(93, 27)},
        PlaceCase{"PastTheRightAndBottom", QPoint(900, 700), QSize(400, 300), QRect(0, 0, 1024, 768),
                  QPoint(624, 468)},
        PlaceCase{"OnASecondScreen", QPoint(100, 100), QSize(400, 300), QRect(1920, 0, 1280, 1024),
                  QPoint(1920, 100)},
        // Larger than the area: its top-left corner stays in it.
        PlaceCase{"LargerThanTheArea", QPoint(-50, -40), QSize(2000, 1200), QRect(0, 0, 1024, 768), QPoint(0, 0)}),
    testsupport::CaseName());

} // namespace
