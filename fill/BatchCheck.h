#pragma once

#include "fill/Batch.h"
#include "fill/RowCheck.h"
#include "printing/PrintPlan.h"
#include "toolkit/printer/Printer.h"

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

} // namespace fill
