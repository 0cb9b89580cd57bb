/*
 * Lays out a print job's forms on sheets that each hold several copies of the form. The first
 * sheet may begin part way, at startSlot, while later sheets fill from their first place.
 * sheetCount, firstFormOn and formsOn share this arithmetic. SheetPlanner turns a sheet's rows
 * into page plans, moved by the sheet's step for each place. printBatch gathers each sheet's rows
 * as the table is read, asks goOn before each sheet and draws it, all inside one printWhole job.
 */
#include "fill/Batch.h"

#include "fill/RowCheck.h"
#include "fill/RowChoice.h"
#include "model/Error.h"
#include "model/PrintedTexts.h"
#include "printing/LayOutPage.h"
#include "toolkit/printer/WholeJob.h"

#include <algorithm>

namespace fill {

int formsPerSheet(const model::Form& form)
{
    // A sheet setting below 1 counts as one form a sheet.
    return form.sheet ? std::max(form.sheet->forms, 1) : 1;
}

void requireStartSlot(const Batch& batch)
{
    const int places = formsPerSheet(batch.form);
    if (batch.startSlot < 1 || batch.startSlot > places) {
        throw model::Error(QStringLiteral("A(z) „%1” nyomtatványból %2 fér egy lapra, így a kezdő hely 1 és %2 "
                                          "között lehet, nem %3.")
                               .arg(batch.form.name.trimmed())
                               .arg(places)
                               .arg(batch.startSlot));
    }
}

std::size_t sheetCount(const Batch& batch)
{
    if (batch.formCount() == 0)
        return 0;
    const auto places = static_cast<std::size_t>(formsPerSheet(batch.form));
    // With 4 places, startSlot 3 and 7 forms: (2 + 7 + 3) / 4 gives 3 sheets, taking 2, 4 and 1
    // forms.
    return (static_cast<std::size_t>(batch.startSlot - 1) + batch.formCount() + places - 1) / places;
}

std::size_t firstFormOn(const Batch& batch, std::size_t sheet)
{
    const auto places = static_cast<std::size_t>(formsPerSheet(batch.form));
    const auto skipped = static_cast<std::size_t>(batch.startSlot - 1);
    // The places skipped on the first sheet hold no form, so with the example sheet 1 starts at
    // form 4 − 2 = 2 and sheet 2 at form 6.
    return sheet == 0 ? 0 : sheet * places - skipped;
}

std::size_t formsOn(const Batch& batch, std::size_t sheet)
{
    const auto places = static_cast<std::size_t>(formsPerSheet(batch.form));
    const std::size_t free = sheet == 0 ? places - static_cast<std::size_t>(batch.startSlot - 1) : places;
    const std::size_t first = firstFormOn(batch, sheet);
    // On the last sheet of the example, 7 − 6 leaves 1 form. A sheet past the end gets 0.
    return first >= batch.formCount() ? 0 : std::min(free, batch.formCount() - first);
}

std::vector<printing::PrintPlan> sheetPlans(const Batch& batch, std::size_t sheet, std::span<const QStringList> cells)
{
    return SheetPlanner(batch).plans(sheet, cells);
}

std::vector<printing::PrintPlan> SheetPlanner::plans(std::size_t sheet, std::span<const QStringList> cells)
{
    const Batch& batch = batch_;
    const double stepX = batch.form.sheet ? batch.form.sheet->stepX : 0.0;
    const double stepY = batch.form.sheet ? batch.form.sheet->stepY : 0.0;
    // With a table, a sheet never plans more forms than the rows handed in.
    const std::size_t forms = batch.table != nullptr ? std::min(cells.size(), formsOn(batch, sheet)) : formsOn(batch, sheet);
    const int firstPlace = sheet == 0 ? batch.startSlot - 1 : 0;
    const std::size_t firstForm = firstFormOn(batch, sheet);
    std::vector<printing::PrintPlan> plans;
    for (std::size_t k = 0; k < forms; ++k) {
        const model::Form& filled = batch.table != nullptr ? rowForm_.filledWith(cells[k]) : batch.form;
        // The running number is the form's index in the whole job, so numbers go on across sheets.
        const model::PrintMoment moment{batch.today, static_cast<std::int64_t>(firstForm + k)};
        const int place = firstPlace + static_cast<int>(k);
        if (!page_)
            page_.emplace(batch.form, batch.picture);
        // Places count from 0 across the sheet, so the first sheet's first form is moved by
        // (startSlot − 1) steps.
        plans.push_back(printing::movedPlan(page_->plan(filled, moment), place * stepX, place * stepY));
    }
    return plans;
}

BatchResult printBatch(toolkit::Printer& printer, const Batch& batch, const GoOn& goOn)
{
    requireStartSlot(batch);
    BatchResult result;
    SheetPlanner planner(batch);
    std::vector<QStringList> cells; // the rows of the sheet being filled
    int firstRow = 0;
    const auto sendSheet = [&] {
        const std::size_t sheet = result.sheets;
        const std::size_t first = firstFormOn(batch, sheet);
        // goOn is told the forms before this sheet. A false answer marks the result stopped and
        // returns false, which ends the reading of rows.
        if (goOn && !goOn({first, batch.formCount(), firstRow})) {
            result.stopped = true;
            return false;
        }
        const std::vector<printing::PrintPlan> plans = planner.plans(sheet, cells);
        // Only a sheet after the first begins a new page.
        if (sheet > 0)
            printer.NewPage();
        printing::drawSheet(printer, plans);
        result.formsSent = first + plans.size();
        result.sheets = sheet + 1;
        cells.clear();
        return true;
    };
    // A table that changed on the way, or a sheet that failed: none of the job's sheets goes out.
    toolkit::printWhole(printer, [&] {
        if (batch.table == nullptr) {
            sendSheet();
        } else {
            forEachChosenRow(*batch.table, batch.rows, [&](const table::TableRow& row) {
                if (cells.empty())
                    firstRow = row.line;
                cells.push_back(row.cells);
                // Rows collect until the sheet's places are full, then the sheet is sent. formsOn
                // counts only the forms left on the last sheet, so the last row sends that sheet
                // too.
                return cells.size() < formsOn(batch, result.sheets) || sendSheet();
            });
        }
    });
    return result;
}

} // namespace fill
