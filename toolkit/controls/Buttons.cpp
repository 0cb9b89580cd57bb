/*
 * Wraps Qt's push, radio and check buttons as controls. Each subclass makes its Qt button inside
 * the container, hands it to ButtonControl, which keeps it for the caption, and forwards the
 * button's clicked signal to its own Click. Values set from code go through setValue.
 */
#include "toolkit/controls/Buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace toolkit {

ButtonControl::ButtonControl(QAbstractButton* button) : Control(button), button_(button) {}

QString ButtonControl::Caption() const
{
    return button_->text();
}

void ButtonControl::setCaption(const QString& caption)
{
    button_->setText(caption);
}

CommandButton::CommandButton(QWidget* container) : ButtonControl(new QPushButton(container))
{
    connect(button(), &QAbstractButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setValue(bool pressed)
{
    if (pressed) {
        Q_EMIT Click();
    }
}

void CommandButton::setDefault(bool isDefault)
{
    // The cast holds because the constructor always gives ButtonControl a QPushButton.
    static_cast<QPushButton*>(button())->setDefault(isDefault);
}

void CommandButton::setCancel(bool isCancel)
{
    // The shortcut is made on the first setCancel(true), in the window the button is in at that
    // moment. Later calls only enable or disable it.
    if (isCancel && escape_ == nullptr) {
        // A window shortcut comes before the dialog's own Escape handling, so the button's Click runs.
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), button()->window());
        connect(escape_, &QShortcut::activated, this, &CommandButton::Click);
    }
    if (escape_ != nullptr) {
        escape_->setEnabled(isCancel);
    }
}

OptionButton::OptionButton(QWidget* container) : ButtonControl(new QRadioButton(container))
{
    connect(button(), &QAbstractButton::clicked, this, &OptionButton::Click);
}

bool OptionButton::Value() const
{
    return button()->isChecked();
}

void OptionButton::setValue(bool selected)
{
    // Qt raises no clicked for a check made from code, so Click is emitted here, also when the
    // option was already selected.
    if (selected) {
        button()->setChecked(true);
        Q_EMIT Click();
        return;
    }
    // Qt keeps the checked option of a group checked; clearing it from code is allowed here.
    button()->setAutoExclusive(false);
    button()->setChecked(false);
    button()->setAutoExclusive(true);
}

CheckBox::CheckBox(QWidget* container) : ButtonControl(new QCheckBox(container))
{
    connect(button(), &QAbstractButton::clicked, this, &CheckBox::Click);
}

int CheckBox::Value() const
{
    return button()->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int value)
{
    // Any value other than 1, such as 2, unticks the box.
    button()->setChecked(value == 1);
}

} // namespace toolkit
