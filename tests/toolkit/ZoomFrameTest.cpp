// A zoomed frame: its children keep their twips while their widgets are placed, sized and lettered at the
// zoom; the mouse reports unzoomed twips; the view scrolls where the page no longer fits; a drawn picture is
// drawn afresh at the zoomed size, only the part in view.
#include "tests/support/StripedDrawing.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Image.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/ZoomFrame.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

using toolkittest::TestWindow;

// A 300 x 300 pixel frame whose page is a 200 x 280 pixel picture at 30, 45 twips, and a label on it at
// 1500, 1500 twips (pixel 100, 100).
class ZoomFrame : public ::testing::Test {
protected:
    ZoomFrame()
    {
        frame_.Move(0.0F, 0.0F, 4500.0F, 4500.0F);
        page_.Move(30.0F, 45.0F, 3000.0F, 4200.0F);
        page_.setStretch(true);
        page_.setPicture(toolkit::Picture(drawing_));
        label_.Move(1500.0F, 1500.0F, 600.0F, 300.0F);
        label_.setCaption(QStringLiteral("Mező"));
        label_.setFont(QStringLiteral("DejaVu Sans"), 10.0F);
        frame_.setPage(page_);
        window_.show();
    }

    QScrollBar* bar(Qt::Orientation orientation) const
    {
        for (QScrollBar* bar : frame_.widget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->orientation() == orientation) {
                return bar;
            }
        }
        return nullptr;
    }

    TestWindow window_;
    toolkit::ZoomFrame frame_{window_.client()};
    toolkit::Image page_{frame_.inside()};
    toolkit::Label label_{frame_.inside()};
    std::shared_ptr<testsupport::StripedDrawing> drawing_ =
        std::make_shared<testsupport::StripedDrawing>(QSizeF(595.0, 842.0), Qt::red, Qt::blue);
};

TEST_F(ZoomFrame, AtItsOwnSizeShowsTheChildrenAsAnyFrameDoes)
{
    EXPECT_EQ(frame_.Zoom(), 1.0);
    EXPECT_EQ(label_.widget()->geometry(), QRect(100, 100, 40, 20));
    EXPECT_EQ(page_.widget()->geometry(), QRect(2, 3, 200, 280));
    EXPECT_FALSE(bar(Qt::Horizontal)->isVisible());
    EXPECT_FALSE(bar(Qt::Vertical)->isVisible());
    EXPECT_EQ(frame_.wholePagePercent(), 106);
}

TEST_F(ZoomFrame, ZoomedTheWidgetsGrowAndTheTwipsStay)
{
    const double points = label_.widget()->font().pointSizeF();

    frame_.setZoom(2.0, QPointF(0.0, 0.0));

    EXPECT_EQ(label_.widget()->geometry(), QRect(200, 200, 80, 40));
    EXPECT_EQ(label_.Left(), 1500.0F);
    EXPECT_EQ(label_.Top(), 1500.0F);
    EXPECT_EQ(label_.FontSize(), 10.0F);
    EXPECT_DOUBLE_EQ(label_.widget()->font().pointSizeF(), 2.0 * points);
    EXPECT_EQ(page_.widget()->geometry(), QRect(4, 6, 400, 560));
    EXPECT_EQ(page_.Width(), 3000.0F);
    // The drawing is drawn afresh at the zoomed size, only the part the view shows.
    const testsupport::StripedDrawing::Rendering last = drawing_->renderings().back();
    EXPECT_EQ(last.size, QSize(400, 560));
    EXPECT_EQ(last.part.topLeft(), QPoint(0, 0));
    EXPECT_LE(last.part.width(), frame_.inside()->width());
    EXPECT_LE(last.part.height(), frame_.inside()->height());
    EXPECT_EQ(page_.screenCopy().size(), last.part.size());
}

// The mouse over a zoomed control reports where it is in the control's unzoomed twips.
TEST_F(ZoomFrame, TheMouseReportsUnzoomedTwips)
{
    frame_.setZoom(2.0, QPointF(0.0, 0.0));
    QSignalSpy downs(&label_, &toolkit::Control::MouseDown);

    QTest::mousePress(label_.widget(), Qt::LeftButton, {}, QPoint(20, 10));

    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs.at(0).at(2).toFloat(), 150.0F);
    EXPECT_EQ(downs.at(0).at(3).toFloat(), 75.0F);
    QTest::mouseRelease(label_.widget(), Qt::LeftButton, {}, QPoint(20, 10));
}

// Zoomed past the frame the view scrolls over the page and no further; the point under the anchor stays.
TEST_F(ZoomFrame, ZoomedPastTheFrameTheViewScrollsAboutTheAnchor)
{
    frame_.setZoom(2.0, QPointF(1500.0, 1500.0)); // the label's corner, pixel 100, 100 of the frame

    ASSERT_TRUE(bar(Qt::Horizontal)->isVisible());
    ASSERT_TRUE(bar(Qt::Vertical)->isVisible());
    EXPECT_EQ(label_.widget()->pos(), QPoint(100, 100));
    const QSize view = frame_.inside()->size();
    EXPECT_EQ(view, QSize(300 - bar(Qt::Vertical)->width(), 300 - bar(Qt::Horizontal)->height()));
    EXPECT_EQ(bar(Qt::Horizontal)->maximum(), 404 - view.width());
    EXPECT_EQ(bar(Qt::Vertical)->maximum(), 566 - view.height());
    EXPECT_EQ(frame_.shownContent(QRectF(0.0, 0.0, 4500.0, 4500.0)),
              QRectF(750.0, 750.0, view.width() * 7.5, view.height() * 7.5));

    bar(Qt::Vertical)->setValue(bar(Qt::Vertical)->maximum());
    EXPECT_EQ(page_.widget()->geometry().bottom() + 1, view.height());
    frame_.scrollHome();
    EXPECT_EQ(page_.widget()->pos(), QPoint(4, 6));

    frame_.setZoom(1.0, QPointF(0.0, 0.0));
    EXPECT_FALSE(bar(Qt::Horizontal)->isVisible());
    EXPECT_FALSE(bar(Qt::Vertical)->isVisible());
    EXPECT_EQ(label_.widget()->pos(), QPoint(100, 100));
}

// Ctrl and the wheel over any child ask for a zoom at the pointer, a notch at a time; the frame leaves the
// zoom to its owner.
TEST_F(ZoomFrame, CtrlWheelAsksForAZoomAtThePointer)
{
    QSignalSpy asked(&frame_, &toolkit::ZoomFrame::ZoomWheel);
    QWidget* over = label_.widget();
    const auto turn = [over](int angle) {
        QWheelEvent wheel(QPointF(4.0, 2.0), QPointF(over->mapToGlobal(QPoint(4, 2))), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };

    turn(60);
    EXPECT_EQ(asked.size(), 0) << "half a notch";
    turn(60);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toInt(), 1);
    EXPECT_EQ(asked.at(0).at(1).toFloat(), 1560.0F);
    EXPECT_EQ(asked.at(0).at(2).toFloat(), 1530.0F);
    turn(-240);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(1).at(0).toInt(), -2);
    EXPECT_EQ(frame_.Zoom(), 1.0);
}

} // namespace
