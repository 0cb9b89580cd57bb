#pragma once

class QWidget;

namespace benchstartup {

// Waits until a widget of the process has painted, then prints "painted CPU_MS PEAK_BYTES WIDTH HEIGHT": the
// CPU time the process has used (all its threads), its peak resident size and `window`'s size in pixels.
void reportFirstPaint(const QWidget& window);
// The CPU time the process has used so far, in milliseconds.
double cpuMilliseconds();
// Starts a floor the program's start-up is measured against and reports its first paint:
//   label W H   a Qt main window of W x H pixels with one label;
//   minimal     a bare Qt Widgets window;
//   same FILE   the window FILE's inventory describes, made of plain Qt widgets (PlainWindow.h).
// Returns the process's exit status, or -1 when the arguments name no floor.
int runFloor(int argc, char** argv);

} // namespace benchstartup
