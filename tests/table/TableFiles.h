#pragma once

#include "table/Table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tabletest {

// Writes `bytes` to `path`, making the file anew.
void writeFile(const QString& path, const QByteArray& bytes);

// One file inside a zip archive.
struct Part {
    QString name;
    QByteArray content;
};

// A zip archive of `parts`, in that order, as the bytes of a file.
QByteArray zipOf(const std::vector<Part>& parts);

// The archive with the uncompressed size its central directory tells for `part` replaced by `size`.
QByteArray withToldSize(QByteArray zip, const QString& part, quint32 size);

// An XLSX sheet: its name and the XML inside its <worksheet> element (<sheetData>, <mergeCells>).
struct XlsxSheet {
    QString name;
    QString xml;
};

// The parts of an XLSX file with these sheets and shared strings. Its cell styles: 0 general, 1 the
// built-in date format 14, 2 the custom "yyyy\.mm\.dd", 3 the custom "hh:mm:ss", 4 the built-in "0.00".
std::vector<Part> xlsxParts(const std::vector<XlsxSheet>& sheets, const QStringList& sharedStrings,
                            bool date1904 = false);

// An XLSX cell at `reference` ("B3") holding `text` itself, as an inline string.
QString inlineCell(const QString& reference, const QString& text);

// An XLSX sheet's <sheetData> holding `rows` from row 1 and column A, each cell an inline string.
QString inlineSheetData(const std::vector<QStringList>& rows);

// The parts of an ODS file whose spreadsheet holds `tables` (<table:table> elements), with the
// namespaces office, table and text declared.
std::vector<Part> odsParts(const QString& tables);

// The table every kind of file in these tests writes: Hungarian letters, a separator, a tab, quotes and
// a line break inside values, an empty cell, a whole and a decimal number and dates.
table::Table sampleTable();

// A text table of `table`: fields joined by `separator`, lines ended by `lineEnd`; a field holding a
// separator, a quote or a line break is quoted, its quotes doubled.
QString csvOf(const table::Table& table, QChar separator, const QString& lineEnd);

} // namespace tabletest
