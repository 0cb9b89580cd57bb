#include "fill/BatchCheck.h"

#include <utility>

namespace fill {

namespace {

// A table read through, keeping the cells of the first `count` rows that `chosen` takes as they pass, and
// telling `headerCame` the header before the first row is given on.
class KeepingRows final : public table::RowSource {
public:
    KeepingRows(table::RowSource& table, RowChosen chosen, std::size_t count, std::function<void()> headerCame = {})
        : table_(table), chosen_(std::move(chosen)), count_(count), headerCame_(std::move(headerCame))
    {
    }

    const QStringList& header() const override { return table_.header(); }
    const std::vector<int>& lineOfRow() const override { return table_.lineOfRow(); }
    void forEachRow(const table::RowVisit& visit) override
    {
        kept_.clear();
        bool first = true;
        table_.forEachRow([&](std::size_t index, const table::TableRow& row) {
            if (first && headerCame_)
                headerCame_();
            first = false;
            if (kept_.size() < count_ && chosen_(index, row.line))
                kept_.push_back(row.cells);
            return visit(index, row);
        });
    }

    const std::vector<QStringList>& kept() const { return kept_; }

private:
    table::RowSource& table_;
    RowChosen chosen_;
    std::size_t count_;
    std::function<void()> headerCame_;
    std::vector<QStringList> kept_;
};

// The forms the first sheet takes at most: its places from the start slot on.
std::size_t placesOnFirstSheet(const Batch& batch)
{
    return static_cast<std::size_t>(formsPerSheet(batch.form) - (batch.startSlot - 1));
}

std::vector<RowFault> checkKeeping(toolkit::Printer& printer, const Batch& batch, KeepingRows& reading,
                                   const RowChosen& chosen)
{
    return checkRows(printer, batch.form, batch.match, reading, chosen, batch.picture, {batch.today, 0});
}

} // namespace

CheckedBatch checkBatch(toolkit::Printer& printer, const Batch& batch)
{
    requireStartSlot(batch);
    const RowChosen chosen = chosenAmong(batch.rows);
    KeepingRows reading(*batch.table, chosen, placesOnFirstSheet(batch));
    CheckedBatch checked;
    checked.faults = checkKeeping(printer, batch, reading, chosen);
    if (checked.faults.empty())
        checked.firstSheet = sheetPlans(batch, 0, reading.kept());
    return checked;
}

CheckedBatch checkBatch(toolkit::Printer& printer, Batch& batch, const RowList& wanted, const MatchColumns& match)
{
    requireStartSlot(batch);
    const RowChosen chosen = [&wanted](std::size_t, int line) { return wanted.chooses(line); };
    // checkRows looks at the batch's match only when the first row has come, by which time it is set.
    KeepingRows reading(*batch.table, chosen, placesOnFirstSheet(batch), [&] { match(batch, batch.table->header()); });
    CheckedBatch checked;
    checked.faults = checkKeeping(printer, batch, reading, chosen);
    batch.rows = wanted.rowsOf(batch.table->lineOfRow());
    if (checked.faults.empty())
        checked.firstSheet = sheetPlans(batch, 0, reading.kept());
    return checked;
}

} // namespace fill
