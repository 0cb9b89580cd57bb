#pragma once

#include "toolkit/picture/Picture.h"

namespace editor {

// The window's background picture, made by the build at the size the window shows it (see
// assets/build/ScaleBackground.cpp): on a screen of 96 pixels to the inch the window shows it as it
// is, with nothing to decode or scale while it opens; on any other the picture control scales it as
// any picture. Its pixels stay in the program file's own memory. Empty only for a broken build.
toolkit::Picture windowBackground();

} // namespace editor
