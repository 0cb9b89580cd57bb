#pragma once

#include <QString>
#include <QStringList>

namespace printing {

// The print lines of the multi-line field: its text split at every line break (CR LF, a lone CR
// or a lone LF), each line trimmed of spaces. A text that ends with a break has no extra empty line
// after it; an empty line inside the text stays, as an empty print line.
QStringList multiLineFieldLines(const QString& caption);

} // namespace printing
