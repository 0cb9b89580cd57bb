#pragma once

#include "table/TableBuilder.h"
#include "table/TextDecoding.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace table {

// The separator of a text table: of ';' (what a Hungarian spreadsheet writes), ',' and tab, the one found
// most often in the first record (the header, after any empty lines), counting only outside quoted values,
// so a quoted line break carries the record on. A tie goes to ';', then to tab, then to ','; a record
// with none of them is a single column, and any will do.
QChar detectSeparator(QStringView text);

// A text table's rows, as RFC 4180 has them, given to `builder` as they are read: values between the
// separators, a value in double quotes may hold separators, line breaks and quotes written twice (""); text
// after a value's closing quote belongs to it, a quote inside an unquoted value is kept as it is. Lines end
// with LF, CR LF or a lone CR; a line break inside a quoted value reads as "\n". Each row's line is the one
// it starts on. An opening quote that is never closed is refused with the line it is on.
void readCsv(TextLines& text, const QString& path, TableBuilder& builder);

} // namespace table
