#pragma once

#include <QImage>
#include <QSize>

namespace toolkit {

// A grey picture (QImage::Format_Grayscale8) made smaller to `size` by area averaging, each pixel of the result
// the mean of the part of the picture it covers, parts of pixels weighed by how much of them it covers: what
// Qt's smooth scaling gives, to within a grey level, kept grey. Qt's scaler first widens a grey picture to 32
// bits a pixel, which for a 600-dpi scan costs more than the averaging itself. `size` must be no larger than
// the picture either way.
QImage shrunkGrey(const QImage& grey, QSize size);

} // namespace toolkit
