#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace pdf {

// The fully qualified names of the PDF's comb text fields: those whose text stands one character to a
// cell, the cells dividing the field's width evenly by its most characters. Poppler's Qt binding does not
// tell this flag, so qpdf reads it from the form's field tree. A PDF qpdf cannot read has none.
QSet<QString> combFieldNames(const QByteArray& pdfBytes);

} // namespace pdf
