#pragma once

#include "model/Form.h"

namespace editor {

// What choosing a saved template makes of the form the window shows:
// - the stored places of the fields within the stored count; the other fields keep theirs;
// - the fields within the count shown, the others hidden;
// - every field's text as stored, with its own leading spaces, its name trimmed of spaces and its settings,
//   hidden fields' included; the template's sheet and settings the program does not know;
// - the font face trimmed, the size, the corrections and the count as stored, the picture path as the
//   record's whole field, trailing spaces included;
// - landscape only when stored as landscape;
// - A4 and A5 with the sizes their options write (210 × 296, 210 × 148), a custom paper with its stored
//   size; a paper option the window does not know leaves the paper as it was.
// The window's template name and number are not the template's: they stay as `shown` has them.
model::Form loadedForm(const model::Form& shown, const model::Form& stored);

} // namespace editor
