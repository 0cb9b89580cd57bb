#include "fill/Batch.h"

#include "fill/RowCheck.h"
#include "model/Error.h"
#include "model/PrintedTexts.h"
#include "printing/LayOutPage.h"

#include <algorithm>

namespace fill {

int Batch::formsPerSheet() const
{
    return form.sheet ? std::max(form.sheet->forms, 1) : 1;
}

void requireStartSlot(const Batch& batch)
{
    const int places = batch.formsPerSheet();
    if (batch.startSlot < 1 || batch.startSlot > places) {
        throw model::Error(QStringLiteral("A(z) „%1” nyomtatványból %2 fér egy lapra, így a kezdő hely 1 és %2 "
                                          "között lehet, nem %3.")
                               .arg(batch.form.name.trimmed())
                               .arg(places)
                               .arg(batch.startSlot));
    }
}

BatchResult printBatch(toolkit::Printer& printer, const Batch& batch, const GoOn& goOn)
{
    requireStartSlot(batch);
    const int places = batch.formsPerSheet();
    const double stepX = batch.form.sheet ? batch.form.sheet->stepX : 0.0;
    const double stepY = batch.form.sheet ? batch.form.sheet->stepY : 0.0;
    const std::size_t count = batch.formCount();

    BatchResult result;
    std::vector<printing::PrintPlan> sheet;
    int place = batch.startSlot - 1;
    for (std::size_t k = 0; k < count;) {
        const int firstRow = batch.table != nullptr ? batch.table->lineOfRow.at(batch.rows.at(k)) : 0;
        if (goOn && !goOn({k, count, firstRow})) {
            result.stopped = true;
            break;
        }
        sheet.clear();
        for (; place < places && k < count; ++place, ++k) {
            const model::Form form = batch.table != nullptr
                                         ? formForRow(batch.form, batch.match, batch.table->rows.at(batch.rows.at(k)))
                                         : batch.form;
            const model::PrintMoment moment{batch.today, static_cast<std::int64_t>(k)};
            sheet.push_back(printing::movedPlan(printing::planPage(form, batch.picture, moment), place * stepX,
                                                place * stepY));
        }
        if (result.sheets > 0)
            printer.NewPage();
        printing::drawSheet(printer, sheet);
        result.formsSent = k;
        ++result.sheets;
        place = 0;
    }
    printer.EndDoc();
    return result;
}

} // namespace fill
