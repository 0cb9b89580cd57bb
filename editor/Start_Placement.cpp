// Field placement: a field label is dragged over the picture with any mouse button, and its
// position is written out in millimetres into the slot's readouts, which printing reads.
#include "editor/Start.h"

#include "editor/Scale.h"
#include "model/Numbers.h"
#include "model/Readout.h"
#include "editor/WindowLook.h"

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

void Start::Label1_MouseDown(int index, int /*button*/, int /*shift*/, float x, float y)
{
    state_.Huzas = true;
    state_.FogasX = gripOf(x);
    state_.FogasY = gripOf(y);
    Text1(index).setBackColor(look::Yellow);
}

void Start::Label1_MouseMove(int index, int /*button*/, int /*shift*/, float x, float y)
{
    if (!state_.Huzas) {
        return;
    }
    toolkit::Label& field = Label1(index);
    field.setLeft(dragged(field.Left(), x, state_.FogasX));
    field.setTop(dragged(field.Top(), y, state_.FogasY));
    PozicioKiir(index);
}

void Start::Label1_MouseUp(int index, int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    state_.Huzas = false;
    Text1(index).setBackColor(look::White);
}

// Millimetres are counted from the picture frame's corner, where the labels' twips start.
void Start::PozicioKiir(int index)
{
    lbBal(index).setCaption(model::formatReadout(static_cast<double>(Label1(index).Left()) / MmTwip));
    lbTop(index).setCaption(model::formatReadout(static_cast<double>(Label1(index).Top()) / MmTwip));
}

} // namespace editor
