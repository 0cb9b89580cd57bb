// Field placement: a field label is dragged over the picture with any mouse button, and its
// position is written out in millimetres into the slot's readouts, which printing reads.
#include "editor/FieldPlacement.h"

#include "editor/Scale.h"
#include "editor/Start.h"
#include "editor/WindowLook.h"
#include "model/Numbers.h"
#include "model/Readout.h"
#include "toolkit/events/Handler.h"

#include <QKeySequence>

namespace editor {

namespace {

// A grip point inside a label, rounded like a whole-number variable takes it: halves to even.
std::int16_t gripOf(float position)
{
    return model::int16FromNumber(static_cast<double>(position), u"Fogas");
}

// Moves an edge by the pointer's offset from the grip, worked out in double, kept in float.
float dragged(float edge, float pointer, std::int16_t grip)
{
    return static_cast<float>(static_cast<double>(edge) + static_cast<double>(pointer) - grip);
}

} // namespace

FieldPlacement::FieldPlacement(Start& window) : window_(window)
{
    connectEvents();
}

void FieldPlacement::connectEvents()
{
    using toolkit::onEvent;
    // The status line is there from the start, so the window does not grow when it first shows a
    // position.
    window_.setStatusText(QString());
    toolkit::Frame& area = window_.Frame1;
    // The picture area takes the keys while a field is chosen.
    area.widget()->setFocusPolicy(Qt::ClickFocus);
    onEvent(&area, &toolkit::Control::KeyDown, &window_,
            [this](int keyCode, int shift) { Frame1_KeyDown(keyCode, shift); });
    // F6 and Shift+F6 choose the next and the previous field in use, from anywhere in the window.
    onEvent(window_.addKeyCommand({QKeySequence(Qt::Key_F6)}), &toolkit::MenuCommand::Click, &window_,
            [this] { chooseNeighbour(1); });
    onEvent(window_.addKeyCommand({QKeySequence(Qt::SHIFT | Qt::Key_F6)}), &toolkit::MenuCommand::Click, &window_,
            [this] { chooseNeighbour(-1); });
    // Escape ends the choice wherever the focus is.
    onEvent(&window_, &toolkit::Form::KeyDown, &window_, [this](int keyCode, int /*shift*/) {
        if (keyCode == toolkit::vbKeyEscape) {
            endFieldChoice();
        }
    });
    onEvent(&area, &toolkit::Control::MouseUp, &window_,
            [this](int button, int shift, float x, float y) { Frame1_MouseUp(button, shift, x, y); });
    // The picture covers most of the area; a click on it is a click on the area.
    onEvent(&window_.Image1, &toolkit::Control::MouseUp, &window_,
            [this](int button, int shift, float x, float y) { Frame1_MouseUp(button, shift, x, y); });
    for (int i = 0; i < Start::SlotCount; ++i) {
        toolkit::Label& field = window_.Label1(i);
        onEvent(&field, &toolkit::Control::MouseDown, &window_, [this, i](int button, int shift, float x, float y) {
            pressedAt_ = {window_.Label1(i).Left(), window_.Label1(i).Top()};
            Label1_MouseDown(i, button, shift, x, y);
        });
        onEvent(&field, &toolkit::Control::MouseMove, &window_, [this, i](int button, int shift, float x, float y) {
            Label1_MouseMove(i, button, shift, x, y);
            showFieldPosition(i);
        });
        onEvent(&field, &toolkit::Control::MouseUp, &window_, [this, i](int button, int shift, float x, float y) {
            Label1_MouseUp(i, button, shift, x, y);
            // A right click that moved nothing opens the field's menu; a right drag stays a drag.
            if (button == toolkit::vbRightButton &&
                pressedAt_ == QPointF(window_.Label1(i).Left(), window_.Label1(i).Top())) {
                showFieldMenu(i);
            }
            window_.history.remember();
        });
        onEvent(&field, &toolkit::Label::Click, &window_, [this, i] { Label1_Click(i); });
        onEvent(&field, &toolkit::Control::DblClick, &window_, [this, i] { Label1_DblClick(i); });
    }
}

void FieldPlacement::Label1_MouseDown(int index, int /*button*/, int /*shift*/, float x, float y)
{
    state_.Huzas = true;
    state_.FogasX = gripOf(x);
    state_.FogasY = gripOf(y);
    window_.Text1(index).setBackColor(look::Yellow);
}

void FieldPlacement::Label1_MouseMove(int index, int /*button*/, int /*shift*/, float x, float y)
{
    if (!state_.Huzas) {
        return;
    }
    toolkit::Label& field = window_.Label1(index);
    field.setLeft(dragged(field.Left(), x, state_.FogasX));
    field.setTop(dragged(field.Top(), y, state_.FogasY));
    PozicioKiir(index);
}

void FieldPlacement::Label1_MouseUp(int index, int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    state_.Huzas = false;
    window_.Text1(index).setBackColor(look::White);
}

// Millimetres are counted from the picture frame's corner, where the labels' twips start.
void FieldPlacement::PozicioKiir(int index)
{
    window_.lbBal.setCaption(index, model::formatReadout(static_cast<double>(window_.Label1(index).Left()) / MmTwip));
    window_.lbTop.setCaption(index, model::formatReadout(static_cast<double>(window_.Label1(index).Top()) / MmTwip));
}

} // namespace editor
