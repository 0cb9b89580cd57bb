#pragma once

#include "fill/Batch.h"
#include "table/Table.h"

#include <QString>

namespace benchsupport {

// A member list of `rows` rows in ten columns (names, addresses, amounts...) and a template whose ten
// fields take them by name, spread over an A4 page as a busy form has them.
table::Table memberTable(int rows);
model::Form memberForm();

// The whole batch of the table, as the command line prints it: every row, checked first.
fill::Batch batchOf(const model::Form& form, const table::Table& table);
// Checks the rows and prints them into the PDF file at `path`, as one job.
void printBatchToPdf(const fill::Batch& batch, const QString& path);

} // namespace benchsupport
