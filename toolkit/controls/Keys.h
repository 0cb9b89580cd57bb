#pragma once

#include <Qt>

class QKeyEvent;

namespace toolkit {

// Translations of Qt's input into the masks and codes the program's events carry.
int buttonMask(Qt::MouseButtons buttons);
int shiftMask(Qt::KeyboardModifiers modifiers);
// Letters and digits by their capital ASCII code, Enter 13, Escape 27, and the classic codes of
// the shift, arrow, paging and function keys; 0 for a key without one.
int keyCode(const QKeyEvent& event);
// The character a key press types, 0 when it types none.
int keyAscii(const QKeyEvent& event);

} // namespace toolkit
