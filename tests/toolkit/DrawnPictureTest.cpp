// A drawn picture (a PDF page) in a picture control: drawn afresh at the control's own pixels, and only the
// part its container shows.
#include "tests/support/StripedDrawing.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::StripedDrawing;
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// A4 in points.
std::shared_ptr<StripedDrawing> page()
{
    return std::make_shared<StripedDrawing>(QSizeF(595.0, 842.0), Red, Blue);
}

// Stretched over the control, drawn at the control's size: nothing is scaled from a smaller copy.
TEST(DrawnPicture, IsDrawnAtTheControlsOwnSize)
{
    toolkittest::TestWindow window;
    toolkit::Image image(window.client());
    image.Move(0.0F, 0.0F, 3000.0F, 4500.0F); // 200 x 300 pixels
    image.setStretch(true);
    const std::shared_ptr<StripedDrawing> drawing = page();
    image.setPicture(toolkit::Picture(drawing));
    window.show();

    ASSERT_FALSE(drawing->renderings().empty());
    const StripedDrawing::Rendering last = drawing->renderings().back();
    EXPECT_EQ(last.size, QSize(200, 300));
    EXPECT_EQ(last.part, QRect(0, 0, 200, 300));
    const QImage shot = image.widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 150), Red);
    EXPECT_EQ(shot.pixelColor(190, 150), Blue);

    // A new size draws it again at that size.
    image.setWidth(4500.0F);
    EXPECT_EQ(drawing->renderings().back().size, QSize(300, 300));
    EXPECT_EQ(drawing->paintings(), 0);
}

// A picture far larger than its frame: only the part the frame shows is drawn, so the screen copy stays the
// frame's size whatever size the picture is shown at.
TEST(DrawnPicture, OnlyThePartTheFrameShowsIsDrawn)
{
    toolkittest::TestWindow window;
    toolkit::Frame frame(window.client());
    frame.Move(0.0F, 0.0F, 3000.0F, 3000.0F);
    toolkit::Image image(frame.inside());
    image.Move(0.0F, 0.0F, 60000.0F, 90000.0F); // 4000 x 6000 pixels
    image.setStretch(true);
    const std::shared_ptr<StripedDrawing> drawing = page();
    image.setPicture(toolkit::Picture(drawing));
    window.show();

    ASSERT_FALSE(drawing->renderings().empty());
    const StripedDrawing::Rendering last = drawing->renderings().back();
    EXPECT_EQ(last.size, QSize(4000, 6000));
    EXPECT_EQ(last.part.topLeft(), QPoint(0, 0));
    EXPECT_LE(last.part.width(), frame.inside()->width());
    EXPECT_LE(last.part.height(), frame.inside()->height());
    EXPECT_EQ(image.screenCopy().size(), last.part.size());
}

// Without Stretch a drawn picture shows at its own size: its points at the screen's 96 pixels to the inch.
TEST(DrawnPicture, WithoutStretchShowsAtItsOwnSize)
{
    toolkittest::TestWindow window;
    toolkit::Image image(window.client());
    image.Move(0.0F, 0.0F, 30000.0F, 30000.0F);
    const std::shared_ptr<StripedDrawing> drawing = page();
    image.setPicture(toolkit::Picture(drawing));
    ASSERT_FALSE(drawing->renderings().empty());
    EXPECT_EQ(drawing->renderings().back().size, QSize(793, 1123));
}

} // namespace
