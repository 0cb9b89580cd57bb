/*
 * Builds, out of stock Qt widgets, the window a JSON inventory describes, and can later bring it
 * to what another inventory of the same controls shows. The constructor sets the font, title,
 * menus and status bar height. shownIn turns the widget list into ControlShown records, and the
 * constructor makes one widget per record in list order. It then calls show, which applies place,
 * text, state, font and colours through showControl. widgets_ and kinds_ run parallel to the
 * inventory's controls, and show matches each record to its widget by that index and kind. Every
 * widget is owned through Qt parenting under the QMainWindow.
 */
#include "bench/editor/PlainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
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

void addCommands(QMenu& menu, const QJsonArray& commands)
{
    for (const QJsonValue& command : commands) {
        if (command.isObject()) {
            // An object entry is a submenu with its own title and commands, so menus nest to any
            // depth.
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
    // The result of fromString is ignored, so a description it rejects is not reported.
    font.fromString(description);
    return font;
}

// The standard Qt widget of the control's kind under `parent`, with what cannot change once it is made.
QWidget* makeWidget(const PlainWindow::ControlShown& control, QWidget* parent)
{
    const QString& kind = control.kind;
    // Kinds are matched exactly. Any other kind, empty included, becomes a plain QWidget, which
    // show still accepts because kinds_ stores the same string.
    if (kind == QLatin1String("combo")) {
        auto* combo = new QComboBox(parent);
        // showControl never sets editable again, so a later inventory cannot change it. The same
        // holds for a scroll bar's orientation.
        combo->setEditable(control.editable);
        return combo;
    }
    if (kind == QLatin1String("edit")) {
        return new QLineEdit(parent);
    }
    if (kind == QLatin1String("lines")) {
        return new QPlainTextEdit(parent);
    }
    if (kind == QLatin1String("option")) {
        return new QRadioButton(parent);
    }
    if (kind == QLatin1String("check")) {
        return new QCheckBox(parent);
    }
    if (kind == QLatin1String("button")) {
        return new QPushButton(parent);
    }
    if (kind == QLatin1String("scrollbar")) {
        return new QScrollBar(control.vertical ? Qt::Vertical : Qt::Horizontal, parent);
    }
    if (kind == QLatin1String("label") || kind == QLatin1String("picture")) {
        return new QLabel(parent);
    }
    if (kind == QLatin1String("box")) {
        return new QGroupBox(parent);
    }
    if (kind == QLatin1String("scroll")) {
        auto* scroll = new QScrollArea(parent);
        // Without a frame the scrolled content fills the whole place given to the area.
        scroll->setFrameShape(QFrame::NoFrame);
        return scroll;
    }
    return new QWidget(parent);
}

template <typename Value, typename Widget, typename Getter, typename Setter>
void setIfDifferent(Widget* widget, const Value& value, Getter get, Setter set)
{
    // Calling the setter only on a difference leaves widgets untouched when show applies values
    // they already hold.
    if ((widget->*get)() != value) {
        (widget->*set)(value);
    }
}

// Shows what the control shows in the widget of its kind, changing only what differs.
void showControl(QWidget* widget, const PlainWindow::ControlShown& control)
{
    if (widget->geometry() != control.place) {
        widget->setGeometry(control.place);
    }
    if (control.font) {
        setIfDifferent(widget, *control.font, &QWidget::font, &QWidget::setFont);
    }
    // fore is dereferenced whenever back is set. shownIn fills both together, so fore has a value
    // whenever back has one.
    if (control.back && (widget->palette().color(widget->backgroundRole()) != *control.back
                         || widget->palette().color(widget->foregroundRole()) != *control.fore)) {
        QPalette palette = widget->palette();
        palette.setColor(widget->backgroundRole(), *control.back);
        palette.setColor(widget->foregroundRole(), *control.fore);
        widget->setPalette(palette);
    }
    setIfDifferent(widget, control.filled, &QWidget::autoFillBackground, &QWidget::setAutoFillBackground);
    // QRadioButton, QCheckBox and QPushButton all take the QAbstractButton branch. A scroll area
    // or a plain QWidget matches no branch and gets only place, font, colours and fill.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The items are compared by count only, so a list of the same length with other texts is
        // left as it was.
        if (combo->count() != control.items.size()) {
            combo->clear();
            combo->addItems(control.items);
        }
        setIfDifferent(combo, control.text, &QComboBox::currentText, &QComboBox::setCurrentText);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        setIfDifferent(edit, control.text, &QLineEdit::text, &QLineEdit::setText);
        setIfDifferent(edit, control.alignment, &QLineEdit::alignment, &QLineEdit::setAlignment);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        setIfDifferent(lines, control.text, &QPlainTextEdit::toPlainText, &QPlainTextEdit::setPlainText);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        setIfDifferent(button, control.text, &QAbstractButton::text, &QAbstractButton::setText);
        setIfDifferent(button, control.checked, &QAbstractButton::isChecked, &QAbstractButton::setChecked);
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        setIfDifferent(bar, control.maximum, &QScrollBar::maximum, &QScrollBar::setMaximum);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        setIfDifferent(box, control.text, &QGroupBox::title, &QGroupBox::setTitle);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (control.kind == QLatin1String("picture")) {
            // Only the size is compared; the pixmap is a light-grey fill. A 0x0 picture matches a
            // label without a pixmap and is never set.
            if (label->pixmap().size() != control.picture) {
                // A picture of the size the window's is, as a plain program shows a picture made for its window.
                QPixmap picture(control.picture);
                picture.fill(Qt::lightGray);
                label->setPixmap(picture);
            }
        } else {
            // Only "label" controls take text and alignment; a "picture" control ignores both.
            setIfDifferent(label, control.text, &QLabel::text, &QLabel::setText);
            setIfDifferent(label, control.alignment, &QLabel::alignment, &QLabel::setAlignment);
        }
    }
}

} // namespace

