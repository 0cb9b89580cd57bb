#include "toolkit/controls/Image.h"

#include "toolkit/controls/PictureView.h"
#include "toolkit/picture/GreyShrinking.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace toolkit {

namespace {

// The part `part` of the picture shown at `size`, drawn straight into an image of the part's size,
// so the memory follows what the screen can show and not the size the picture is shown at.
QImage scaledPart(const QImage& picture, QSize size, QRect part)
{
    QImage copy(part.size(), picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-part.topLeft());
    painter.scale(static_cast<double>(size.width()) / picture.width(),
                  static_cast<double>(size.height()) / picture.height());
    painter.drawImage(0, 0, picture);
    return copy;
}

// The whole picture scaled to `size` with area averaging. Qt's smooth scaler works on 32-bit pixels
// and first converts any other picture whole: a greyscale scan would get a copy four times its own
// size. A grey picture made smaller is averaged as it is, grey; any other such picture is converted and
// scaled in bands of rows, so the copy is one band at a time; one made larger is converted whole, which is
// no larger than the result.
QImage scaledWhole(const QImage& picture, QSize size)
{
    if (picture.format() == QImage::Format_Grayscale8 && size.width() <= picture.width() &&
        size.height() <= picture.height()) {
        return shrunkGrey(picture, size);
    }
    const bool thirtyTwoBit =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied;
    if (thirtyTwoBit || size.height() >= picture.height()) {
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    constexpr int BandRows = 16; // rows of the result per band
    const QImage::Format wide = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage result(size, wide);
    for (int top = 0; top < size.height(); top += BandRows) {
        const int rows = std::min(BandRows, size.height() - top);
        const qint64 from = qint64(top) * picture.height() / size.height();
        const qint64 to = qint64(top + rows) * picture.height() / size.height();
        // The band's rows read in place, without a copy; an indexed picture's colours go along.
        QImage rowsOfPicture(picture.constScanLine(static_cast<int>(from)), picture.width(),
                             static_cast<int>(to - from), picture.bytesPerLine(), picture.format());
        if (!picture.colorTable().isEmpty()) {
            rowsOfPicture.setColorTable(picture.colorTable());
        }
        const QImage band = rowsOfPicture.convertToFormat(wide).scaled(size.width(), rows, Qt::IgnoreAspectRatio,
                                                                       Qt::SmoothTransformation);
        for (int row = 0; row < rows; ++row) {
            std::memcpy(result.scanLine(top + row), band.constScanLine(row),
                        static_cast<std::size_t>(band.bytesPerLine()));
        }
    }
    return result;
}

// A size and a part in device pixels: on a screen with several device pixels to a pixel the
// screen copy is made at that finer grain, so that the picture stays sharp.
QSize inDevicePixels(QSize size, qreal ratio)
{
    return (QSizeF(size) * ratio).toSize();
}

QRect inDevicePixels(QRect part, qreal ratio)
{
    return {(QPointF(part.topLeft()) * ratio).toPoint(), inDevicePixels(part.size(), ratio)};
}

} // namespace

Image::Image(QWidget* container) : Control(new PictureView(container)), view_(static_cast<PictureView*>(widget()))
{
    view_->setPixmap(&screenCopy_);
    // A change that leaves what is shown as it is (a widget shown for the first time, a move inside
    // the container, a picture shown at its own size) keeps the screen copy.
    connect(view_, &PictureView::resized, this, [this] {
        const QSize size = shownSize();
        if (size != scaledTo_ || shownPart(size) != shown_) {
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
    if (picture_.isEmpty() || view_->width() <= 0 || view_->height() <= 0) {
        return {0, 0};
    }
    if (stretch_) {
        return view_->size();
    }
    // A drawn picture's own size is its size in points at the screen's 96 pixels to the inch.
    constexpr double PixelsPerPoint = 96.0 / 72.0;
    const DrawnPicture* drawn = picture_.drawn();
    return drawn != nullptr ? (drawn->sizePoints() * PixelsPerPoint).toSize() : picture_.size();
}

QSize Image::shownPixels() const
{
    return stretch_ ? inDevicePixels(view_->size(), view_->devicePixelRatioF()) : QSize();
}

QRect Image::shownPart(QSize shownSize) const
{
    QRect part = QRect(QPoint(0, 0), shownSize) & view_->rect();
    if (const QWidget* container = view_->parentWidget()) {
        part &= container->rect().translated(-view_->pos());
    }
    return part;
}

// A custom paper size, or a zoom, can make the control far larger than its frame (2000 x 2000 mm is about
// 4800 x 4800 pixels, and larger sizes are allowed). The frame cuts it off, so only the part inside
// the frame is scaled: the screen copy never outgrows the container. The whole picture, when it is
// all in view, is scaled with area averaging, which keeps a large scan's fine print legible; a part
// is drawn with bilinear smoothing.
void Image::rescale()
{
    const QSize size = shownSize();
    const QRect part = shownPart(size);
    const qreal ratio = view_->devicePixelRatioF();
    if (part.isEmpty()) {
        screenCopy_ = QPixmap();
    } else if (const DrawnPicture* drawn = picture_.drawn()) {
        // Drawn afresh at the screen's own pixels: sharp at any scale.
        screenCopy_ = QPixmap::fromImage(drawn->render(inDevicePixels(size, ratio), inDevicePixels(part, ratio)));
    } else if (picture_.isEncoded()) {
        // Decoded straight at the size shown, never in full; the part in view is cut from that copy.
        const QImage shown = picture_.shownAt(inDevicePixels(size, ratio));
        screenCopy_ = QPixmap::fromImage(part.size() == size ? shown : shown.copy(inDevicePixels(part, ratio)));
    } else if (part.size() == size) {
        screenCopy_ = QPixmap::fromImage(scaledWhole(picture_.image(), inDevicePixels(size, ratio)));
    } else {
        screenCopy_ = QPixmap::fromImage(
            scaledPart(picture_.image(), inDevicePixels(size, ratio), inDevicePixels(part, ratio)));
    }
    screenCopy_.setDevicePixelRatio(ratio);
    scaledTo_ = size;
    shown_ = part;
    view_->setPixmapOffset(part.topLeft());
}

} // namespace toolkit
