/*
 * Walks a QMainWindow and records as JSON what a user sees of it: the menus, the status line, and
 * each visible control under the central widget. For each control it keeps the place and size, any
 * font or colours set on the widget itself, and the settings of the standard widget kind it
 * matches. Inventory::add goes depth first and appends each entry before its children, so a
 * child's "parent" is always an earlier index. differenceBetween compares two such inventories,
 * and writeWindowInventory saves one as compact JSON for windowFromInventory to read back.
 */
#include "bench/editor/WindowInventory.h"

#include "toolkit/controls/PictureView.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <stdexcept>

namespace benchstartup {

namespace {

// Submenus nest as objects with their own title and commands, and separators become empty strings.
// addCommands reads any empty string back as a separator, so an action with empty text also
// returns as one.
QJsonArray commandsOf(const QMenu& menu)
{
    QJsonArray commands;
    for (const QAction* action : menu.actions()) {
        if (action->menu() != nullptr) {
            commands.append(QJsonObject{{"title", action->text()}, {"commands", commandsOf(*action->menu())}});
        } else {
            commands.append(action->isSeparator() ? QString() : action->text());
        }
    }
    return commands;
}

class Inventory {
public:
    explicit Inventory(const QMainWindow& window) : window_(window) {}

    // Adds `widget` and what it shows inside, under the entry `parent`.
    void add(const QWidget& widget, int parent)
    {
        // isVisibleTo is also false when any ancestor up to the window is hidden, so a hidden
        // container drops its whole subtree.
        if (!widget.isVisibleTo(&window_)) {
            return;
        }
        QJsonObject entry{{"parent", parent},
                          {"x", widget.x()},
                          {"y", widget.y()},
                          {"w", widget.width()},
                          {"h", widget.height()}};
        // Only a font or palette set on this widget is recorded, not an inherited one; the builder
        // sets each only when its key is present.
        if (widget.testAttribute(Qt::WA_SetFont)) {
            entry["font"] = widget.font().toString();
        }
        if (widget.testAttribute(Qt::WA_SetPalette)) {
            // HexArgb keeps alpha as #AARRGGBB; "back" and "fore" are always written together.
            entry["back"] = widget.palette().color(widget.backgroundRole()).name(QColor::HexArgb);
            entry["fore"] = widget.palette().color(widget.foregroundRole()).name(QColor::HexArgb);
        }
        entry["filled"] = widget.autoFillBackground();
        const bool opensInside = describe(widget, entry);
        widgets_.append(entry);
        // The index is taken after appending, so the children added below point at this entry and
        // parents stay ahead of their children.
        const int index = static_cast<int>(widgets_.size()) - 1;
        // A scroll area's own children are its viewport and scroll bars. Only the scrolled widget
        // is recorded, directly under the area's entry, and this branch runs before opensInside is
        // looked at.
        if (const auto* scroll = qobject_cast<const QScrollArea*>(&widget); scroll != nullptr) {
            if (scroll->widget() != nullptr) {
                add(*scroll->widget(), index);
            }
        } else if (opensInside) {
            for (const QObject* child : widget.children()) {
                if (const auto* inner = qobject_cast<const QWidget*>(child); inner != nullptr && !inner->isWindow()) {
                    add(*inner, index);
                }
            }
        }
    }

    QJsonArray widgets() const { return widgets_; }

private:
    // Sets the entry's kind and the kind's own settings; says whether the widget's children are controls
    // of their own rather than parts of a standard widget.
    static bool describe(const QWidget& widget, QJsonObject& entry)
    {
        // The first matching cast wins. A QRadioButton or QCheckBox is caught by the
        // QAbstractButton test and told apart inside it. Standard widgets return false, so their
        // internal children, such as an editable combo's line edit, are not recorded as controls.
        if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
            QJsonArray items;
            for (int i = 0; i < combo->count(); ++i) {
                items.append(combo->itemText(i));
            }
            entry["kind"] = "combo";
            entry["editable"] = combo->isEditable();
            entry["items"] = items;
            entry["text"] = combo->currentText();
            return false;
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
            entry["kind"] = "edit";
            entry["text"] = edit->text();
            entry["align"] = static_cast<int>(edit->alignment());
            return false;
        }
        if (const auto* lines = qobject_cast<const QPlainTextEdit*>(&widget)) {
            entry["kind"] = "lines";
            entry["text"] = lines->toPlainText();
            return false;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            entry["kind"] = qobject_cast<const QRadioButton*>(&widget) != nullptr ? "option"
                            : qobject_cast<const QCheckBox*>(&widget) != nullptr  ? "check"
                                                                                    : "button";
            entry["text"] = button->text();
            entry["checked"] = button->isChecked();
            return false;
        }
        if (const auto* bar = qobject_cast<const QScrollBar*>(&widget)) {
            entry["kind"] = "scrollbar";
            entry["vertical"] = bar->orientation() == Qt::Vertical;
            entry["maximum"] = bar->maximum();
            return false;
        }
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            entry["kind"] = "label";
            entry["text"] = label->text();
            entry["align"] = static_cast<int>(label->alignment());
            return false;
        }
        if (const auto* picture = qobject_cast<const toolkit::PictureView*>(&widget)) {
            entry["kind"] = picture->pixmap() != nullptr ? "picture" : "plain";
            if (picture->pixmap() != nullptr) {
                entry["pictureW"] = picture->pixmap()->width();
                entry["pictureH"] = picture->pixmap()->height();
            }
            return false;
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
            entry["kind"] = "box";
            entry["text"] = box->title();
            return true;
        }
        entry["kind"] = qobject_cast<const QScrollArea*>(&widget) != nullptr ? "scroll" : "plain";
        return true;
    }

