#include "toolkit/controls/Keys.h"

#include "toolkit/controls/Control.h"

#include <QKeyEvent>

namespace toolkit {

int buttonMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons.testFlag(Qt::LeftButton)) mask |= vbLeftButton;
    if (buttons.testFlag(Qt::RightButton)) mask |= vbRightButton;
    if (buttons.testFlag(Qt::MiddleButton)) mask |= vbMiddleButton;
    return mask;
}

int shiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) mask |= vbShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier)) mask |= vbCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier)) mask |= vbAltMask;
    return mask;
}

int keyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: return event.key() & 0xFFFF;
    }
}

int keyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return 8;
    default: return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
    }
}

} // namespace toolkit
