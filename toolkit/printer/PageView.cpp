/*
 * Shows a page in a scroll area. SheetWidget paints the image that PageView keeps, on a grey desk,
 * with the printable area and the red marks drawn over it. Every zoom change goes through redraw,
 * which renders the sheet again at dotsPerInch_ and resizes the widget to the image plus a gap on
 * each side. fitting_ stays true until a zoom is set by hand; while it does, resizing the view
 * refits the page.
 */
#include "toolkit/printer/PageView.h"

#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

constexpr int SheetGapPx = 12; // grey around the sheet
constexpr double WheelZoomStep = 1.25;
constexpr double MmPerInch = 25.4;
constexpr QRgb DeskColor = 0x808080;
constexpr QRgb PrintableAreaColor = 0xC8C8C8;
constexpr QRgb MarkColor = 0xFF0000;
constexpr double MarkPenPx = 2.0;
// The least of a mark that shows on the paper, in millimetres, when its text lies wholly off it.
constexpr double LeastMarkMm = 2.0;

// The part of `mark` on `paper`; a mark wholly off the paper becomes a thin strip along its nearest edge.
QRectF onPaper(const QRectF& mark, const QRectF& paper)
{
    // Worked example: on paper 210 mm wide, a mark from 215 to 230 mm gets left clamped to 208 and
    // right to 210, leaving a 2 mm strip at the right edge.
    const double left = std::clamp(mark.left(), paper.left(), paper.right() - LeastMarkMm);
    const double top = std::clamp(mark.top(), paper.top(), paper.bottom() - LeastMarkMm);
    const double right = std::clamp(mark.right(), left + LeastMarkMm, paper.right());
    const double bottom = std::clamp(mark.bottom(), top + LeastMarkMm, paper.bottom());
    return {QPointF(left, top), QPointF(right, bottom)};
}

// The sheet on its grey desk, with the printable area dotted in light grey and the marks outlined in red.
class SheetWidget : public QWidget {
public:
    explicit SheetWidget(const PageView& view) : view_(view) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(DeskColor));
        const QImage& page = view_.pageImage();
        if (page.isNull()) {
            return;
        }
        const QPoint corner(SheetGapPx, SheetGapPx);
        painter.drawImage(corner, page);
        painter.setPen(QPen(Qt::black, 1.0));
        // A one-pixel pen strokes a QRect one pixel wider and taller than the rectangle, so this
        // outline surrounds the image rather than covering its edge pixels.
        painter.drawRect(QRect(corner, page.size()).adjusted(-1, -1, 0, 0));
        // For example, at 254 dpi each millimetre takes 10 pixels.
        const double pixelsPerMm = view_.dotsPerInch() / MmPerInch;
        const QRectF printable = view_.sheet().paintRect(QPageLayout::Millimeter);
        QPen faint(QColor::fromRgb(PrintableAreaColor), 1.0, Qt::DotLine);
        painter.setPen(faint);
        painter.drawRect(QRectF(printable.topLeft() * pixelsPerMm, printable.size() * pixelsPerMm).translated(corner));
        // paintRect is measured from the paper's corner, so the paper itself starts at the origin.
        const QRectF paper(QPointF(0.0, 0.0), view_.sheet().fullRect(QPageLayout::Millimeter).size());
        painter.setPen(QPen(QColor::fromRgb(MarkColor), MarkPenPx));
        painter.setBrush(Qt::NoBrush);
        for (const QRectF& mark : view_.marks()) {
            // Marks are measured from the printable area's corner; they are moved into paper
            // coordinates before clipping to the paper.
            const QRectF shown = onPaper(mark.translated(printable.topLeft()), paper);
            painter.drawRect(QRectF(shown.topLeft() * pixelsPerMm, shown.size() * pixelsPerMm).translated(corner));
        }
    }

private:
    const PageView& view_;
};

} // namespace

PageView::PageView(QWidget* parent) : QScrollArea(parent)
{
    // The scroll area owns the widget as its child, so the view the widget refers to outlives it.
    setWidget(new SheetWidget(*this));
    setAlignment(Qt::AlignCenter);
    // The widget keeps the size that redraw gives it, so scroll bars appear when the page is
    // larger than the view.
    setWidgetResizable(false);
}

void PageView::setPage(const QPageLayout& sheet, DrawPage drawPage)
{
    sheet_ = sheet;
    drawPage_ = std::move(drawPage);
    fitPage();
}

void PageView::setMarks(std::vector<QRectF> marksMm)
{
    marks_ = std::move(marksMm);
    widget()->update();
}

void PageView::redraw()
{
    page_ = renderSheet(sheet_, dotsPerInch_, drawPage_);
    widget()->resize(page_.size() + QSize(2 * SheetGapPx, 2 * SheetGapPx));
    widget()->update();
}

int PageView::fittingDotsPerInch() const
{
    const QSizeF paperMm = sheet_.fullRect(QPageLayout::Millimeter).size();
    // The viewport size without scroll bars, less the gap on both sides.
    const QSize room = maximumViewportSize() - QSize(2 * SheetGapPx, 2 * SheetGapPx);
    if (paperMm.isEmpty() || room.isEmpty()) {
        // Before a page is set, or when there is no room, the zoom falls back to the smallest.
        return MinDotsPerInch;
    }
    // Worked example: with 600×800 pixels of room and A4 (210×297 mm), the ratios are 2.857 and
    // 2.694 px/mm; the smaller one times 25.4 is 68.4, which floors to 68 dpi.
    const double fit = std::min(room.width() / paperMm.width(), room.height() / paperMm.height()) * MmPerInch;
    return std::clamp(static_cast<int>(std::floor(fit)), MinDotsPerInch, MaxDotsPerInch);
}

void PageView::fitPage()
{
    fitting_ = true;
    dotsPerInch_ = fittingDotsPerInch();
    redraw();
}

void PageView::actualSize()
{
    // The screen's own resolution draws one inch of the sheet as one inch on screen.
    setDotsPerInch(logicalDpiX());
}

void PageView::setDotsPerInch(int dotsPerInch)
{
    fitting_ = false;
    dotsPerInch_ = std::clamp(dotsPerInch, MinDotsPerInch, MaxDotsPerInch);
    redraw();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // One notch is 120; a delta of 240 gives 2 steps, so 100 dpi becomes 100 × 1.5625, which
    // rounds to 156. Less than a notch gives 0 steps and no zoom.
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0) {
        const double factor = std::pow(WheelZoomStep, steps);
        setDotsPerInch(static_cast<int>(std::lround(dotsPerInch_ * factor)));
    }
    // Accepted so that the scroll area does not also scroll on a Ctrl+wheel event.
    event->accept();
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A resize refits only while the zoom follows the view and a page is set, and redraws only
    // when the fitting resolution changes.
    if (fitting_ && drawPage_ && fittingDotsPerInch() != dotsPerInch_) {
        fitPage();
    }
}

} // namespace toolkit
