#pragma once

#include <QJsonObject>
#include <QString>

class QMainWindow;

namespace benchstartup {

// A window's inventory: what a user sees of it, for a floor that makes the same window of plain Qt widgets
// (PlainWindow.h): its menus, status line and every control shown, at the same places, with the same texts,
// fonts, colours and pictures' sizes, each as the standard Qt widget it is or draws like. Hidden controls are
// left out, so the floor makes only what is seen.
//
// {"title", "width", "height", "font", "status", "statusHeight", "menus": [{"title", "commands": [...]}], "widgets": [{"kind",
// "parent", "x", "y", "w", "h", ...}]}, parents before their children, each parent an index into "widgets"
// or -1 for the window's central widget.
QJsonObject windowInventory(const QMainWindow& window);

// The first difference between what two inventories show, for one of a window and one of the plain window
// made from it: the controls, their kinds (a plain picture is a label), places, texts, fonts and colours,
// and the status line. Empty when they show the same.
QString differenceBetween(const QJsonObject& window, const QJsonObject& plain);

// Writes what `window` shows now to `path`. Throws std::runtime_error when the file cannot be written.
void writeWindowInventory(const QMainWindow& window, const QString& path);

} // namespace benchstartup
