#pragma once

namespace toolkit {

// The program names the classic Windows faces ("MS Sans Serif", "Times New Roman"). Maps each to a
// metric-compatible face that Debian installs, so captions keep the widths they were laid out for.
void installFontSubstitutes();

} // namespace toolkit
