#pragma once

#include "table/Table.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace fill {

// A list of rows to fill, naming them by the numbers the table shows them under (the line of a text table,
// the row of a sheet), separated by commas: a number ("45"), a range ("2-40") or a range to the last row
// ("120-"); spaces are allowed. An empty list chooses every row.
class RowList {
public:
    // Throws model::Error naming the part that cannot be read.
    explicit RowList(const QString& list);

    // Whether the row shown under `line` is chosen: what a reading of the table asks as it comes to it.
    bool chooses(int line) const;
    // The chosen rows among those shown under `lineOfRow`, as indexes into them, in the table's order, each
    // once. Throws model::Error for a single number that is no data row and a range that holds none.
    std::vector<std::size_t> rowsOf(const std::vector<int>& lineOfRow) const;

private:
    struct Range {
        QString written; // as the list has it, for messages
        int first = 0;
        int last = 0;
    };
    std::vector<Range> ranges_;
};

// The rows `list` (a RowList) chooses among those shown under `lineOfRow`.
std::vector<std::size_t> chooseRows(const std::vector<int>& lineOfRow, const QString& list);

// The rows' numbers as chooseRows reads them, neighbours joined into ranges: "2-40,45".
QString rowListOf(const std::vector<int>& lineOfRow, const std::vector<std::size_t>& rows);

// Which rows a reading of the table takes, asked as it comes to each: by its index or its number.
using RowChosen = std::function<bool(std::size_t index, int line)>;
// The rows `rows` names: indexes in the table's order, as chooseRows gives them; `rows` must outlive it.
RowChosen chosenAmong(const std::vector<std::size_t>& rows);

// Reads `table` once, giving `visit` the rows `rows` chooses (indexes in the table's order, as chooseRows
// gives them) until it returns false; the reading stops after the last of them.
void forEachChosenRow(table::RowSource& table, const std::vector<std::size_t>& rows,
                      const std::function<bool(const table::TableRow&)>& visit);

} // namespace fill
