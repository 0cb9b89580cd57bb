#pragma once

#include "table/TableFile.h"
#include "table/TableFormat.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace table {

// The sheet named `sheet` (the first when empty) of an XLSX file. Its cells read from shared strings,
// inline strings, numbers (a date or time where the cell's number format is one), truth values, formula
// results and error values as they are stored; see SheetValues.h. The shared strings belong to the file
// and are kept from the first reading on, those beyond a bound in a temporary file (SharedStrings.h); the
// rows are not.
std::unique_ptr<TableFormat> xlsxFormat(const QString& path, const QString& sheet);

// The names of the XLSX file's sheets, in the workbook's order.
QStringList xlsxSheetNames(TableFile& file, const QString& path);

} // namespace table
