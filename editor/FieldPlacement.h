#pragma once

#include <QPointF>

#include <cstdint>
#include <vector>

namespace editor {

class Start;

// Placing and choosing fields: a field label is dragged over the picture with any mouse button, and its
// position is written out in millimetres into the slot's readouts. A click chooses a field, which the
// arrow keys then move; a double click or the field's menu asks for its place in millimetres; a right
// click on the picture brings back fields lost outside it.
class FieldPlacement {
public:
    explicit FieldPlacement(Start& window);

    struct State {
        bool Huzas = false;          // a field label is being dragged
        std::int16_t FogasX = 0;     // where the dragged label was grabbed, twips from its corner
        std::int16_t FogasY = 0;
        std::int16_t Kijelolt = -1;  // the chosen field, -1 for none
    };
    const State& state() const { return state_; }

    void Label1_MouseDown(int index, int button, int shift, float x, float y);
    void Label1_MouseMove(int index, int button, int shift, float x, float y);
    void Label1_MouseUp(int index, int button, int shift, float x, float y);
    // Writes the slot's readouts from its label's place.
    void PozicioKiir(int index);

    void Label1_Click(int index);
    void Label1_DblClick(int index);
    void Frame1_KeyDown(int keyCode, int shift);
    void Frame1_MouseUp(int button, int shift, float x, float y);
    void chooseField(int index);
    void endFieldChoice();
    // Chooses the next field in use after the chosen one (direction 1) or the one before it (-1), round
    // the slots; the first or the last in use when none is chosen.
    void chooseNeighbour(int direction);
    // Shows where the field stands in the status line: its readouts.
    void showFieldPosition(int index);
    // Opens the dialog of the field's left and top in millimetres.
    void askExactPlace(int index);
    // Where a field's label stands at start-up: two columns of rows in the picture's top-left corner, twips
    // inside the picture area.
    static QPointF startPlace(int index);
    // Where a field newly taken into use goes: its own row of the picture's height shared among the
    // `count` fields in use, near the picture's left edge.
    QPointF spreadPlace(int index, int count) const;
    // The slots of `newlyShown` whose labels still stand at their start-up place, never placed by the
    // user or by a template, go to their spread places, so that new fields do not pile up in the corner.
    void spreadNewFields(const std::vector<int>& newlyShown, int count);
    // The visible slots whose labels lie wholly outside the visible part of the picture area.
    std::vector<int> lostFields() const;
    void bringBack(int index);

private:
    void connectEvents();
    // Puts the label at the position and writes its readouts, as a drag does.
    void moveField(int index, float left, float top);
    void showFieldMenu(int index);

    Start& window_;
    State state_;
    QPointF pressedAt_; // where the label under the mouse stood when it was pressed
};

} // namespace editor
