#include "toolkit/controls/ZoomFrame.h"

#include "toolkit/controls/ZoomSurface.h"
#include "toolkit/units/Twips.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// A wheel's notch, in eighths of a degree.
constexpr int NotchAngle = 120;
// How far one step of an arrow of a scroll bar moves the view, in pixels.
constexpr int ScrollStepPixels = 20;

bool fitsIn(QSize extent, QSize view)
{
    return extent.width() <= view.width() && extent.height() <= view.height();
}

} // namespace

// The frame's widget tells this frame of its new children as they are made: every member is set before.
ZoomFrame::ZoomFrame(QWidget* container) : Frame(container)
{
    surface_ = new ZoomSurface(widget());
    horizontal_ = new QScrollBar(Qt::Horizontal, widget());
    vertical_ = new QScrollBar(Qt::Vertical, widget());
    setInside(surface_);
    surface_->setGeometry(widget()->rect());
    surface_->installEventFilter(this);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->hide();
        bar->setSingleStep(ScrollStepPixels);
        connect(bar, &QScrollBar::valueChanged, this, &ZoomFrame::scrollToBars);
    }
}

double ZoomFrame::Zoom() const
{
    return surface_->zoom();
}

void ZoomFrame::setZoom(double zoom, QPointF anchor)
{
    const QPointF at = anchor / static_cast<double>(TwipsPerPixel);
    const QPointF content = (at + QPointF(surface_->origin())) * (zoom / Zoom());
    layOut(zoom);
    {
        const QSignalBlocker blockHorizontal(horizontal_);
        const QSignalBlocker blockVertical(vertical_);
        horizontal_->setValue(static_cast<int>(std::lround(content.x() - at.x())));
        vertical_->setValue(static_cast<int>(std::lround(content.y() - at.y())));
    }
    surface_->setView(zoom, QPoint(horizontal_->value(), vertical_->value()));
}

QPointF ZoomFrame::viewCentre() const
{
    return QPointF(surface_->width(), surface_->height()) * static_cast<double>(TwipsPerPixel) / 2.0;
}

void ZoomFrame::scrollHome()
{
    horizontal_->setValue(0);
    vertical_->setValue(0);
}

void ZoomFrame::setPage(const Control& page)
{
    page_ = &page;
    layOut(Zoom());
    scrollToBars();
}

QSize ZoomFrame::extentAt(double zoom) const
{
    if (page_ == nullptr) {
        return {0, 0};
    }
    const auto zoomed = [zoom](float twips) { return twipsToPixels(static_cast<float>(twips * zoom)); };
    return {zoomed(page_->Left()) + std::max(0, zoomed(page_->Width())),
            zoomed(page_->Top()) + std::max(0, zoomed(page_->Height()))};
}

int ZoomFrame::wholePagePercent() const
{
    const QSize frame = widget()->size();
    const QSize whole = extentAt(1.0);
    if (whole.width() <= 0 || whole.height() <= 0) {
        return 100;
    }
    const double ratio = std::min(static_cast<double>(frame.width()) / whole.width(),
                                  static_cast<double>(frame.height()) / whole.height());
    // Rounding each edge to a pixel can take the page a pixel past the frame at the percent the ratio
    // promises: the first percent that fits is counted down to.
    int percent = static_cast<int>(std::floor(100.0 * ratio)) + 1;
    while (percent > 1 && !fitsIn(extentAt(percent / 100.0), frame)) {
        --percent;
    }
    return percent;
}

QRectF ZoomFrame::shownContent(const QRectF& frameArea) const
{
    const double twipsPerPixel = TwipsPerPixel;
    const QRectF shown = frameArea & QRectF(QPointF(0.0, 0.0), QSizeF(surface_->size()) * twipsPerPixel);
    if (shown.isEmpty()) {
        return {};
    }
    const double zoom = Zoom();
    return {(shown.topLeft() + QPointF(surface_->origin()) * twipsPerPixel) / zoom, shown.size() / zoom};
}

// The scroll bars stand inside the frame's edges, the view beside them; a bar shows only where the page
// at the zoom does not fit, and one bar can make the other needed.
void ZoomFrame::layOut(double zoom)
{
    const QSize frame = widget()->size();
    const QSize extent = extentAt(zoom);
    const int barHeight = horizontal_->sizeHint().height();
    const int barWidth = vertical_->sizeHint().width();
    bool wide = extent.width() > frame.width();
    bool tall = extent.height() > frame.height();
    wide = wide || (tall && extent.width() > frame.width() - barWidth);
    tall = tall || (wide && extent.height() > frame.height() - barHeight);
    const QSize view(std::max(0, frame.width() - (tall ? barWidth : 0)),
                     std::max(0, frame.height() - (wide ? barHeight : 0)));
    surface_->setGeometry(QRect(QPoint(0, 0), view));
    horizontal_->setGeometry(0, view.height(), view.width(), barHeight);
    vertical_->setGeometry(view.width(), 0, barWidth, view.height());
    const QSignalBlocker blockHorizontal(horizontal_);
    const QSignalBlocker blockVertical(vertical_);
    horizontal_->setRange(0, wide ? extent.width() - view.width() : 0);
    vertical_->setRange(0, tall ? extent.height() - view.height() : 0);
    horizontal_->setPageStep(std::max(1, view.width()));
    vertical_->setPageStep(std::max(1, view.height()));
    horizontal_->setVisible(wide);
    vertical_->setVisible(tall);
}

void ZoomFrame::scrollToBars()
{
    surface_->setView(Zoom(), QPoint(horizontal_->value(), vertical_->value()));
}

bool ZoomFrame::turnWheel(const QWidget& over, QWheelEvent& wheel)
{
    if (wheel.modifiers().testFlag(Qt::ControlModifier)) {
        wheelAngle_ += wheel.angleDelta().y();
        const int notches = wheelAngle_ / NotchAngle;
        wheelAngle_ -= notches * NotchAngle;
        if (notches != 0) {
            const QPointF at = over.mapTo(widget(), wheel.position());
            Q_EMIT ZoomWheel(notches, pixelsToTwips(at.x()), pixelsToTwips(at.y()));
        }
        wheel.accept();
        return true;
    }
    // Without Ctrl the wheel scrolls the view where it scrolls, else the window as before.
    QScrollBar* bar = vertical_->isVisible() ? vertical_ : horizontal_->isVisible() ? horizontal_ : nullptr;
    if (bar == nullptr) {
        return false;
    }
    QCoreApplication::sendEvent(bar, &wheel);
    return true;
}

bool ZoomFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == surface_) {
        // A control keeps its mouse to itself, the wheel too: the frame watches each child for it.
        if (event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        }
        return event->type() == QEvent::Wheel && turnWheel(*surface_, *static_cast<QWheelEvent*>(event));
    }
    if (surface_ != nullptr && watched->parent() == surface_) {
        if (page_ != nullptr && watched == page_->widget() &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
            layOut(Zoom());
            scrollToBars();
        }
        return event->type() == QEvent::Wheel &&
               turnWheel(*static_cast<QWidget*>(watched), *static_cast<QWheelEvent*>(event));
    }
    if (watched == widget() && event->type() == QEvent::Resize) {
        layOut(Zoom());
        scrollToBars();
    }
    return Frame::eventFilter(watched, event);
}

} // namespace toolkit
