#pragma once

#include <QString>

#include <memory>

class QMainWindow;

namespace benchstartup {

// A window's inventory: what a user sees of it, as plain Qt widgets. The start-up's fairest floor is the same
// window made directly with Qt: its menus, status line and every control shown at start, at the same places,
// with the same texts, fonts, colours and pictures' sizes, each as the standard Qt widget it is or draws
// like. Hidden controls are left out, so the floor makes only what is seen.
//
// The inventory is a JSON file: {"title", "width", "height", "font", "status", "menus": [{"title",
// "commands": [...]}], "widgets": [{"kind", "parent", "x", "y", "w", "h", ...}]}, parents before their
// children, each parent an index into "widgets" or -1 for the window's client area.

// Writes what `window` shows now to `path`. Throws std::runtime_error when the file cannot be written.
void writeWindowInventory(const QMainWindow& window, const QString& path);

// Makes the window `path` describes, not yet shown. Throws std::runtime_error when the file cannot be read.
std::unique_ptr<QMainWindow> windowFromInventory(const QString& path);

} // namespace benchstartup
