#pragma once

#include "table/Table.h"

#include <QString>
#include <QStringList>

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

// Makes a Table of rows given one at a time, in the file's order, checking them as they come (the rules
// are in Table.h), so that a row far too wide is refused before it takes memory. Messages name the file
// and, for a spreadsheet, the sheet.
class TableBuilder {
public:
    // `sheet`: the sheet's name for a spreadsheet, empty for a text table.
    TableBuilder(QString path, QString sheet);

    // A text table's record starting on `line`: every field it has, empty ones too.
    void addTextRow(int line, const QStringList& fields);
    // Sheet row `row`: the cells that hold a value, in any order. Rows come in increasing order.
    void addSheetRow(int row, std::span<const SheetCell> cells);

    // The table, with the merged ranges' values spread over them. Refuses a table without a header or
    // without data rows.
    Table finish(std::span<const MergedRange> merges = {});

private:
    // `fieldCount` is the record's number of fields for a text table, -1 for a sheet.
    void addRow(int line, std::span<const SheetCell> cells, int fieldCount);
    void takeHeader(std::span<const SheetCell> cells);
    void spread(const MergedRange& merge, qint64& cellsFilled);

    // The starts of messages, for a text table and for a sheet:
    QString subject() const;   // "A(z) „f” táblázat" or "A(z) „f” táblázat „S” munkalapja", before "üres"
    QString possessor() const; // "A(z) „f” táblázat" or "A(z) „f” táblázat „S” munkalapjának", before "5. sora"
    QString owner() const;     // "A(z) „f” táblázatnak" or "A(z) „f” táblázat „S” munkalapjának", before "van"
    QString columnName(int column) const;

    QString path_;
    QString sheet_;
    bool hasHeader_ = false;
    int headerLine_ = 0;
    int width_ = 0;                  // the header's columns up to its last name
    std::vector<int> tableColumnOf_; // for each of the header's columns: its place in Table::header, or -1
    std::vector<int> namedColumns_;  // the header's columns that have a name, in order
    Table table_;
};

} // namespace table
