#pragma once

#include "model/RecordLayout.h"

#include <QString>

#include <array>

namespace editor {

class Start;

// What undo and redo bring back: every value of the window that placing, typing, naming, the field
// count, the font and the paper choice change, exactly as the controls hold it.
struct EditorState {
    struct Slot {
        float left = 0.0F; // Label1, twips
        float top = 0.0F;
        QString bal; // the readouts, as written
        QString topReadout;
        QString text; // Text1, which its label follows
        QString name; // lbMezonev
        bool textShown = false;
        bool labelShown = false;
        bool nameShown = false;
        float textWidth = 0.0F;
        QString labelFace;
        float labelPoints = 0.0F;

        bool operator==(const Slot&) const = default;
    };
    std::array<Slot, model::layout::kSlots> fields;
    QString fieldCount; // the lists' edit lines
    QString fontFace;
    QString fontSize;
    int paper = 0; // which paper option is selected: 0 A4, 1 A5, 2 custom, -1 none
    QString paperWidth;
    QString paperHeight;
    bool customSizeOpen = false; // the custom size's OK button
    float pictureWidth = 0.0F;
    float pictureHeight = 0.0F;

    bool operator==(const EditorState&) const = default;
};

EditorState captureState(const Start& window);
// Takes the field's place and readouts only.
void capturePlace(const Start& window, int index, EditorState::Slot& slot);
// Sets every control whose value differs from the state; a control already equal is not touched,
// so no event runs for it.
void restoreState(Start& window, const EditorState& state);

} // namespace editor
