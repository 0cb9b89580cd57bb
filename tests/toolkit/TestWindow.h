#pragma once

#include <QWidget>

namespace toolkittest {

// A top-level window that the controls under test are created in. Shown and active, so that mouse
// and key input reaches the controls through the same routing as a person's input.
class TestWindow {
public:
    TestWindow();
    QWidget* client() { return &window_; }
    // Shows the window and waits until it is on screen and active; call after creating the controls.
    void show();

private:
    QWidget window_;
};

} // namespace toolkittest
