// Field texts, names, count and the font the field labels show.
#include "editor/FieldEditing.h"

#include "editor/FieldPlacement.h"
#include "editor/Scale.h"
#include "editor/SettingsBoxes.h"
#include "editor/Start.h"
#include "editor/WindowLook.h"
#include "model/NumberReading.h"
#include "model/Trim.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/events/Handler.h"

#include <algorithm>
#include <vector>

namespace editor {

namespace {

constexpr float NarrowWidth = 3705.0F; // a first-column box whose partner is in use
constexpr float WideWidth = 7965.0F;   // a first-column box that takes over its hidden partner's room

} // namespace

FieldEditing::FieldEditing(Start& window) : window_(window)
{
    using toolkit::onEvent;
    // Each change is kept for undo once its handler has made it; the letters typed into one box join.
    for (int i = 0; i < Start::SlotCount; ++i) {
        toolkit::TextBox& text = window.Text1(i);
        onEvent(&text, &toolkit::TextBox::Change, &window, [this, i] {
            Text1_Change(i);
            window_.history.remember(EditHistory::typing(i));
        });
        onEvent(&text, &toolkit::Control::GotFocus, &window, [this, i] { Text1_GotFocus(i); });
        onEvent(&text, &toolkit::Control::LostFocus, &window, [this, i] { Text1_LostFocus(i); });
        onEvent(&window.lbMezonev(i), &toolkit::Label::Click, &window, [this, i] { lbMezonev_Click(i); });
    }
    toolkit::TextBox& nameEditor = window.txtMezonev(0);
    onEdit(window, &nameEditor, &toolkit::Control::KeyPress,
           [this](int keyAscii) { txtMezonev_KeyPress(0, keyAscii); });
    onEvent(&nameEditor, &toolkit::Control::KeyDown, &window,
            [this](int keyCode, int shift) { txtMezonev_KeyDown(0, keyCode, shift); });
    onEvent(&nameEditor, &toolkit::Control::LostFocus, &window, [this] { txtMezonev_LostFocus(0); });
    onEdit(window, &window.cmbMezoNum, &toolkit::ComboBox::Click, [this] { cmbMezoNum_Click(); });
    onEvent(&window.cmbMezoNum, &toolkit::Control::KeyPress, &window,
            [this](int keyAscii) { cmbMezoNum_KeyPress(keyAscii); });
    onEdit(window, &window.cmbBetuMeret, &toolkit::ComboBox::Click, [this] { cmbBetuMeret_Click(); });
    onEdit(window, &window.cmbBetuTipus, &toolkit::ComboBox::Click, [this] { cmbBetuTipus_Click(); });
    onEvent(window.addKeyCommand({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)}),
            &toolkit::MenuCommand::Click, &window,
            [this] { askCurrentFieldSettings(); });
}

// Each text box drives its label on the picture, which turns blue while typed into.
void FieldEditing::Text1_Change(int index)
{
    window_.Label1(index).setCaption(window_.Text1(index).Text());
    // Fields of a kind may take their text from this one.
    window_.refreshFieldCaptions();
}

void FieldEditing::Text1_GotFocus(int index)
{
    lastFocused_ = index;
    window_.Label1(index).setForeColor(look::Blue);
}

void FieldEditing::Text1_LostFocus(int index)
{
    window_.Label1(index).setForeColor(look::Red);
}

void FieldEditing::MezoNumBeallit(int count)
{
    // A stored count outside 1 to SlotCount skips the slots that do not exist; 0 or less hides them all.
    for (int k = 1; k <= std::min(count, Start::SlotCount); ++k) {
        const int slot = k - 1;
        window_.Text1(slot).setVisible(true);
        if (slot < Start::FirstColumnLastSlot) {
            window_.Text1(slot).setWidth(NarrowWidth);
        }
        window_.Label1(slot).setVisible(true);
        window_.lbMezonev(slot).setVisible(true);
    }
    for (int slot = std::max(count, 0); slot < Start::SlotCount; ++slot) {
        window_.Text1(slot).setVisible(false);
        if (slot > Start::MultiLineSlot) {
            window_.Text1(slot - Start::SecondColumnFirstSlot).setWidth(WideWidth);
        }
        window_.Label1(slot).setVisible(false);
        window_.lbMezonev(slot).setVisible(false);
    }
    if (count == Start::SlotCount) {
        window_.Text1(Start::FirstColumnLastSlot).setWidth(NarrowWidth);
    }
}

