#pragma once

#include "table/Table.h"

#include <QByteArray>
#include <QString>

namespace table {

// The sheet named `sheet` (the first when empty) of the ODS file whose bytes are `bytes`. Its cells read
// by their value type: numbers, percentages and currency amounts from their value, dates, times and
// truth values as SheetValues.h describes, anything else as the text of its paragraphs joined by "\n".
// Repeated columns and rows count as many times as they are repeated, but only those that hold a value
// are kept, so the empty columns and rows a sheet repeats to its edge take no memory.
Table readOds(const QByteArray& bytes, const QString& path, const QString& sheet);

} // namespace table
