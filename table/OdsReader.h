#pragma once

#include "table/TableFile.h"
#include "table/TableFormat.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace table {

// The sheet named `sheet` (the first when empty) of an ODS file. Its cells read by their value type:
// numbers, percentages and currency amounts from their value, dates, times and truth values as
// SheetValues.h describes, anything else as the text of its paragraphs joined by "\n".
// Repeated columns and rows count as many times as they are repeated, but only those that hold a value
// are kept, so the empty columns and rows a sheet repeats to its edge take no memory.
std::unique_ptr<TableFormat> odsFormat(const QString& path, const QString& sheet);

// The names of the ODS file's sheets, in their order.
QStringList odsSheetNames(TableFile& file, const QString& path);

} // namespace table
