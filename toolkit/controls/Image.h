#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/picture/Picture.h"

#include <QPixmap>
#include <QRect>
#include <QSize>

namespace toolkit {

class PictureView;

// A picture control. With Stretch on it shows its whole picture scaled to its own size. The
// screen copy is scaled (or, for a drawn picture, drawn) once for each new picture or size, never on
// every paint; the picture itself keeps the file's full resolution for printing.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* container);

    const toolkit::Picture& Picture() const { return picture_; }
    void setPicture(const toolkit::Picture& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    // With Stretch on, the size in device pixels any picture is shown at: the size to decode a picture file
    // at, so that it is never decoded larger than it shows. Empty without Stretch.
    QSize shownPixels() const;
    // The picture as the screen currently shows it: the part inside the container's edges, at
    // screenOffset() in the control, in device pixels (twice the control's pixels at a scale
    // factor of 2).
    const QPixmap& screenCopy() const { return screenCopy_; }
    QPoint screenOffset() const { return shown_.topLeft(); }

private:
    void rescale();
    // The pixel size the whole picture is shown at: the control's with Stretch on, its own without;
    // 0 x 0 when nothing is shown.
    QSize shownSize() const;
    // The part of the shown picture that the container does not cut off, in the control's pixels.
    QRect shownPart(QSize shownSize) const;

    PictureView* view_;
    toolkit::Picture picture_;
    bool stretch_ = false;
    QPixmap screenCopy_;
    // What screenCopy_ was made for.
    QSize scaledTo_;
    QRect shown_;
};

} // namespace toolkit
