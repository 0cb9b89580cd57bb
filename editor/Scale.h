#pragma once

namespace editor {

// The screen scale: twips of screen per millimetre of paper. A field's readouts are its label's
// twips divided by it, and the picture is sized as paper millimetres times it.
inline constexpr double MmTwip = 36.31;

} // namespace editor
