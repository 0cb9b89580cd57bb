#pragma once

#include "table/Table.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace fill {

// The rows to fill, as indexes into the table's data rows in its order, each once. `list` names them by
// the numbers the table shows them under (`lineOfRow`: the line of a text table, the row of a sheet),
// separated by commas: a number ("45"), a range ("2-40") or a range to the last row ("120-"); spaces are
// allowed. An empty list chooses every row. Throws model::Error naming the part that cannot be read, a
// single number that is no data row, and a range that holds none.
std::vector<std::size_t> chooseRows(const std::vector<int>& lineOfRow, const QString& list);

// The rows' numbers as chooseRows reads them, neighbours joined into ranges: "2-40,45".
QString rowListOf(const std::vector<int>& lineOfRow, const std::vector<std::size_t>& rows);

// Reads `table` once, giving `visit` the rows `rows` chooses (indexes in the table's order, as chooseRows
// gives them) until it returns false; the reading stops after the last of them.
void forEachChosenRow(table::RowSource& table, const std::vector<std::size_t>& rows,
                      const std::function<bool(const table::TableRow&)>& visit);

} // namespace fill
