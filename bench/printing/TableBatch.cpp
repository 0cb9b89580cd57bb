#include "bench/printing/TableBatch.h"

#include "fill/RowCheck.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QFile>

#include <memory>
#include <stdexcept>

namespace benchsupport {

namespace {

constexpr int Columns = 10;

QStringList memberHeader()
{
    QStringList header;
    for (int column = 0; column < Columns; ++column)
        header.append(QStringLiteral("Adat %1").arg(column + 1));
    return header;
}

QStringList memberRow(int row)
{
    QStringList cells;
    for (int column = 0; column < Columns; ++column)
        cells.append(QStringLiteral("Tag %1 / %2 Őrség").arg(row + 1).arg(column + 1));
    return cells;
}

} // namespace

table::Table memberTable(int rows)
{
    table::Table table;
    table.header = memberHeader();
    table.rows.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        table.rows.push_back(memberRow(row));
        table.lineOfRow.push_back(row + 2);
    }
    return table;
}

void writeMemberCsv(int rows, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("the member table cannot be written");
    file.write(memberHeader().join(u';').toUtf8() + '\n');
    for (int row = 0; row < rows; ++row)
        file.write(memberRow(row).join(u';').toUtf8() + '\n');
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

fill::Batch batchOf(const model::Form& form, table::RowSource& table)
{
    fill::Batch batch;
    batch.form = form;
    batch.table = &table;
    // A reading that stops at the first row finds the header, as the command line's does.
    table.forEachRow([](std::size_t, const table::TableRow&) { return false; });
    batch.match = fill::matchColumns(form, table.header());
    return batch;
}

void printBatchToPdf(fill::Batch batch, const QString& path)
{
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(path));
    const fill::RowList everyRow{QString()};
    if (!fill::checkRows(printer, batch.form, batch.match, *batch.table,
                         [&everyRow](std::size_t, int line) { return everyRow.chooses(line); }, batch.picture)
             .empty())
        throw std::logic_error("the benchmark's rows do not print");
    batch.rows = everyRow.rowsOf(batch.table->lineOfRow());
    fill::printBatch(printer, batch);
}

} // namespace benchsupport
