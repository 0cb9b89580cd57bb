#pragma once

#include "model/FieldExtras.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace pdf {

// One text field of a fillable PDF, as the PDF states it.
struct PdfTextField {
    QString name;          // the field's own name
    QString uiName;        // its name for the user (its tooltip); may be empty
    int page = 1;          // counted from 1
    QRectF mm;             // its box on the page, millimetres from the page's top-left corner as shown
    int maxLength = -1;    // the most characters it takes; -1 when it says none
    bool comb = false;     // one character to a cell, maxLength cells across its width
    model::Align align = model::Align::Left;
};

// The pages and the visible text fields of a fillable PDF, the fields page by page.
struct PdfForm {
    std::vector<QSizeF> pageSizesMm; // width and height of each page as shown
    std::vector<PdfTextField> textFields;
};

// Reads the PDF at `path`. Throws toolkit::Error naming the file and what is wrong when it cannot be read.
PdfForm readPdfForm(const QString& path);

} // namespace pdf
