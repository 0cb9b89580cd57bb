#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QAction;
class QIcon;
class QKeyEvent;
class QMargins;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class QWidget;

namespace toolkit {

class Control;

// A menu command on a window's menu bar.
class MenuCommand : public QObject {
    Q_OBJECT
public:
    explicit MenuCommand(QAction* action);
    QString Caption() const;
    bool Enabled() const;
    void setEnabled(bool enabled);

Q_SIGNALS:
    void Click();

private:
    QAction* action_;
};

// A drop-down menu on a window's menu bar, or a menu inside another.
class Menu : public QObject {
    Q_OBJECT
public:
    explicit Menu(QMenu* menu);
    QMenu* menu() const { return menu_; }

    MenuCommand* addCommand(const QString& caption);
    Menu* addMenu(const QString& caption);
    void addSeparator();

private:
    QMenu* menu_;
};

// A top-level window whose controls are placed in twips in its client area. It keeps its outer
// size and position in twips as set. Load runs once before the window is first shown; Activate
// runs when it is shown and again whenever a modal window it opened closes.
//
// On screen the window always opens inside the screen's available area. A main window that does
// not fit there takes the room there is and its client area scrolls, every control keeping its
// place in twips; where it fits, it has exactly its designed size and no scroll bars.
class Form : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        Main,  // a main window with a menu bar; closing it ends the program
        Dialog // a fixed dialog window, shown modally
    };
    // The client area's size and the designed outer size, all in twips.
    Form(Kind kind, float clientWidth, float clientHeight, float outerWidth, float outerHeight);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The widget the window's own controls are created in.
    QWidget* client() const { return client_; }
    // The scrolling view over a main window's client area; none for a dialog window.
    QScrollArea* scrollArea() const { return scroll_; }
    QWidget* window() const { return window_; }

    QString Caption() const;
    void setCaption(const QString& caption);
    void setIcon(const QIcon& icon);

    // The client area's size in twips, as designed.
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setHeight(float twips);
    void Move(float left, float top);

    MenuCommand* addMenuCommand(const QString& caption);
    Menu* addMenu(const QString& caption);
    // A command without a menu entry that its keys run from anywhere in the window, before the
    // focused control's own use of the same keys (Ctrl+Z in a text box).
    MenuCommand* addKeyCommand(const QList<QKeySequence>& keys);
    // The one-line status under a main window's client area: what the last operation did.
    QString StatusText() const;
    void setStatusText(const QString& text);
    // The order the Tab key visits the controls in.
    void setTabOrder(const std::vector<Control*>& order);
    // The window sees every key press before its controls do.
    void setKeyPreview(bool preview);

    // Shows the window; runs Load first the first time.
    void Show();
    // Shows the window modally over owner and returns when it is closed; the owner is then
    // activated again.
    void ShowModal(Form& owner);
    // Closes the window.
    void Unload();
    bool isLoaded() const { return loaded_; }

Q_SIGNALS:
    void Load();
    void Activate();
    void KeyDown(int keyCode, int shift);
    // The window is about to close, by Unload or by its close box; a handler that sets `cancel`
    // keeps it open. Connect it directly: the flag is passed by reference.
    void QueryUnload(bool& cancel);
    void MouseMove(int button, int shift, float x, float y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadOnce();
    // Sizes a main window to the screen and, once it has been moved, moves the window to Left and
    // Top, kept inside the screen's available area; a window never moved is placed by the system.
    void placeOnScreen();
    // The inside that shows everything: a main window's menu bar and client area, or a dialog's
    // client area.
    QSize designedInside() const;
    // What the window manager adds around the window: measured once the window is on screen,
    // before that the difference between the designed outer size and the designed inside.
    QMargins frameAround() const;
    bool isCommandKey(QObject* receiver, const QKeyEvent& key) const;

    Kind kind_;
    QPointer<QWidget> window_;
    QWidget* client_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    float left_ = 0.0F;
    float top_ = 0.0F;
    float width_;
    float height_;
    float scaleWidth_;
    float scaleHeight_;
    bool loaded_ = false;
    bool moved_ = false;
    bool keyPreview_ = false;
    QList<QKeySequence> commandKeys_;
};

} // namespace toolkit
