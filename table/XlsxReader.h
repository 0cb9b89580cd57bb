#pragma once

#include "table/Table.h"

#include <QByteArray>
#include <QString>

namespace table {

// The sheet named `sheet` (the first when empty) of the XLSX file whose bytes are `bytes`. Its cells read
// from shared strings, inline strings, numbers (a date or time where the cell's number format is one),
// truth values, formula results and error values as they are stored; see SheetValues.h.
Table readXlsx(const QByteArray& bytes, const QString& path, const QString& sheet);

} // namespace table
