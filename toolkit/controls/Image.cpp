#include "toolkit/controls/Image.h"

#include "toolkit/controls/PictureView.h"

namespace toolkit {

Image::Image(QWidget* container) : Control(new PictureView(container)), view_(static_cast<PictureView*>(widget()))
{
    view_->setPixmap(&screenCopy_);
    // A resize that leaves the shown size as it is (a widget shown for the first time, a picture
    // shown at its own size) keeps the screen copy.
    connect(view_, &PictureView::resized, this, [this] {
        if (screenCopy_.size() != shownSize()) {
            rescale();
        }
    });
}

void Image::setPicture(const toolkit::Picture& picture)
{
    picture_ = picture;
    rescale();
}

void Image::setStretch(bool stretch)
{
    if (stretch == stretch_) {
        return;
    }
    stretch_ = stretch;
    rescale();
}

QSize Image::shownSize() const
{
    const QImage& image = picture_.image();
    if (image.isNull() || view_->width() <= 0 || view_->height() <= 0) {
        return {0, 0};
    }
    return stretch_ ? view_->size() : image.size();
}

void Image::rescale()
{
    const QSize size = shownSize();
    screenCopy_ = size.isEmpty() ? QPixmap()
                                 : QPixmap::fromImage(picture_.image().scaled(size, Qt::IgnoreAspectRatio,
                                                                              Qt::SmoothTransformation));
    view_->update();
}

} // namespace toolkit
