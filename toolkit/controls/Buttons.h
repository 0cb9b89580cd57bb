#pragma once

#include "toolkit/controls/Control.h"

class QAbstractButton;
class QShortcut;

namespace toolkit {

// The caption of a button-like control; an "&" marks the access key.
class ButtonControl : public Control {
    Q_OBJECT
public:
    QString Caption() const;
    void setCaption(const QString& caption);

protected:
    explicit ButtonControl(QAbstractButton* button);
    QAbstractButton* button() const { return button_; }

private:
    QAbstractButton* button_;
};

// A push button. Pressing it from code (setValue(true)) runs its Click at once.
class CommandButton : public ButtonControl {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* container);
    void setValue(bool pressed);
    // Enter anywhere in the window presses it.
    void setDefault(bool isDefault);
    // Escape anywhere in the window presses it.
    void setCancel(bool isCancel);

Q_SIGNALS:
    void Click();

private:
    QShortcut* escape_ = nullptr;
};

// An option button; the options of one container form one group. Selecting one, by the user or
// from code, clears its siblings and raises its Click, also when it was selected already.
class OptionButton : public ButtonControl {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* container);
    bool Value() const;
    void setValue(bool selected);

Q_SIGNALS:
    void Click();
};

// A check box: Value 0 unticked, 1 ticked.
class CheckBox : public ButtonControl {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* container);
    int Value() const;
    void setValue(int value);

Q_SIGNALS:
    void Click();
};

} // namespace toolkit
