#pragma once

#include <functional>

class QWidget;

namespace toolkit {

// Runs `work` once, from the event loop, as soon as `widget` has first been painted and the paint has
// reached the screen: for what the user need not wait for before seeing the window. Nothing runs when
// the widget goes before it is painted.
void afterFirstPaint(QWidget* widget, std::function<void()> work);

} // namespace toolkit
