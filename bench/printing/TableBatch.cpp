#include "bench/printing/TableBatch.h"

#include "fill/RowCheck.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <memory>
#include <numeric>
#include <stdexcept>

namespace benchsupport {

namespace {

constexpr int Columns = 10;

} // namespace

table::Table memberTable(int rows)
{
    table::Table table;
    for (int column = 0; column < Columns; ++column)
        table.header.append(QStringLiteral("Adat %1").arg(column + 1));
    table.rows.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        QStringList cells;
        for (int column = 0; column < Columns; ++column)
            cells.append(QStringLiteral("Tag %1 / %2 Őrség").arg(row + 1).arg(column + 1));
        table.rows.push_back(cells);
        table.lineOfRow.push_back(row + 2);
    }
    return table;
}

model::Form memberForm()
{
    model::Form form;
    form.fieldCount = Columns;
    for (int slot = 0; slot < Columns; ++slot) {
        model::FormField& field = form.field(slot);
        field.name = QStringLiteral("Adat %1:").arg(slot + 1);
        field.left = model::Twips::fromScreen(static_cast<float>((20.0 + (slot % 2) * 90.0) * model::MmTwip));
        field.top = model::Twips::fromScreen(static_cast<float>((30.0 + (slot / 2) * 45.0) * model::MmTwip));
    }
    return form;
}

fill::Batch batchOf(const model::Form& form, const table::Table& table)
{
    fill::Batch batch;
    batch.form = form;
    batch.table = &table;
    batch.match = fill::matchColumns(form, table.header);
    batch.rows.resize(table.rows.size());
    std::iota(batch.rows.begin(), batch.rows.end(), std::size_t{0});
    return batch;
}

void printBatchToPdf(const fill::Batch& batch, const QString& path)
{
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(path));
    if (!fill::checkRows(printer, batch.form, batch.match, *batch.table, batch.rows, batch.picture).empty())
        throw std::logic_error("the benchmark's rows do not print");
    fill::printBatch(printer, batch);
}

} // namespace benchsupport
