#pragma once

#include <cstdint>

namespace editor {

class Start;

// The field texts, names, count and font: each text box drives its label on the picture, a name is edited
// in place, the count shows and hides the slots, and the labels show the texts in the print font.
class FieldEditing {
public:
    explicit FieldEditing(Start& window);

    struct State {
        std::int16_t AktMezo = 0; // the slot whose name is open in the name editor
    };
    const State& state() const { return state_; }

    void Text1_Change(int index);
    void Text1_GotFocus(int index);
    void Text1_LostFocus(int index);

    // Shows the first `count` slots and hides the others, widening a first-column box whose partner hides.
    void MezoNumBeallit(int count);
    // The count the user chose: MezoNumBeallit, and the fields it takes into use spread down the picture.
    void applyChosenFieldCount(int count);
    void cmbMezoNum_Click();
    // Enter in the count's edit line applies the count typed there, a whole number from 1 to 47.
    void cmbMezoNum_KeyPress(int keyAscii);
    void lbMezonev_Click(int index);
    void txtMezonev_KeyPress(int index, int keyAscii);
    void txtMezonev_KeyDown(int index, int keyCode, int shift);
    void txtMezonev_LostFocus(int index);
    void cmbBetuMeret_Click();
    void cmbBetuTipus_Click();
    // The labels show the texts in the chosen face, at the size that makes them as wide on the picture
    // as they print on the paper.
    void applyPrintFont();

    // "Mező beállításai...": the field's kind and its settings, its alignment and width, shrinking to fit,
    // asked in one box and kept as one step of the history. A value that cannot be read is named in a
    // message and changes nothing.
    void askFieldSettings(int index);
    // Alt+Enter: the settings of the field whose text box was last typed into, else of the chosen field.
    void askCurrentFieldSettings();

private:
    Start& window_;
    State state_;
    int lastFocused_ = -1; // the slot whose text box last had the focus
};

} // namespace editor
