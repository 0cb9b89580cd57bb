#pragma once

#include <QPoint>
#include <QWidget>

namespace toolkit {

// The widget a zoomed frame's controls are created in. It holds the zoom they are shown at and the
// place its view is scrolled to; the controls keep their twips and follow both.
class ZoomSurface : public QWidget {
    Q_OBJECT
public:
    explicit ZoomSurface(QWidget* parent);

    double zoom() const { return zoom_; }
    // The content's pixel, at the zoom, that the surface's top-left corner shows.
    QPoint origin() const { return origin_; }
    // Shows the content at `zoom`, scrolled to `origin`; tells the controls what changed.
    void setView(double zoom, QPoint origin);

Q_SIGNALS:
    // The zoom changed: the controls take their places, sizes and letters anew.
    void zoomChanged();
    // Only the view moved: the controls take their places anew.
    void scrolled();

private:
    double zoom_ = 1.0;
    QPoint origin_;
};

} // namespace toolkit
