#pragma once

#include "model/Form.h"
#include "pdf/PdfFormFields.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pdf {

// The pages of `pdfForm` that hold text fields, counted from 1, in order.
std::vector<int> pagesWithTextFields(const PdfForm& pdfForm);

// A template made from page `page` of the fillable PDF at `path` (read as `pdfForm`), and the fields it
// could not take.
struct ImportedForm {
    model::Form form;
    QStringList leftOut; // each as "name (page N)", in reading order
};

// - the paper from the page's size: A4 or A5 (lying) as those options give it, else the page's width and
//   height in whole millimetres; landscape when the page is wider than tall;
// - the page as the picture: the PDF's absolute path, with the page when it is not the first;
// - one field per text field of the page, in reading order (top to bottom, left to right; boxes whose tops lie
//   within 2 mm of each other are one row), the first 47 of them; each placed so that, printed over the
//   picture (with the picture's corrections 0), its text begins a small margin inside its box's left edge and
//   its line is centred on the box's height in the template's font; a comb field as boxes, one per cell; a
//   right-aligned or centred one aligned so within the box's inner width; its name the field's tooltip, else
//   its own name, cut to the 25 characters a template keeps;
// - every field of the template's other pages and those past the 47th left out, by name.
// The template's name is left empty. Throws toolkit::Error naming the file when the page holds no text field.
ImportedForm templateFromPdf(const PdfForm& pdfForm, const QString& path, int page);

// The message that tells which fields were left out; empty when none was.
QString leftOutMessage(const ImportedForm& imported);

} // namespace pdf
