#pragma once

#include <QImage>
#include <QSize>

namespace benchsupport {

// A form-like colour scan of an A4 page at `size` pixels (4960 x 7016 at 600 dpi): slightly grey
// paper with grain in every pixel, as a scanner gives it, and rows of red boxes with captions. The
// same picture for the same size, so runs can be compared.
QImage formScan(QSize size);

} // namespace benchsupport
