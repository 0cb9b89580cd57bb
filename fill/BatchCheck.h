#pragma once

#include "fill/Batch.h"
#include "fill/RowCheck.h"
#include "fill/RowChoice.h"
#include "printing/PrintPlan.h"
#include "toolkit/printer/Printer.h"

#include <functional>
#include <vector>

namespace fill {

// A batch's rows checked before the first page, with one reading of the table.
struct CheckedBatch {
    std::vector<RowFault> faults;
    // The pages of the first sheet, filled from the rows the check read: what the job's paper and proofing
    // go by, with no reading of their own. Empty when there are faults.
    std::vector<printing::PrintPlan> firstSheet;
};

// Checks the rows the batch chose as checkRows does, and plans its first sheet as sheetPlans does, both from
// one reading of the batch's table (which it must have). Throws model::Error for a start slot its sheet does
// not have and as reading the table does, toolkit::Error as checkRows does.
CheckedBatch checkBatch(toolkit::Printer& printer, const Batch& batch);

// Called once the reading has come to the header, before any row is checked: `batch.match` is to be set.
using MatchColumns = std::function<void(Batch& batch, const QStringList& header)>;

// The same for a batch that knows neither its table's header nor its rows before the table is read, as a
// job from the command line: the reading that checks the rows also has `match` match the columns as it
// comes to the header, and chooses the rows `wanted` names, which become the batch's. Throws as the other
// checkBatch does, and model::Error when `wanted` names a row the table does not have.
CheckedBatch checkBatch(toolkit::Printer& printer, Batch& batch, const RowList& wanted, const MatchColumns& match);

} // namespace fill
