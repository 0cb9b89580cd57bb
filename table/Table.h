#pragma once

#include "model/FileSystem.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace table {

// The data a template is filled from, one page per row: the names of the columns and the rows under them.
// Every row has exactly as many cells as the header has names.
struct Table {
    QStringList header;            // trimmed, none empty, none repeated (ignoring case)
    std::vector<QStringList> rows; // in the file's order
    // Where each row came from, for messages: the line it starts on in a text file, its row number in a sheet.
    std::vector<int> lineOfRow;
};

// One data row as a reading of the table gives it.
struct TableRow {
    int line = 0; // as Table::lineOfRow
    QStringList cells;
};

// Called for each data row of a reading with its index (its place among the data rows, from 0); returning
// false ends the reading there.
using RowVisit = std::function<bool(std::size_t index, const TableRow& row)>;

// The rows of a table, given in the table's order as many times as they are asked for: held in memory, or
// read again from the file each time (TableSource.h).
class RowSource {
public:
    virtual ~RowSource() = default;

    // The names of the columns; known once a reading has begun.
    virtual const QStringList& header() const = 0;
    // The number each data row is shown under; complete once a reading has gone through every row.
    virtual const std::vector<int>& lineOfRow() const = 0;
    // Gives every data row to `visit` in the table's order. Throws model::Error as reading the table does.
    virtual void forEachRow(const RowVisit& visit) = 0;
};

// A table held in memory, as a source of its rows.
class HeldTable final : public RowSource {
public:
    explicit HeldTable(const Table& table) : table_(table) {}

    const QStringList& header() const override { return table_.header; }
    const std::vector<int>& lineOfRow() const override { return table_.lineOfRow; }
    void forEachRow(const RowVisit& visit) override;

private:
    const Table& table_;
};

// The character encoding of a text table.
enum class Encoding { Detect, Utf8, Utf16, Windows1250, Iso8859_2 };

// The encoding a name given on the command line means, ignoring case: utf-8, utf-16, windows-1250 (cp1250)
// or iso-8859-2 (latin2); nothing for any other name.
std::optional<Encoding> encodingNamed(const QString& name);

struct ReadOptions {
    Encoding encoding = Encoding::Detect; // text tables only; a spreadsheet's XML names its own
    QString sheet;                        // spreadsheets only; empty: the first sheet
};

// A form has at most this many fields, so a table may have at most this many columns.
inline constexpr int kMaxColumns = 47;
// Larger files are refused before they are read.
inline constexpr qint64 kMaxFileBytes = 200LL * 1024 * 1024;
// More data rows than a sheet can hold are refused; nobody prints a million pages.
inline constexpr int kMaxRows = 1'048'576;

// Reads the table at `path`, by its extension (case-insensitive): .csv, .tsv and .txt are text tables,
// .xlsx and .ods spreadsheets. Throws model::Error with a Hungarian message naming the file (and the row,
// the column or the sheet) when the file cannot be read or is not a table this program can use.
//
// Rows and columns, for every kind:
// - The first row that is not blank names the columns; the rows after it are the data rows. A cell that
//   holds nothing but white space counts as blank, but a data cell keeps its value as it is.
// - Blank rows are skipped wherever they are: a blank page is never wanted.
// - A column with an empty name is dropped when no data row has a value in it; a value under an empty
//   name, a value to the right of the last name, more than kMaxColumns names and a name repeated are errors.
// - A text table's row with fewer fields than the header has columns is an error; a sheet's row just
//   ends early (its missing cells are empty).
// - Line breaks inside values read as "\n".
//
// Text tables: the encoding is detected unless `options` names one (then that one is used as it is): a
// byte-order mark decides (UTF-8, UTF-16 LE or BE); else text that is valid UTF-8 is UTF-8; else it is
// Windows-1250. Control characters other than tab, CR and LF (such as the bytes Windows-1250 leaves
// undefined) are refused with their line. The separator and the quoting are described in CsvReader.h.
//
// Spreadsheets: the first sheet, or the one `options.sheet` names (ignoring case). Cell values read as
// SheetValues.h describes (whole numbers as digits, other numbers with a decimal comma, dates as
// "yyyy.MM.dd."). Every cell of a merged range reads as its top-left cell, where the range lies below the
// header; a row whose only values come from a merge is blank.
//
// The file is read once, and its rows held; one that changes meanwhile is refused. `fileSystem` is for tests.
Table readTable(const QString& path, const ReadOptions& options = {},
                model::FileSystem& fileSystem = model::FileSystem::posix());
// Every row of `source`, held.
Table readTable(RowSource& source);

// The names of a spreadsheet's sheets in their order; none for a text table. Throws model::Error as
// readTable does for a file that cannot be read.
QStringList sheetNames(const QString& path, model::FileSystem& fileSystem = model::FileSystem::posix());

} // namespace table
