#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/picture/Picture.h"

#include <QPixmap>

namespace toolkit {

class PictureView;

// A picture control. With Stretch on it shows its whole picture scaled to its own size. The
// screen copy is scaled once for each new picture or size, never on every paint; the picture
// itself keeps the file's full resolution for printing.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* container);

    const toolkit::Picture& Picture() const { return picture_; }
    void setPicture(const toolkit::Picture& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    // The picture as the screen currently shows it.
    const QPixmap& screenCopy() const { return screenCopy_; }

private:
    void rescale();
    // The pixel size of the screen copy for the current picture, size and stretch mode; 0 x 0
    // when nothing is shown.
    QSize shownSize() const;

    PictureView* view_;
    toolkit::Picture picture_;
    bool stretch_ = false;
    QPixmap screenCopy_;
};

} // namespace toolkit