    const QMainWindow& window_;
    QJsonArray widgets_;
};

} // namespace

// The central widget must exist: it is dereferenced and becomes the root entry, with parent -1. A
// menu-bar action without a menu gets an empty command list.
QJsonObject windowInventory(const QMainWindow& window)
{
    QJsonArray menus;
    for (const QAction* action : window.menuBar()->actions()) {
        menus.append(QJsonObject{{"title", action->text()},
                                 {"commands", action->menu() != nullptr ? commandsOf(*action->menu()) : QJsonArray()}});
    }
    Inventory inventory(window);
    inventory.add(*window.centralWidget(), -1);
    return QJsonObject{{"title", window.windowTitle()},
                       {"width", window.width()},
                       {"height", window.height()},
                       {"font", window.font().toString()},
                       {"status", window.statusBar()->currentMessage()},
                       {"statusHeight", window.statusBar()->height()},
                       {"menus", menus},
                       {"widgets", inventory.widgets()}};
}

QString differenceBetween(const QJsonObject& window, const QJsonObject& plain)
{
    // Only the status line and the controls are compared, not the title, size, window font or
    // menus. The checks go status, then control count, then each control by index, so only the
    // first difference is reported.
    if (window["status"] != plain["status"] || window["statusHeight"] != plain["statusHeight"]) {
        return QStringLiteral("the status line");
    }
    const QJsonArray windowControls = window["widgets"].toArray();
    const QJsonArray plainControls = plain["widgets"].toArray();
    if (windowControls.size() != plainControls.size()) {
        return QStringLiteral("%1 controls against %2").arg(windowControls.size()).arg(plainControls.size());
    }
    for (qsizetype i = 0; i < windowControls.size(); ++i) {
        QJsonObject control = windowControls[i].toObject();
        // The builder shows a picture as a QLabel holding a pixmap, so the plain inventory records
        // it as a label. The window's entry is renamed and its sizes are dropped to match.
        if (control["kind"] == QLatin1String("picture")) {
            control["kind"] = QStringLiteral("label");
            control.remove(QStringLiteral("pictureW"));
            control.remove(QStringLiteral("pictureH"));
        }
        const QJsonObject plainControl = plainControls[i].toObject();
        // Only keys in the window's entry are checked, so an extra key such as the rebuilt label's
        // "align" is ignored. A key missing from the plain entry reads as undefined and differs.
        // For example, label texts "A" against "B" at index 3 give: control 3 (label): text ["A"]
        // against ["B"].
        for (auto setting = control.constBegin(); setting != control.constEnd(); ++setting) {
            if (plainControl[setting.key()] != setting.value()) {
                return QStringLiteral("control %1 (%2): %3 %4 against %5")
                    .arg(i)
                    .arg(control["kind"].toString(), setting.key(),
                         QString::fromUtf8(QJsonDocument(QJsonArray{setting.value()}).toJson(QJsonDocument::Compact)),
                         QString::fromUtf8(
                             QJsonDocument(QJsonArray{plainControl[setting.key()]}).toJson(QJsonDocument::Compact)));
            }
        }
    }
    return {};
}

void writeWindowInventory(const QMainWindow& window, const QString& path)
{
    // Truncate replaces any earlier inventory at the path; a failed open, or a write returning -1,
    // throws.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(QJsonDocument(windowInventory(window)).toJson(QJsonDocument::Compact)) < 0) {
        throw std::runtime_error("cannot write the window's inventory to " + path.toStdString());
    }
}

} // namespace benchstartup
