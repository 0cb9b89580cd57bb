#include "toolkit/controls/Buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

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
    static_cast<QPushButton*>(button())->setDefault(isDefault);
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
    button()->setChecked(value == 1);
}

} // namespace toolkit
