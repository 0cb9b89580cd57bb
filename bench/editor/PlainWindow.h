#pragma once

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QMainWindow;
class QWidget;

namespace benchstartup {

// The window a window's inventory describes (WindowInventory.h), made directly of plain Qt widgets, as a
// plain Qt program would make it: the floor of what showing such a window costs.
class PlainWindow {
public:
    // What one control of an inventory shows, read from it once.
    struct ControlShown {
        QString kind;
        int parent = -1; // an index into the controls, or -1 for the window's central widget
        bool editable = false; // a combo box's
        bool vertical = false; // a scroll bar's
        QRect place;
        std::optional<QFont> font;
        std::optional<QColor> back;
        std::optional<QColor> fore;
        bool filled = false;
        QString text;
        Qt::Alignment alignment;
        bool checked = false;
        int maximum = 0;
        QSize picture;
        QStringList items;
    };
    // What an inventory's window shows.
    struct Shown {
        std::vector<ControlShown> controls;
        QString status;
    };
    static Shown shownIn(const QJsonObject& inventory);

    // Makes the window, not yet shown.
    explicit PlainWindow(const QJsonObject& inventory);
    // Reads the inventory from `path`. Throws std::runtime_error when it cannot be read.
    static QJsonObject readInventory(const QString& path);
    ~PlainWindow();
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    QMainWindow& window() { return *window_; }
    // Shows what another inventory of the same controls shows: each control's place, text, state, font and
    // colours where they differ from what it shows now. Throws std::runtime_error when the inventory does not
    // list the same controls.
    void show(const Shown& shown);

private:
    std::unique_ptr<QMainWindow> window_;
    std::vector<QWidget*> widgets_;
    std::vector<QString> kinds_;
};

} // namespace benchstartup
