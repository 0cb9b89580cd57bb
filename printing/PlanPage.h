#pragma once

#include "model/Form.h"
#include "model/PrintedTexts.h"
#include "printing/PrintPlan.h"
#include "toolkit/picture/Picture.h"

namespace printing {

// The picture printed beneath the texts, which a template does not keep: the scan (empty: the texts print
// alone) and the corrections that move it, in millimetres.
struct PictureOnPage {
    toolkit::Picture picture;
    model::Millimetres xCorrection;
    model::Millimetres yCorrection;
};

// The page that prints `form`:
// - the font at its size, the face trimmed of spaces, the form's orientation;
// - the picture stretched over the paper size, its corner moved by its corrections less 7 mm and 4 mm;
// - every field in use whose printed text (its own, or what its kind makes of it at `moment`) is more than
//   spaces, at its readout less 6 mm plus the text corrections, in slot order, placed as its settings say.
// Throws toolkit::Error when the font size or the paper size cannot print (naming the number), when a
// field's kind cannot make its text or it has more characters than boxes (naming the field), and, as a
// notice, when there is nothing to print (no picture, and no field with more than spaces, tabs and line
// breaks).
PrintPlan planPage(const model::Form& form, const PictureOnPage& picture, const model::PrintMoment& moment = {});

// The readouts that print a field's text with its top-left corner at (`x`, `y`) of the picture printed
// beneath it, measured from the picture's corner, with every correction 0: the fixed shifts of the text and
// of the picture taken back.
struct Readouts {
    model::Millimetres left;
    model::Millimetres top;
};
Readouts readoutsOverPicture(model::Millimetres x, model::Millimetres y);

} // namespace printing
