// Field count, field names and the font the field labels show.
#include "editor/Start.h"

#include "editor/Scale.h"
#include "model/NumberReading.h"
#include "model/Trim.h"

#include <algorithm>

namespace editor {

namespace {

constexpr float NarrowWidth = 3705.0F; // a first-column box whose partner is in use
constexpr float WideWidth = 7965.0F;   // a first-column box that takes over its hidden partner's room

} // namespace

void Start::MezoNumBeallit(int count)
{
    // A stored count outside 1 to SlotCount skips the slots that do not exist; 0 or less hides them all.
    for (int k = 1; k <= std::min(count, SlotCount); ++k) {
        const int slot = k - 1;
        Text1(slot).setVisible(true);
        if (slot < FirstColumnLastSlot) {
            Text1(slot).setWidth(NarrowWidth);
        }
        Label1(slot).setVisible(true);
        lbMezonev(slot).setVisible(true);
    }
    for (int slot = std::max(count, 0); slot < SlotCount; ++slot) {
        Text1(slot).setVisible(false);
        if (slot > MultiLineSlot) {
            Text1(slot - SecondColumnFirstSlot).setWidth(WideWidth);
        }
        Label1(slot).setVisible(false);
        lbMezonev(slot).setVisible(false);
    }
    if (count == SlotCount) {
        Text1(FirstColumnLastSlot).setWidth(NarrowWidth);
    }
}

void Start::cmbMezoNum_Click()
{
    MezoNumBeallit(model::int16FromText(cmbMezoNum.Text(), u"Mezők száma"));
}

void Start::lbMezonev_Click(int index)
{
    toolkit::TextBox& nameEditor = txtMezonev(0);
    nameEditor.setVisible(true);
    nameEditor.setTop(lbMezonev(index).Top());
    nameEditor.setLeft(lbMezonev(index).Left());
    nameEditor.setText(lbMezonev(index).Caption());
    nameEditor.setSelection(0, static_cast<int>(nameEditor.Text().size()));
    nameEditor.SetFocus();
    state_.AktMezo = static_cast<std::int16_t>(index);
}

void Start::txtMezonev_KeyPress(int /*index*/, int keyAscii)
{
    if (keyAscii != toolkit::vbKeyReturn) {
        return;
    }
    QString name = txtMezonev(0).Text();
    if (!name.endsWith(QLatin1Char(':'))) {
        name += QLatin1Char(':');
    }
    lbMezonev(state_.AktMezo).setCaption(name);
    txtMezonev(0).setVisible(false);
}

void Start::txtMezonev_KeyDown(int /*index*/, int keyCode, int /*shift*/)
{
    if (keyCode == toolkit::vbKeyEscape) {
        txtMezonev(0).setVisible(false);
    }
}

void Start::txtMezonev_LostFocus(int /*index*/)
{
    txtMezonev(0).setVisible(false);
}

void Start::cmbBetuMeret_Click()
{
    applyPrintFont();
}

void Start::cmbBetuTipus_Click()
{
    applyPrintFont();
}

// Every field label shows its text in the face that prints, at the size that makes it as wide on the
// picture as on the paper, so that a text that fits its box on screen fits it on the form.
void Start::applyPrintFont()
{
    const QString face = model::trimSpaces(cmbBetuTipus.Text());
    const auto points = static_cast<float>(screenPoints(model::plainNumber(cmbBetuMeret.Text())));
    for (int slot = 0; slot < SlotCount; ++slot) {
        Label1(slot).setFont(face, points);
    }
}

} // namespace editor
