#pragma once

#include "table/Table.h"
#include "table/TableBuilder.h"
#include "table/TableFile.h"

#include <QString>

#include <memory>

namespace table {

// How one kind of table file is read, again at each reading: what belongs to the whole file rather than to
// its rows (the encoding found, the sheet chosen, an XLSX's shared strings, styles and merged ranges) is
// learnt by the first reading and kept for the later ones.
class TableFormat {
public:
    virtual ~TableFormat() = default;

    // Reads the table's data rows from `file` (at its start) into `sink`, refusing what Table.h says is
    // refused, with a Hungarian model::Error.
    virtual void read(TableFile& file, const RowSink& sink) = 0;
};

// The format of the table at `path`, by its extension (case-insensitive): .csv, .tsv and .txt are text
// tables, .xlsx and .ods spreadsheets; any other is refused.
std::unique_ptr<TableFormat> formatOf(const QString& path, const ReadOptions& options);

} // namespace table
