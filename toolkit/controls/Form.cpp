#include "toolkit/controls/Form.h"

#include "toolkit/controls/Control.h"
#include "toolkit/controls/Keys.h"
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

namespace toolkit {


MenuCommand::MenuCommand(QAction* action) : QObject(action), action_(action)
{
    connect(action_, &QAction::triggered, this, &MenuCommand::Click);
}

QString MenuCommand::Caption() const
{
    return action_->text();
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

Form::Form(Kind kind, float clientWidth, float clientHeight, float outerWidth, float outerHeight)
    : kind_(kind), width_(outerWidth), height_(outerHeight)
{
    const QSize clientSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    if (kind == Kind::Main) {
        auto* main = new QMainWindow;
        client_ = new QWidget(main);
        client_->setFixedSize(clientSize);
        main->setCentralWidget(client_);
        menuBar_ = main->menuBar();
        window_ = main;
    } else {
        auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint);
        dialog->setFixedSize(clientSize);
        client_ = dialog;
        window_ = dialog;
    }
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
}

Form::~Form()
{
    if (keyPreview_) {
        qApp->removeEventFilter(this);
    }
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
    applyPosition();
}

void Form::applyPosition()
{
    window_->move(twipsToPixels(left_), twipsToPixels(top_));
}

MenuCommand* Form::addMenuCommand(const QString& caption)
{
    return new MenuCommand(menuBar_->addAction(caption));
}

Menu* Form::addMenu(const QString& caption)
{
    return new Menu(menuBar_->addMenu(caption));
}

void Form::setTabOrder(const std::vector<Control*>& order)
{
    const Control* previous = nullptr;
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
    } else {
        qApp->removeEventFilter(this);
    }
}

void Form::loadOnce()
{
    if (!loaded_) {
        loaded_ = true;
        Q_EMIT Load();
    }
}

void Form::Show()
{
    loadOnce();
    window_->show();
    window_->activateWindow();
    Q_EMIT Activate();
}

void Form::ShowModal(Form& owner)
{
    loadOnce();
    if (auto* dialog = qobject_cast<QDialog*>(window_.data())) {
        dialog->setParent(owner.window(), dialog->windowFlags());
        dialog->exec();
        dialog->setParent(nullptr, dialog->windowFlags());
    }
    loaded_ = false;
    Q_EMIT owner.Activate();
}

void Form::Unload()
{
    window_->close();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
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
        if (receiver != nullptr && receiver == first && receiver->window() == window_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            Q_EMIT KeyDown(keyCode(*key), shiftMask(key->modifiers()));
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
