#pragma once

#include "app/TemplatePlace.h"
#include "app/Usage.h"

#include <QString>

namespace app {

// What the command line's import came to: the status the program ends with (0 done, 1 bad input) and the
// lines it prints on standard error.
struct ImportOutcome {
    int status = 0;
    QString message;
};

// Makes a template named `name` of the fillable PDF at `pdfPath` (its first page with text fields), in the
// template file `templates`, as the window's "Nyomtatvány PDF-ből..." makes it and saves it: under the
// template file's lock, durably, with the fields' settings in the extras file. Nothing is asked: a name the
// file already holds, one the record cannot keep as typed, and a PDF path the record cannot keep are refused
// with the file unchanged, as is a PDF that cannot be read or has no text field. Needs a GUI application:
// the fields are placed by the template font's measure.
ImportOutcome importPdfTemplate(const QString& pdfPath, const QString& name, const TemplateChoice& templates,
                                Language language);

} // namespace app
