#pragma once

#include <QColor>

namespace toolkit {

// Colours as the program names them, #RRGGBB.
inline QColor rgb(unsigned value)
{
    return QColor::fromRgb(static_cast<int>((value >> 16U) & 0xFFU), static_cast<int>((value >> 8U) & 0xFFU),
                           static_cast<int>(value & 0xFFU));
}

} // namespace toolkit
