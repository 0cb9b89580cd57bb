#pragma once

#include "fill/Batch.h"
#include "table/Table.h"

#include <QString>

namespace benchsupport {

// A member list of `rows` rows in ten columns (names, addresses, amounts...) and a template whose ten
// fields take them by name, spread over an A4 page as a busy form has them.
table::Table memberTable(int rows);
model::Form memberForm();
// The member list of `rows` rows as a CSV file at `path`, written a row at a time: making it holds no table.
void writeMemberCsv(int rows, const QString& path);
// The same as an XLSX file, every text a shared string as Excel keeps them (all of them different), written
// a row at a time too.
void writeMemberXlsx(int rows, const QString& path);
// The same as an ODS file, whose texts stand in its cells (it keeps no shared strings), written a row at a
// time too.
void writeMemberOds(int rows, const QString& path);

// The batch of the table, as the command line makes it: its columns matched and its rows chosen as they are
// checked.
fill::Batch batchOf(const model::Form& form, table::RowSource& table);
// Checks every row, reading the table once, which matches the columns too, and prints them into the PDF
// file at `path` as one job, reading it again: as the command line does.
void printBatchToPdf(fill::Batch batch, const QString& path);

} // namespace benchsupport
