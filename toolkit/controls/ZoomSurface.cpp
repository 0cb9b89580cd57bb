#include "toolkit/controls/ZoomSurface.h"

namespace toolkit {

ZoomSurface::ZoomSurface(QWidget* parent) : QWidget(parent)
{
    // Whatever lies beneath (the frame's edge) shows where no control covers the surface.
    setAutoFillBackground(false);
}

void ZoomSurface::setView(double zoom, QPoint origin)
{
    const bool zoomed = zoom != zoom_;
    const bool moved = origin != origin_;
    zoom_ = zoom;
    origin_ = origin;
    if (zoomed) {
        Q_EMIT zoomChanged();
    } else if (moved) {
        Q_EMIT scrolled();
    }
}

} // namespace toolkit
