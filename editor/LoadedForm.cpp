/*
 * Merges a stored template into a copy of the form the window shows: each slot and the form-wide
 * settings are taken from the stored form, and whatever is not overwritten keeps the shown values.
 */
#include "editor/LoadedForm.h"

#include "model/Trim.h"

#include <algorithm>

namespace editor {

namespace {

model::Paper paperAsLoaded(const model::Paper& shown, const model::Paper& stored)
{
    // A4 and A5 take the program's own sizes, not any size stored with them.
    const auto sized = [](model::PaperKind kind, int width, int height) {
        return model::Paper{kind, model::Millimetres::of(width), model::Millimetres::of(height)};
    };
    switch (stored.kind) {
    case model::PaperKind::A4: return sized(model::PaperKind::A4, model::A4WidthMm, model::A4HeightMm);
    case model::PaperKind::A5: return sized(model::PaperKind::A5, model::A5WidthMm, model::A5HeightMm);
    case model::PaperKind::Custom: return stored;
    }
    // Reached only for a paper kind the switch does not list.
    return shown;
}

} // namespace

model::Form loadedForm(const model::Form& shown, const model::Form& stored)
{
    model::Form form = shown;
    // Places are copied only for slots below both the stored count and SlotCount: a count above
    // SlotCount places every slot, and a count of zero or less places none.
    const int placed = std::min(stored.fieldCount, model::Form::SlotCount);
    for (int i = 0; i < model::Form::SlotCount; ++i) {
        model::FormField& field = form.field(i);
        const model::FormField& saved = stored.field(i);
        if (i < placed) {
            field.left = saved.left;
            field.top = saved.top;
        }
        // The text, name and settings below are copied for every slot, shown or not.
        field.shown = i < stored.fieldCount;
        // A text keeps its own leading spaces, which move it right on the paper; the record's padding is
        // already gone.
        field.text = saved.text;
        field.name = model::trimSpaces(saved.name);
        field.extras = saved.extras;
    }
    form.sheet = stored.sheet;
    form.unknownKeys = stored.unknownKeys;
    form.fieldCount = stored.fieldCount;
    form.font = {model::trimSpaces(stored.font.face), stored.font.points};
    form.xCorrection = stored.xCorrection;
    form.yCorrection = stored.yCorrection;
    // The window keeps the path as the record's whole field, padding included.
    form.picturePath = stored.picturePath.leftJustified(static_cast<qsizetype>(model::layout::kKepUtvonalLength));
    form.orientation = stored.landscape() ? model::Orientation::Landscape : model::Orientation::Portrait;
    form.paper = paperAsLoaded(shown.paper, stored.paper);
    return form;
}

} // namespace editor
