/*
 * Wraps one top-level window. A Main form is a QMainWindow with a menu bar, a status line and a
 * fixed-size client inside a scroll area. Any other form is a fixed-size QDialog that is its own
 * client. Sizes arrive in twips, and placeOnScreen fits the window to the screen's free area and
 * keeps a moved window on it, estimating the frame from the outer size until the window is
 * visible. The form filters its window and client, and the whole application once key preview or
 * key commands are used, to raise close, mouse and key signals and to reserve command keys. Menu
 * and MenuCommand objects are children of the QMenu or QAction they wrap, so they live and die
 * with them.
 */
#include "toolkit/controls/Form.h"

#include "toolkit/controls/Control.h"
#include "toolkit/controls/Keys.h"
#include "toolkit/controls/WindowFit.h"
#include "toolkit/units/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

namespace toolkit {


// A child of its action, deleted with it. Click is the action's triggered signal passed straight
// on.
MenuCommand::MenuCommand(QAction* action) : QObject(action), action_(action)
{
    connect(action_, &QAction::triggered, this, &MenuCommand::Click);
}

QString MenuCommand::Caption() const
{
    return action_->text();
}

bool MenuCommand::Enabled() const
{
    return action_->isEnabled();
}

void MenuCommand::setEnabled(bool enabled)
{
    action_->setEnabled(enabled);
}

Menu::Menu(QMenu* menu) : QObject(menu), menu_(menu) {}

MenuCommand* Menu::addCommand(const QString& caption)
{
    return new MenuCommand(menu_->addAction(caption));
}

Menu* Menu::addMenu(const QString& caption)
{
    return new Menu(menu_->addMenu(caption));
}

void Menu::addSeparator()
{
    menu_->addSeparator();
}

// outerWidth and outerHeight include the frame and title bar. They are only used to estimate the
// frame before the window is shown.
Form::Form(Kind kind, float clientWidth, float clientHeight, float outerWidth, float outerHeight)
    : kind_(kind), width_(outerWidth), height_(outerHeight), scaleWidth_(clientWidth), scaleHeight_(clientHeight)
{
    const QSize clientSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    if (kind == Kind::Main) {
        auto* main = new QMainWindow;
        client_ = new QWidget;
        client_->setFixedSize(clientSize);
        scroll_ = new QScrollArea(main);
        scroll_->setFrameShape(QFrame::NoFrame);
        // The Tab key goes from control to control; the view scrolls to the one it reaches.
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setWidget(client_);
        main->setCentralWidget(scroll_);
        menuBar_ = main->menuBar();
        statusBar_ = main->statusBar();
        statusBar_->setSizeGripEnabled(false);
        // One fixed height, taken once its style and font apply, so the window's size does not depend
        // on when the status line is first laid out.
        statusBar_->ensurePolished();
        statusBar_->setFixedHeight(statusBar_->sizeHint().height());
        window_ = main;
    } else {
        auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint);
        dialog->setFixedSize(clientSize);
        client_ = dialog;
        window_ = dialog;
    }
    // Closing only hides the window. The Form owns it and deletes it in its destructor, so a form
    // can be shown again after Unload.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    window_->installEventFilter(this);
}

Form::~Form()
{
    // The application filter exists only if setKeyPreview(true) or addKeyCommand installed it.
    if (keyPreview_ || !commandKeys_.isEmpty()) {
        qApp->removeEventFilter(this);
    }
    // window_ is a QPointer, so a window already destroyed elsewhere gives null here and the
    // delete does nothing.
    delete window_.data();
}

QString Form::Caption() const
{
    return window_->windowTitle();
}

void Form::setCaption(const QString& caption)
{
    window_->setWindowTitle(caption);
}

void Form::setIcon(const QIcon& icon)
{
    window_->setWindowIcon(icon);
}

void Form::setHeight(float twips)
{
    height_ = twips;
}

void Form::Move(float left, float top)
{
    left_ = left;
    top_ = top;
    moved_ = true;
    placeOnScreen();
}

void Form::placeOnScreen()
{
    const QMargins frame = frameAround();
    const QScreen* screen = window_->screen();
    // Without a screen (none is attached) the window keeps its designed size where it was put.
    const QRect available = screen != nullptr ? screen->availableGeometry()
                                              : QRect(QPoint(twipsToPixels(left_), twipsToPixels(top_)),
                                                      designedInside().grownBy(frame));
    if (scroll_ != nullptr) {
        const QSize content = designedInside();
        const int scrollBar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
        const QSize size = fittedSize(content, frame, available, scrollBar);
        // When the fitted size is the designed one, the window stays fixed. Otherwise it becomes
        // resizable, capped at the content plus a scroll bar on each axis, which is the most that
        // scrolling ever needs.
        if (size == content) {
            window_->setFixedSize(content);
        } else {
            // Smaller than designed, and never larger than showing everything needs.
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(content + QSize(scrollBar, scrollBar));
            window_->resize(size);
        }
    }
    // Only a form placed through Move is repositioned, kept inside the available area by its
    // framed size. Others stay where the window system put them.
    if (moved_) {
        const QSize framed = window_->size().grownBy(frame);
        window_->move(keptInside(QPoint(twipsToPixels(left_), twipsToPixels(top_)), framed, available));
    }
}

QSize Form::designedInside() const
{
    if (scroll_ != nullptr) {
        // The client plus the menu bar and status line stacked above and below it. The scroll area
        // has no frame, so its width adds nothing.
        return {client_->width(),
                client_->height() + menuBar_->sizeHint().height() + statusBar_->sizeHint().height()};
    }
    return client_->size();
}

