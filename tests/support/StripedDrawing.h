#pragma once

#include "toolkit/picture/Picture.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace testsupport {

// A drawn picture for the tests: its left half one colour, its right half another. It notes each time it is
// drawn into pixels (the size and the part asked for) or onto a painter as shapes.
class StripedDrawing final : public toolkit::DrawnPicture {
public:
    StripedDrawing(QSizeF sizePoints, QColor left, QColor right);

    QSizeF sizePoints() const override { return sizePoints_; }
    QImage render(QSize size, QRect part) const override;
    bool paint(QPainter& painter, const QRectF& target) const override;

    struct Rendering {
        QSize size;
        QRect part;
    };
    const std::vector<Rendering>& renderings() const { return renderings_; }
    int paintings() const { return paintings_; }

private:
    QSizeF sizePoints_;
    QColor left_;
    QColor right_;
    mutable std::vector<Rendering> renderings_;
    mutable int paintings_ = 0;
};

} // namespace testsupport
