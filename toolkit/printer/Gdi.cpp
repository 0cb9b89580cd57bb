/*
 * Maps the GDI background-mode call onto the painter's own background mode.
 */
#include "toolkit/printer/Gdi.h"

#include <QPainter>

namespace toolkit {

int SetBkMode(HDC hdc, int mode)
{
    if (hdc == nullptr || hdc->painter == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    QPainter& painter = *hdc->painter;
    // Any painter mode other than transparent is reported as OPAQUE.
    const int previous = painter.backgroundMode() == Qt::TransparentMode ? TRANSPARENT : OPAQUE;
    painter.setBackgroundMode(mode == TRANSPARENT ? Qt::TransparentMode : Qt::OpaqueMode);
    return previous;
}

} // namespace toolkit
