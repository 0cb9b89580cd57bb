#pragma once

#include "table/Table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace table {

// A sheet cell that holds a value; column counted from 0.
struct SheetCell {
    int column = 0;
    QString value;
};

// Cells merged into one: rows counted from 1, columns from 0, both ends included.
struct MergedRange {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

// Where a builder's data rows go, one at a time, each with its merged values spread into it, and the
// header they are under; false ends the reading there.
using RowSink = std::function<bool(const QStringList& header, const TableRow& row)>;

// Takes the rows of a table given one at a time, in the file's order, checks them as they come (the rules
// are in Table.h) and gives each data row on, so that a row far too wide is refused before it takes memory
// and no row needs to be held. Messages name the file and, for a spreadsheet, the sheet.
class TableBuilder {
public:
    // `sheet`: the sheet's name for a spreadsheet, empty for a text table.
    TableBuilder(QString path, QString sheet, RowSink sink);

    // A merged range, given before the row it starts on (a sheet's merges are known before its rows, or
    // come with the cell that starts them).
    void addMerge(const MergedRange& merge);
    // A text table's record starting on `line`: every field it has, empty ones too.
    void addTextRow(int line, const QStringList& fields);
    // Sheet row `row`: the cells that hold a value, in any order. Rows come in increasing order.
    void addSheetRow(int row, std::span<const SheetCell> cells);

    // Ends the table: refuses one without a header or without data rows, and merged ranges lying over one
    // another more than the table has cells.
    void finish();
    // Whether the sink ended the reading: the rows after it need not be read.
    bool ended() const { return ended_; }
    const QStringList& header() const { return header_; }

private:
    // A merge whose value spreads over the rows it covers.
    struct Spreading {
        std::size_t order = 0; // the merge's place among all merges: a later one is laid over an earlier one
        MergedRange range;
        QString value;
        std::vector<int> targets; // the columns of the table it fills
    };

    // `fieldCount` is the record's number of fields for a text table, -1 for a sheet.
    void addRow(int line, std::span<const SheetCell> cells, int fieldCount);
    void takeHeader(std::span<const SheetCell> cells);
    void spreadInto(int line, QStringList& row);
    std::vector<int> targetsOf(const MergedRange& merge) const;

    // The starts of messages, for a text table and for a sheet:
    QString subject() const;   // "A(z) „f” táblázat" or "A(z) „f” táblázat „S” munkalapja", before "üres"
    QString possessor() const; // "A(z) „f” táblázat" or "A(z) „f” táblázat „S” munkalapjának", before "5. sora"
    QString owner() const;     // "A(z) „f” táblázatnak" or "A(z) „f” táblázat „S” munkalapjának", before "van"
    QString columnName(int column) const;

    QString path_;
    QString sheet_;
    RowSink sink_;
    bool hasHeader_ = false;
    bool ended_ = false;
    int headerLine_ = 0;
    int width_ = 0;                  // the header's columns up to its last name
    std::vector<int> tableColumnOf_; // for each of the header's columns: its place in the header, or -1
    std::vector<int> namedColumns_;  // the header's columns that have a name, in order
    QStringList header_;
    qint64 dataRows_ = 0;
    std::vector<MergedRange> merges_;  // in the order they were given
    std::multimap<int, std::size_t> waiting_; // merges_ not yet reached, by their first row
    std::vector<Spreading> spreading_; // the merges covering the rows now read, in their order
    qint64 cellsFilled_ = 0;
};

} // namespace table
