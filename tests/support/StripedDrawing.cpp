/*
 * Draws a two-colour split picture into pixels or onto a painter, recording each call in mutable
 * members from const methods.
 */
#include "tests/support/StripedDrawing.h"

#include <QImage>
#include <QPainter>

namespace testsupport {

StripedDrawing::StripedDrawing(QSizeF sizePoints, QColor left, QColor right)
    : sizePoints_(sizePoints), left_(std::move(left)), right_(std::move(right))
{
}

QImage StripedDrawing::render(QSize size, QRect part) const
{
    renderings_.push_back({size, part});
    QImage image(part.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-part.topLeft());
    // `part` is a window onto a whole image of `size`: e.g. size 100×50 and part (60,0,40,50) come
    // out all in the right colour, since the left half ends at x 50.
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), left_);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right_);
    return image;
}

bool StripedDrawing::paint(QPainter& painter, const QRectF& target) const
{
    ++paintings_;
    const QRectF leftHalf(target.topLeft(), QSizeF(target.width() / 2.0, target.height()));
    painter.fillRect(leftHalf, left_);
    painter.fillRect(leftHalf.translated(target.width() / 2.0, 0.0), right_);
    return true;
}

} // namespace testsupport
