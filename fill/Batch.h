#pragma once

#include "fill/ColumnMatch.h"
#include "fill/RowCheck.h"
#include "model/Form.h"
#include "printing/PlanPage.h"
#include "table/Table.h"
#include "toolkit/printer/Printer.h"

#include <QDate>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace fill {

// Forms printed as one job: a form for each chosen row of the table, or the template's saved texts once
// when there is no table.
struct Batch {
    model::Form form;
    ColumnMatch match;
    // Read once more to print the rows, so that a table read from its file is not held.
    table::RowSource* table = nullptr;
    QString dataPath;              // the file the table was read from: its log goes beside it
    std::vector<std::size_t> rows; // indexes into the table's data rows, in the table's order
    printing::PictureOnPage picture;
    // The place on the first sheet that takes the first form, 1 to the forms a sheet holds: a sheet already
    // used in part goes back into the printer.
    int startSlot = 1;
    QDate today = QDate::currentDate();

    // How many forms the job prints.
    std::size_t formCount() const { return table != nullptr ? rows.size() : 1; }
};

// How many copies of the form a sheet holds (its `sheet` setting; one without).
int formsPerSheet(const model::Form& form);

// Throws model::Error naming the template when `startSlot` is not a place its sheet has.
void requireStartSlot(const Batch& batch);

// How many sheets the batch fills, which of its forms (counted from 0) comes first on sheet `sheet`, and
// how many forms go on it.
std::size_t sheetCount(const Batch& batch);
std::size_t firstFormOn(const Batch& batch, std::size_t sheet);
std::size_t formsOn(const Batch& batch, std::size_t sheet);
// The pages of the forms on sheet `sheet` (counted from 0), each moved to its place on the sheet: what the
// job draws there, and what the preview shows of it. `cells` are the rows of the sheet's forms, in order
// (none without a table). Throws as planPage does.
std::vector<printing::PrintPlan> sheetPlans(const Batch& batch, std::size_t sheet, std::span<const QStringList> cells);

// Plans the sheets of one batch as sheetPlans does, one after another, from what their template's page has
// once (its font, its paper, its fields' places) and one copy of the form that takes each row in turn.
class SheetPlanner {
public:
    explicit SheetPlanner(const Batch& batch) : batch_(batch), rowForm_(batch.form, batch.match) {}

    std::vector<printing::PrintPlan> plans(std::size_t sheet, std::span<const QStringList> cells);

private:
    const Batch& batch_;
    RowForm rowForm_;
    // Made at the first plan, so that a template that cannot print throws only where a page would be planned.
    std::optional<printing::PagePlanner> page_;
};

// Where a batch has got to, before each sheet goes out.
struct BatchProgress {
    std::size_t formsDone = 0;
    std::size_t formCount = 0;
    int firstRow = 0; // the number the table shows the sheet's first row under; 0 without a table
};
// Says whether to go on; false stops the job before the sheet, the sheets before it going out as one job.
using GoOn = std::function<bool(const BatchProgress&)>;

struct BatchResult {
    std::size_t formsSent = 0;
    std::size_t sheets = 0;
    bool stopped = false;
};

// Prints the batch on `printer` as one job: consecutive forms fill the places of a sheet (a running number
// counts on form by form), then the next sheet begins. The table is read once more, each sheet's rows as
// they come. The rows must have been checked (checkRows). A fault found now, a printer that fails and a table
// that cannot be read as before (a file changed since it was checked) give up the job (AbortDoc), so none of
// its sheets goes out, and throw: toolkit::Error for the printer, model::Error for the table.
BatchResult printBatch(toolkit::Printer& printer, const Batch& batch, const GoOn& goOn = {});

} // namespace fill
