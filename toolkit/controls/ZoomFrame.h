#pragma once

#include "toolkit/controls/Frame.h"

#include <QPointF>
#include <QRectF>

class QScrollBar;
class QWheelEvent;

namespace toolkit {

class ZoomSurface;

// A frame whose children are shown enlarged or reduced, the view scrolling inside the frame's edges
// where they no longer fit. The children keep their twips as set (zoom changes none of them); only their
// widgets are placed, sized and lettered at the zoom. What scrolls reaches from the frame's corner to the
// far corner of its page, a child control named for it. The wheel scrolls the view; with Ctrl held it asks
// for another zoom (ZoomWheel), which the frame leaves to its owner.
class ZoomFrame : public Frame {
    Q_OBJECT
public:
    explicit ZoomFrame(QWidget* container);

    double Zoom() const;
    // Shows the children at `zoom` (1 for their own size); the point of the content under `anchor`, in
    // twips of the frame, stays where it is as far as the view can scroll.
    void setZoom(double zoom, QPointF anchor);
    // The middle of the view, in twips of the frame.
    QPointF viewCentre() const;
    // Scrolls the view to the content's top-left corner.
    void scrollHome();
    // The child whose far corner ends what the view scrolls over.
    void setPage(const Control& page);
    // The largest zoom, in whole percent, at which the page shows whole without scroll bars.
    int wholePagePercent() const;
    // The part of the content, in the children's twips, that the view shows within `frameArea`, twips of
    // the frame.
    QRectF shownContent(const QRectF& frameArea) const;

Q_SIGNALS:
    // The wheel turned over the content with Ctrl held: `notches` away from the user (towards the user
    // negative), the pointer at (x, y) twips of the frame.
    void ZoomWheel(int notches, float x, float y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page's far corner at `zoom`, in pixels of the content, rounded as its widget is placed.
    QSize extentAt(double zoom) const;
    // Sizes the view and the scroll bars for the page at `zoom`.
    void layOut(double zoom);
    void scrollToBars();
    // Ctrl and the wheel over `over`, the surface or a child of it, ask for a zoom; the wheel alone scrolls.
    bool turnWheel(const QWidget& over, QWheelEvent& wheel);

    ZoomSurface* surface_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    const Control* page_ = nullptr;
    int wheelAngle_ = 0; // eighths of a degree turned with Ctrl held, not yet a whole notch
};

} // namespace toolkit