void FieldEditing::applyChosenFieldCount(int count)
{
    std::vector<int> newlyShown;
    for (int slot = 0; slot < std::min(count, Start::SlotCount); ++slot) {
        if (!window_.Label1(slot).Visible()) {
            newlyShown.push_back(slot);
        }
    }
    MezoNumBeallit(count);
    window_.placement().spreadNewFields(newlyShown, count);
}

void FieldEditing::cmbMezoNum_Click()
{
    applyChosenFieldCount(model::int16FromText(window_.cmbMezoNum.Text(), u"Mezők száma"));
}

void FieldEditing::cmbMezoNum_KeyPress(int keyAscii)
{
    if (keyAscii == toolkit::vbKeyReturn) {
        applyChosenFieldCount(checkedFieldCount(window_.cmbMezoNum.Text()));
        window_.history.remember();
    }
}

void FieldEditing::lbMezonev_Click(int index)
{
    toolkit::TextBox& nameEditor = window_.txtMezonev(0);
    nameEditor.setVisible(true);
    nameEditor.setTop(window_.lbMezonev(index).Top());
    nameEditor.setLeft(window_.lbMezonev(index).Left());
    nameEditor.setText(window_.lbMezonev(index).Caption());
    nameEditor.setSelection(0, static_cast<int>(nameEditor.Text().size()));
    nameEditor.SetFocus();
    state_.AktMezo = static_cast<std::int16_t>(index);
}

void FieldEditing::txtMezonev_KeyPress(int /*index*/, int keyAscii)
{
    if (keyAscii != toolkit::vbKeyReturn) {
        return;
    }
    QString name = window_.txtMezonev(0).Text();
    if (!name.endsWith(QLatin1Char(':'))) {
        name += QLatin1Char(':');
    }
    window_.lbMezonev(state_.AktMezo).setCaption(name);
    window_.nameFieldBox(state_.AktMezo);
    window_.txtMezonev(0).setVisible(false);
}

void FieldEditing::txtMezonev_KeyDown(int /*index*/, int keyCode, int /*shift*/)
{
    if (keyCode == toolkit::vbKeyEscape) {
        window_.txtMezonev(0).setVisible(false);
    }
}

void FieldEditing::txtMezonev_LostFocus(int /*index*/)
{
    window_.txtMezonev(0).setVisible(false);
}

void FieldEditing::cmbBetuMeret_Click()
{
    applyPrintFont();
}

void FieldEditing::cmbBetuTipus_Click()
{
    applyPrintFont();
}

// Every field label shows its text in the face that prints, at the size that makes it as wide on the
// picture as on the paper, so that a text that fits its box on screen fits it on the form.
void FieldEditing::applyPrintFont()
{
    const QString face = model::trimSpaces(window_.cmbBetuTipus.Text());
    const auto points = static_cast<float>(screenPoints(model::plainNumber(window_.cmbBetuMeret.Text())));
    for (int slot = 0; slot < Start::SlotCount; ++slot) {
        window_.Label1(slot).setFont(face, points);
    }
    const QString drawn = toolkit::faceDrawnFor(window_.Label1(0).widget()->font());
    if (!face.isEmpty() && drawn.compare(face, Qt::CaseInsensitive) != 0) {
        window_.setStatusText(
            QStringLiteral("A(z) „%1” betűtípus nincs telepítve; helyette „%2” látszik és nyomtat.").arg(face, drawn));
    }
}

} // namespace editor