QMargins Form::frameAround() const
{
    // Once shown, the frame is measured exactly as the difference between the outer and inner
    // geometry.
    if (window_->isVisible()) {
        const QRect outer = window_->frameGeometry();
        const QRect inner = window_->geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }
    const QSize inside = designedInside();
    const int across = std::max(0, twipsToPixels(width_) - inside.width());
    const int down = std::max(0, twipsToPixels(height_) - inside.height());
    // Borders of the same width on every side; the rest of the height is the title bar.
    const int border = across / 2;
    // Example: outer 816 px wide and inside 800 px gives 16 px across, so borders of 8. Outer 39
    // px taller than inside gives a top of 31 and a bottom of 8. When the extra height is less
    // than a border, the bottom takes all of it and the top gets 0.
    return {border, std::max(0, down - border), border, std::min(border, down)};
}

MenuCommand* Form::addMenuCommand(const QString& caption)
{
    // Only a Main form sets menuBar_, so menu calls belong to Main forms.
    return new MenuCommand(menuBar_->addAction(caption));
}

MenuCommand* Form::addKeyCommand(const QList<QKeySequence>& keys)
{
    auto* action = new QAction(window_);
    action->setShortcuts(keys);
    // The keys work wherever the focus is inside this window, but not in other windows.
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);
    // The window sees the keys before its controls do, to keep them for the command.
    commandKeys_.append(keys);
    qApp->installEventFilter(this);
    return new MenuCommand(action);
}

QString Form::StatusText() const
{
    // A dialog has no status line: it reads as empty and ignores setting.
    return statusBar_ != nullptr ? statusBar_->currentMessage() : QString();
}

void Form::setStatusText(const QString& text)
{
    if (statusBar_ != nullptr) {
        statusBar_->showMessage(text);
    }
}

Menu* Form::addMenu(const QString& caption)
{
    return new Menu(menuBar_->addMenu(caption));
}

void Form::setTabOrder(const std::vector<Control*>& order)
{
    const Control* previous = nullptr;
    // Links each control to the next in the list. A list of fewer than two changes nothing.
    for (Control* control : order) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous->widget(), control->widget());
        }
        previous = control;
    }
}

void Form::setKeyPreview(bool preview)
{
    if (preview == keyPreview_) {
        return;
    }
    keyPreview_ = preview;
    if (preview) {
        qApp->installEventFilter(this);
    } else if (commandKeys_.isEmpty()) {
        qApp->removeEventFilter(this);
    }
}

void Form::loadOnce()
{
    // Load is raised once per showing cycle. ShowModal clears the flag, so the next showing raises
    // Load again.
    if (!loaded_) {
        loaded_ = true;
        Q_EMIT Load();
    }
}

void Form::Show()
{
    loadOnce();
    // A window already open keeps its current size and place.
    if (!window_->isVisible()) {
        placeOnScreen();
    }
    window_->show();
    window_->activateWindow();
    Q_EMIT Activate();
}

void Form::ShowModal(Form& owner)
{
    loadOnce();
    if (auto* dialog = qobject_cast<QDialog*>(window_.data())) {
        // Made a child of the owner's window for the time it is modal. It is unparented afterwards
        // so that deleting the owner does not delete this dialog.
        dialog->setParent(owner.window(), dialog->windowFlags());
        dialog->exec();
        dialog->setParent(nullptr, dialog->windowFlags());
    }
    // Runs even when the form is not a dialog and nothing was shown. The owner is told it is
    // active again because the modal loop has ended.
    loaded_ = false;
    Q_EMIT owner.Activate();
}

void Form::Unload()
{
    // Goes through the Close filter below, so a QueryUnload handler can refuse.
    window_->close();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Close) {
        // Handlers set the flag to true to refuse. Ignoring and consuming the event keeps the
        // window open.
        bool cancel = false;
        Q_EMIT QueryUnload(cancel);
        if (cancel) {
            event->ignore();
            return true;
        }
    }
    // Client mouse tracking is on, so moves arrive without a button held. Positions are converted
    // without any zoom.
    if (watched == client_ && event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Q_EMIT MouseMove(buttonMask(mouse->buttons()), shiftMask(mouse->modifiers()),
                         pixelsToTwips(mouse->position().x()), pixelsToTwips(mouse->position().y()));
    }
    // A key press is first delivered to the focus widget (or to the window when nothing has the
    // focus); looking at that first delivery only sees each press once.
    if (keyPreview_ && event->type() == QEvent::KeyPress) {
        auto* receiver = qobject_cast<QWidget*>(watched);
        QWidget* first = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.data();
        // The application filter sees every event in every window, including key presses passed on
        // to parents. Only the first receiver inside this window counts.
        if (receiver != nullptr && receiver == first && receiver->window() == window_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            Q_EMIT KeyDown(keyCode(*key), shiftMask(key->modifiers()));
        }
    }
    // A control that would use a command's keys itself (a text box's own undo) asks first with a
    // shortcut override; left unanswered, the keys go to the command.
    if (event->type() == QEvent::ShortcutOverride && isCommandKey(watched, *static_cast<QKeyEvent*>(event))) {
        // Leaving the override unaccepted tells the widget not to take the keys, so the window's
        // shortcut fires instead.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool Form::isCommandKey(QObject* receiver, const QKeyEvent& key) const
{
    const auto* widget = qobject_cast<QWidget*>(receiver);
    // The pressed key combination is compared as a one-key sequence against every sequence given
    // to addKeyCommand, and only for widgets inside this window.
    return widget != nullptr && widget->window() == window_ && commandKeys_.contains(QKeySequence(key.keyCombination()));
}

} // namespace toolkit
