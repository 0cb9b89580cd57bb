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

// The whole batch of the table, as the command line prints it: every row, checked first. The table is read
// once here, as the command line reads it first.
fill::Batch batchOf(const model::Form& form, table::RowSource& table);
// Checks the rows and prints them into the PDF file at `path`, as one job.
void printBatchToPdf(const fill::Batch& batch, const QString& path);

} // namespace benchsupport
