#pragma once

#include "model/Form.h"

#include <array>

namespace editor {

class Start;

// What undo and redo bring back: the form the window shows, and the two things on screen that the form
// does not decide, because they follow the field count and the paper as last applied rather than as typed:
// the widths of the first column's text boxes and the size of the picture.
struct EditorState {
    // The first column's one-line slots: the boxes whose width the count sets.
    static constexpr int SizedBoxes = model::Form::MultiLineSlot;

    model::Form form;
    std::array<float, SizedBoxes> boxWidths{};
    float pictureWidth = 0.0F;
    float pictureHeight = 0.0F;

    bool operator==(const EditorState&) const = default;
};

EditorState captureState(const Start& window);
// Takes the field's place only.
void capturePlace(const Start& window, int index, model::FormField& field);
// Shows the state's form, then sizes the boxes and the picture as they were.
void restoreState(Start& window, const EditorState& state);

} // namespace editor
