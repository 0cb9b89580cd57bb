#include "fill/BatchCheck.h"

#include "fill/RowChoice.h"

#include <span>

namespace fill {

namespace {

// A table read through, keeping the cells of the rows `kept` names (indexes in the table's order) as they pass.
class KeepingRows final : public table::RowSource {
public:
    KeepingRows(table::RowSource& table, std::span<const std::size_t> kept) : table_(table), wanted_(kept) {}

    const QStringList& header() const override { return table_.header(); }
    const std::vector<int>& lineOfRow() const override { return table_.lineOfRow(); }
    void forEachRow(const table::RowVisit& visit) override
    {
        kept_.clear();
        auto next = wanted_.begin();
        table_.forEachRow([&](std::size_t index, const table::TableRow& row) {
            if (next != wanted_.end() && index == *next) {
                kept_.push_back(row.cells);
                ++next;
            }
            return visit(index, row);
        });
    }

    const std::vector<QStringList>& kept() const { return kept_; }

private:
    table::RowSource& table_;
    std::span<const std::size_t> wanted_;
    std::vector<QStringList> kept_;
};

} // namespace

CheckedBatch checkBatch(toolkit::Printer& printer, const Batch& batch)
{
    requireStartSlot(batch);
    const std::span<const std::size_t> chosen(batch.rows);
    KeepingRows reading(*batch.table, chosen.first(formsOn(batch, 0)));
    CheckedBatch checked;
    checked.faults = checkRows(printer, batch.form, batch.match, reading, chosenAmong(batch.rows), batch.picture,
                               {batch.today, 0});
    if (checked.faults.empty())
        checked.firstSheet = sheetPlans(batch, 0, reading.kept());
    return checked;
}

} // namespace fill
