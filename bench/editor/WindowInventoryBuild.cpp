/*
 * Rebuilds a QMainWindow of standard Qt widgets from an inventory written by writeWindowInventory,
 * with the same title, font, menus, status message and controls at their recorded places.
 * windowFromInventory reads the entries in order and keeps each widget it makes in a vector
 * indexed like "widgets", so a child finds its already built parent by index. makeWidget turns one
 * entry into a widget of its kind, and the caller then applies the settings common to every kind.
 */
#include "bench/editor/WindowInventory.h"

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
#include <vector>

namespace benchstartup {

namespace {

// Mirrors commandsOf: an object is a submenu filled recursively, an empty string is a separator,
// and any other string is a command.
void addCommands(QMenu& menu, const QJsonArray& commands)
{
    for (const QJsonValue& command : commands) {
        if (command.isObject()) {
            addCommands(*menu.addMenu(command[QLatin1String("title")].toString()),
                        command[QLatin1String("commands")].toArray());
        } else if (command.toString().isEmpty()) {
            menu.addSeparator();
        } else {
            menu.addAction(command.toString());
        }
    }
}

QFont fontNamed(const QString& description)
{
    QFont font;
    font.fromString(description);
    return font;
}

// The standard Qt widget an entry describes, with its kind's own settings, under `parent`.
QWidget* makeWidget(const QJsonObject& entry, QWidget* parent)
{
    const QString kind = entry[QLatin1String("kind")].toString();
    const QString text = entry[QLatin1String("text")].toString();
    // A missing "align" reads as 0, that is, no alignment flags.
    const auto alignment = static_cast<Qt::Alignment>(entry[QLatin1String("align")].toInt());
    if (kind == QLatin1String("combo")) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(entry[QLatin1String("editable")].toBool());
        for (const QJsonValue& item : entry[QLatin1String("items")].toArray()) {
            combo->addItem(item.toString());
        }
        combo->setCurrentText(text);
        return combo;
    }
    if (kind == QLatin1String("edit")) {
        auto* edit = new QLineEdit(text, parent);
        edit->setAlignment(alignment);
        return edit;
    }
    if (kind == QLatin1String("lines")) {
        return new QPlainTextEdit(text, parent);
    }
    if (kind == QLatin1String("button") || kind == QLatin1String("option") || kind == QLatin1String("check")) {
        QAbstractButton* button = nullptr;
        if (kind == QLatin1String("option")) {
            button = new QRadioButton(parent);
        } else if (kind == QLatin1String("check")) {
            button = new QCheckBox(parent);
        } else {
            button = new QPushButton(parent);
        }
        button->setText(text);
        // A push button that is not checkable ignores setChecked; radio and check buttons are
        // checkable by default.
        button->setChecked(entry[QLatin1String("checked")].toBool());
        return button;
    }
    if (kind == QLatin1String("scrollbar")) {
        auto* bar = new QScrollBar(entry[QLatin1String("vertical")].toBool() ? Qt::Vertical : Qt::Horizontal, parent);
        bar->setMaximum(entry[QLatin1String("maximum")].toInt());
        return bar;
    }
    if (kind == QLatin1String("label")) {
        auto* label = new QLabel(text, parent);
        label->setAlignment(alignment);
        return label;
    }
    if (kind == QLatin1String("picture")) {
        // A picture of the size the window's is, as a plain program shows a picture made for its window.
        QPixmap picture(entry[QLatin1String("pictureW")].toInt(), entry[QLatin1String("pictureH")].toInt());
        // The inventory keeps only the picture's size, so its pixels are one flat grey.
        picture.fill(Qt::lightGray);
        auto* label = new QLabel(parent);
        label->setPixmap(picture);
        return label;
    }
    if (kind == QLatin1String("box")) {
        return new QGroupBox(text, parent);
    }
    if (kind == QLatin1String("scroll")) {
        auto* scroll = new QScrollArea(parent);
        scroll->setFrameShape(QFrame::NoFrame);
        return scroll;
    }
    // Every other kind, "plain" included, is a bare container.
    return new QWidget(parent);
}

} // namespace

std::unique_ptr<QMainWindow> windowFromInventory(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the window's inventory " + path.toStdString());
    }
    // Unparsable JSON is not reported. It gives an empty object, and so a window with no menus, no
    // status message and no central widget.
    const QJsonObject description = QJsonDocument::fromJson(file.readAll()).object();
    auto window = std::make_unique<QMainWindow>();
    window->setFont(fontNamed(description[QLatin1String("font")].toString()));
    window->setWindowTitle(description[QLatin1String("title")].toString());
    for (const QJsonValue& menu : description[QLatin1String("menus")].toArray()) {
        const QJsonArray commands = menu[QLatin1String("commands")].toArray();
        // A top-level title with no commands comes back as a bare menu-bar action, as
        // windowInventory records such an action.
        if (commands.isEmpty()) {
            window->menuBar()->addAction(menu[QLatin1String("title")].toString());
        } else {
            addCommands(*window->menuBar()->addMenu(menu[QLatin1String("title")].toString()), commands);
        }
    }
    window->statusBar()->showMessage(description[QLatin1String("status")].toString());
    std::vector<QWidget*> made;
    for (const QJsonValue& value : description[QLatin1String("widgets")].toArray()) {
        const QJsonObject entry = value.toObject();
        const int parent = entry[QLatin1String("parent")].toInt();
        // Parents come before their children in the array, so made.at finds the parent already
        // built; an index past the end makes at() throw std::out_of_range.
        QWidget* container = parent >= 0 ? made.at(static_cast<std::size_t>(parent)) : nullptr;
        auto* scroll = qobject_cast<QScrollArea*>(container);
        // A widget in a scroll area is made without a parent and handed over with setWidget, which
        // places it in the area's viewport. Other widgets become children of their container
        // through the constructor.
        QWidget* widget = makeWidget(entry, scroll != nullptr ? nullptr : container);
        widget->setGeometry(entry[QLatin1String("x")].toInt(), entry[QLatin1String("y")].toInt(),
                            entry[QLatin1String("w")].toInt(), entry[QLatin1String("h")].toInt());
        if (entry.contains(QLatin1String("font"))) {
            widget->setFont(fontNamed(entry[QLatin1String("font")].toString()));
        }
        // "back" and "fore" are written together, so "back" alone decides whether both colours are
        // set.
        if (entry.contains(QLatin1String("back"))) {
            QPalette palette = widget->palette();
            palette.setColor(widget->backgroundRole(), QColor(entry[QLatin1String("back")].toString()));
            palette.setColor(widget->foregroundRole(), QColor(entry[QLatin1String("fore")].toString()));
            widget->setPalette(palette);
        }
        widget->setAutoFillBackground(entry[QLatin1String("filled")].toBool());
        if (scroll != nullptr) {
            scroll->setWidget(widget);
        } else if (container == nullptr) {
            window->setCentralWidget(widget);
        }
        made.push_back(widget);
    }
    // The window is given its recorded outer size only after all its widgets exist.
    window->resize(description[QLatin1String("width")].toInt(), description[QLatin1String("height")].toInt());
    return window;
}

} // namespace benchstartup
