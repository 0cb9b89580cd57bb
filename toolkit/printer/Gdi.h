#pragma once

class QPainter;

namespace toolkit {

// The graphics calls the print layout makes on the printer's device context, after the classic
// GDI ones. A device context here is the painter of the page being printed.
struct DeviceContext {
    QPainter* painter = nullptr;
};
using HDC = DeviceContext*;

// Background modes: TRANSPARENT leaves whatever lies around the letters untouched; OPAQUE (the
// mode a new page starts in) fills each text's cell with the background colour, white.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Sets the background mode for text drawn afterwards on `hdc`. Returns the previous mode, or 0
// (nothing changed) for a null context or an unknown mode.
int SetBkMode(HDC hdc, int mode);

} // namespace toolkit
