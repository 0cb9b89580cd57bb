#pragma once

#include "model/Form.h"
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
// - every field in use whose text is more than spaces, at its readout less 6 mm plus the text
//   corrections, in slot order, its text as it stands.
// Throws toolkit::Error when the font size or the paper size cannot print (naming the number), and, as a
// notice, when there is nothing to print (no picture, and no field with more than spaces, tabs and line
// breaks).
PrintPlan planPage(const model::Form& form, const PictureOnPage& picture);

} // namespace printing
