#include "toolkit/controls/Image.h"

#include "toolkit/controls/PictureView.h"

namespace toolkit {

Image::Image(QWidget* container) : Control(new PictureView(container)), view_(static_cast<PictureView*>(widget()))
{
    view_->setPixmap(&screenCopy_);
    connect(view_, &PictureView::resized, this, &Image::rescale);
}

void Image::setPicture(const toolkit::Picture& picture)
{
    picture_ = picture;
    rescale();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    rescale();
}

void Image::rescale()
{
    const QImage& image = picture_.image();
    if (image.isNull() || view_->width() <= 0 || view_->height() <= 0) {
        screenCopy_ = QPixmap();
    } else if (stretch_) {
        screenCopy_ = QPixmap::fromImage(
            image.scaled(view_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        screenCopy_ = QPixmap::fromImage(image);
    }
    view_->update();
}

} // namespace toolkit
