#pragma once

class QStyle;

namespace toolkit {

// The program's style: the platform's own, except that under Qt's Fusion style (the default on Linux
// desktops) the frames of text boxes are drawn as plain one-pixel rectangles in Fusion's colours instead
// of anti-aliased rounded ones. They look the same flat frames, and a window of many text boxes repaints
// in a fraction of the time. Call once the application exists, before any window is made.
void installWindowStyle();

// The style installWindowStyle() puts over Fusion; the caller owns it.
QStyle* flatFramedFusion();

} // namespace toolkit