QJsonObject PlainWindow::readInventory(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the window's inventory " + path.toStdString());
    }
    // fromJson errors are not reported. Invalid JSON or a top level that is not an object gives an
    // empty object, and so a window with no controls.
    return QJsonDocument::fromJson(file.readAll()).object();
}

PlainWindow::PlainWindow(const QJsonObject& inventory) : window_(std::make_unique<QMainWindow>())
{
    window_->setFont(fontNamed(inventory[QLatin1String("font")].toString()));
    window_->setWindowTitle(inventory[QLatin1String("title")].toString());
    // A menu without commands becomes a bare action on the menu bar; one with commands becomes a
    // drop-down filled by addCommands.
    for (const QJsonValue& menu : inventory[QLatin1String("menus")].toArray()) {
        const QJsonArray commands = menu[QLatin1String("commands")].toArray();
        if (commands.isEmpty()) {
            window_->menuBar()->addAction(menu[QLatin1String("title")].toString());
        } else {
            addCommands(*window_->menuBar()->addMenu(menu[QLatin1String("title")].toString()), commands);
        }
    }
    // A missing statusHeight reads as 0.
    window_->statusBar()->setFixedHeight(inventory[QLatin1String("statusHeight")].toInt());
    const Shown shown = shownIn(inventory);
    for (const ControlShown& control : shown.controls) {
        // A parent must come earlier in the list, or at() throws std::out_of_range. A missing
        // "parent" reads as 0 in shownIn, not -1, so a top-level control must give -1 explicitly.
        QWidget* container = control.parent >= 0 ? widgets_.at(static_cast<std::size_t>(control.parent)) : nullptr;
        auto* scroll = qobject_cast<QScrollArea*>(container);
        // A child of a scroll area is made without a parent and handed to setWidget, which takes
        // it into the area. Children of other controls are parented directly.
        QWidget* widget = makeWidget(control, scroll != nullptr ? nullptr : container);
        if (scroll != nullptr) {
            scroll->setWidget(widget);
        } else if (container == nullptr) {
            window_->setCentralWidget(widget);
        }
        widgets_.push_back(widget);
        kinds_.push_back(control.kind);
    }
    // The first state is applied by the same code that later updates it, so every value that
    // differs from a fresh widget's default is set here.
    show(shown);
    window_->resize(inventory[QLatin1String("width")].toInt(), inventory[QLatin1String("height")].toInt());
}

PlainWindow::~PlainWindow() = default;

PlainWindow::Shown PlainWindow::shownIn(const QJsonObject& inventory)
{
    Shown shown;
    for (const QJsonValue& value : inventory[QLatin1String("widgets")].toArray()) {
        const QJsonObject entry = value.toObject();
        ControlShown control;
        control.kind = entry[QLatin1String("kind")].toString();
        // toInt gives 0 for a missing key.
        control.parent = entry[QLatin1String("parent")].toInt();
        control.editable = entry[QLatin1String("editable")].toBool();
        control.vertical = entry[QLatin1String("vertical")].toBool();
        control.place = QRect(entry[QLatin1String("x")].toInt(), entry[QLatin1String("y")].toInt(),
                              entry[QLatin1String("w")].toInt(), entry[QLatin1String("h")].toInt());
        if (entry.contains(QLatin1String("font"))) {
            control.font = fontNamed(entry[QLatin1String("font")].toString());
        }
        if (entry.contains(QLatin1String("back"))) {
            // QColor parses names such as "#rrggbb"; a name it cannot parse gives an invalid
            // colour. "fore" is read only when "back" is present.
            control.back = QColor(entry[QLatin1String("back")].toString());
            control.fore = QColor(entry[QLatin1String("fore")].toString());
        }
        control.filled = entry[QLatin1String("filled")].toBool();
        control.text = entry[QLatin1String("text")].toString();
        // align is the integer of Qt::Alignment flags: 130 (0x82) is AlignRight | AlignVCenter.
        control.alignment = static_cast<Qt::Alignment>(entry[QLatin1String("align")].toInt());
        control.checked = entry[QLatin1String("checked")].toBool();
        control.maximum = entry[QLatin1String("maximum")].toInt();
        control.picture = QSize(entry[QLatin1String("pictureW")].toInt(), entry[QLatin1String("pictureH")].toInt());
        for (const QJsonValue& item : entry[QLatin1String("items")].toArray()) {
            control.items.append(item.toString());
        }
        shown.controls.push_back(control);
    }
    shown.status = inventory[QLatin1String("status")].toString();
    return shown;
}

void PlainWindow::show(const Shown& shown)
{
    // The count is checked before the kinds. Both checks throw the same message and leave every
    // widget unchanged.
    if (shown.controls.size() != widgets_.size()) {
        throw std::runtime_error("the inventory does not list the plain window's controls");
    }
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (shown.controls[i].kind != kinds_[i]) {
            throw std::runtime_error("the inventory does not list the plain window's controls");
        }
        showControl(widgets_[i], shown.controls[i]);
    }
    // The status message is replaced only when it differs.
    if (window_->statusBar()->currentMessage() != shown.status) {
        window_->statusBar()->showMessage(shown.status);
    }
}

} // namespace benchstartup
