/*
 * Captures and restores what undo brings back: the shown form, the widths of the first SizedBoxes
 * text boxes and the picture size. captureState reads them all from the window; capturePlace reads
 * only one label's screen position into a field. restoreState shows the form first, then sets each
 * size only where it differs from the stored one.
 */
#include "editor/EditorState.h"

#include "editor/Start.h"

namespace editor {

void capturePlace(const Start& window, int index, model::FormField& field)
{
    field.left = model::Twips::fromScreen(window.Label1(index).Left());
    field.top = model::Twips::fromScreen(window.Label1(index).Top());
}

EditorState captureState(const Start& window)
{
    EditorState state;
    state.form = window.form();
    for (int i = 0; i < EditorState::SizedBoxes; ++i) {
        state.boxWidths[static_cast<std::size_t>(i)] = window.Text1(i).Width();
    }
    state.pictureWidth = window.Image1.Width();
    state.pictureHeight = window.Image1.Height();
    return state;
}

void restoreState(Start& window, const EditorState& state)
{
    window.showForm(state.form);
    // The widths are set after showForm, so the stored widths are the ones left in place.
    for (int i = 0; i < EditorState::SizedBoxes; ++i) {
        const float width = state.boxWidths[static_cast<std::size_t>(i)];
        if (window.Text1(i).Width() != width) {
            window.Text1(i).setWidth(width);
        }
    }
    if (window.Image1.Width() != state.pictureWidth) {
        window.Image1.setWidth(state.pictureWidth);
    }
    if (window.Image1.Height() != state.pictureHeight) {
        window.Image1.setHeight(state.pictureHeight);
    }
}

} // namespace editor
