#include "fill/Batch.h"

#include "fill/RowCheck.h"
#include "model/Error.h"
#include "model/PrintedTexts.h"
#include "printing/LayOutPage.h"

#include <algorithm>

namespace fill {

int formsPerSheet(const model::Form& form)
{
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
    return (static_cast<std::size_t>(batch.startSlot - 1) + batch.formCount() + places - 1) / places;
}

std::size_t firstFormOn(const Batch& batch, std::size_t sheet)
{
    const auto places = static_cast<std::size_t>(formsPerSheet(batch.form));
    const auto skipped = static_cast<std::size_t>(batch.startSlot - 1);
    return sheet == 0 ? 0 : sheet * places - skipped;
}

std::vector<printing::PrintPlan> sheetPlans(const Batch& batch, std::size_t sheet)
{
    const double stepX = batch.form.sheet ? batch.form.sheet->stepX : 0.0;
    const double stepY = batch.form.sheet ? batch.form.sheet->stepY : 0.0;
    const int places = formsPerSheet(batch.form);
    std::vector<printing::PrintPlan> plans;
    std::size_t form = firstFormOn(batch, sheet);
    for (int place = sheet == 0 ? batch.startSlot - 1 : 0; place < places && form < batch.formCount(); ++place, ++form) {
        const model::Form filled = batch.table != nullptr
                                       ? formForRow(batch.form, batch.match, batch.table->rows.at(batch.rows.at(form)))
                                       : batch.form;
        const model::PrintMoment moment{batch.today, static_cast<std::int64_t>(form)};
        plans.push_back(printing::movedPlan(printing::planPage(filled, batch.picture, moment), place * stepX, place * stepY));
    }
    return plans;
}

BatchResult printBatch(toolkit::Printer& printer, const Batch& batch, const GoOn& goOn)
{
    requireStartSlot(batch);
    BatchResult result;
    const std::size_t sheets = sheetCount(batch);
    for (std::size_t sheet = 0; sheet < sheets; ++sheet) {
        const std::size_t first = firstFormOn(batch, sheet);
        const int firstRow = batch.table != nullptr ? batch.table->lineOfRow.at(batch.rows.at(first)) : 0;
        if (goOn && !goOn({first, batch.formCount(), firstRow})) {
            result.stopped = true;
            break;
        }
        const std::vector<printing::PrintPlan> plans = sheetPlans(batch, sheet);
        if (sheet > 0)
            printer.NewPage();
        printing::drawSheet(printer, plans);
        result.formsSent = first + plans.size();
        result.sheets = sheet + 1;
    }
    printer.EndDoc();
    return result;
}

} // namespace fill
