#pragma once

#include "table/Table.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace fill {

// The rows to fill, as indexes into table.rows in the table's order, each once. `list` names them by the
// numbers the table shows them under (Table::lineOfRow: the line of a text table, the row of a sheet),
// separated by commas: a number ("45"), a range ("2-40") or a range to the last row ("120-"); spaces are
// allowed. An empty list chooses every row. Throws model::Error naming the part that cannot be read, a
// single number that is no data row, and a range that holds none.
std::vector<std::size_t> chooseRows(const table::Table& table, const QString& list);

// The rows' numbers as chooseRows reads them, neighbours joined into ranges: "2-40,45".
QString rowListOf(const table::Table& table, const std::vector<std::size_t>& rows);

} // namespace fill
