/*
 * Turns Qt's mouse buttons, keyboard modifiers and key presses into the integer masks and codes
 * the program's events carry. Each function reads only its argument and keeps no state, so they
 * can be called in any order.
 */
#include "toolkit/controls/Keys.h"

#include "toolkit/controls/Control.h"

#include <QKeyEvent>

namespace toolkit {

// Buttons other than left, right and middle add nothing, and with none pressed the mask is 0.
int buttonMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons.testFlag(Qt::LeftButton)) mask |= vbLeftButton;
    if (buttons.testFlag(Qt::RightButton)) mask |= vbRightButton;
    if (buttons.testFlag(Qt::MiddleButton)) mask |= vbMiddleButton;
    return mask;
}

// Meta and keypad modifiers are dropped, so Ctrl+Meta+Shift gives vbShiftMask | vbCtrlMask.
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
    // The main Return key and the keypad Enter key give one code.
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default:
        // Qt numbers F1 to F12 consecutively, so F5 gives 112 + 4 = 116.
        if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F12) {
            return 112 + (event.key() - Qt::Key_F1);
        }
        // Qt's own codes for the other special keys would read as characters (Shift as a space,
        // Home as Shift): they get no code.
        return event.key() < Qt::Key_Escape ? event.key() : 0;
    }
}

int keyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return 8;
    // Only the first UTF-16 unit of the typed text is kept, so a character outside the basic plane
    // gives its high surrogate.
    default: return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
    }
}

} // namespace toolkit
