/*
 * Checks the rows of a table as they arrive one at a time and passes each data row on, so no row
 * is held. The first non-blank row becomes the header. takeHeader sets width_, tableColumnOf_ and
 * namedColumns_, which every later row and targetsOf depend on. Each later non-blank row is placed
 * in header order, filled from merged ranges by spreadInto, and then handed to the sink. Merges
 * queued by addMerge wait in waiting_ until their first row arrives, and rows must arrive in
 * increasing order because covered-row bookkeeping only moves forward. Once the sink returns
 * false, ended_ turns further rows and finish into no-ops.
 */
#include "table/TableBuilder.h"

#include "model/Error.h"
#include "table/CellReference.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace table {
namespace {

// Whitespace-only counts as blank, so such a row is skipped and such a cell in an unnamed column
// is not an error.
bool isBlank(const QString& value)
{
    return QStringView(value).trimmed().isEmpty();
}

// An empty span is all blank too, so a row with no cells is skipped like one holding only spaces.
bool allBlank(std::span<const SheetCell> cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const SheetCell& cell) { return isBlank(cell.value); });
}

} // namespace

TableBuilder::TableBuilder(QString path, QString sheet, RowSink sink)
    : path_(std::move(path)), sheet_(std::move(sheet)), sink_(std::move(sink))
{
}

// The merge's index in merges_ becomes its order; a multimap keeps merges with the same first row
// in the order they were added, so the later one is laid over the earlier.
void TableBuilder::addMerge(const MergedRange& merge)
{
    waiting_.emplace(merge.firstRow, merges_.size());
    merges_.push_back(merge);
}

// Empty fields become no cells, but the field count still goes on, so a short record is caught:
// fields "a", "", "c" give cells at 0 and 2 and a count of 3.
void TableBuilder::addTextRow(int line, const QStringList& fields)
{
    std::vector<SheetCell> cells;
    cells.reserve(static_cast<std::size_t>(fields.size()));
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (!fields[k].isEmpty())
            cells.push_back({static_cast<int>(k), fields[k]});
    }
    addRow(line, cells, static_cast<int>(fields.size()));
}

// A sheet lists only cells holding values, so no field count exists and -1 skips the short-record
// check.
void TableBuilder::addSheetRow(int row, std::span<const SheetCell> cells)
{
    addRow(row, cells, -1);
}

void TableBuilder::addRow(int line, std::span<const SheetCell> cells, int fieldCount)
{
    if (ended_ || allBlank(cells))
        return;
    // The header's line is kept so that merges starting on or above it are not spread into data.
    if (!hasHeader_) {
        headerLine_ = line;
        takeHeader(cells);
        return;
    }
    // Only text records are checked for shortness: with a header 4 columns wide, a 3-field record
    // is refused, giving 4 and 3 in the message.
    if (fieldCount >= 0 && fieldCount < width_) {
        throw model::Error(QStringLiteral("%1 %2. sora rövidebb, mint a fejléce: %3 oszlop helyett %4.")
                               .arg(possessor())
                               .arg(line)
                               .arg(width_)
                               .arg(fieldCount));
    }
    // Checked before the row is built, so the limit counts data rows only and the header is never
    // counted.
    if (dataRows_ >= kMaxRows) {
        throw model::Error(QStringLiteral("%1 több mint %2 adatsora van; ennyi nem olvasható be.")
                               .arg(owner())
                               .arg(kMaxRows));
    }
    // One slot per named column; cells of unnamed columns never get a slot.
    QStringList row(header_.size());
    for (const SheetCell& cell : cells) {
        // Columns at or past width_ have no entry in tableColumnOf_, so they map to -1 like
        // unnamed ones.
        const int at = cell.column < width_ ? tableColumnOf_[static_cast<std::size_t>(cell.column)] : -1;
        if (at >= 0) {
            row[at] = cell.value;
            continue;
        }
        if (isBlank(cell.value))
            continue;
        // Data past the header's last name makes the row longer than its header; otherwise,
        // further down, the column lies inside the header but has no name.
        if (cell.column >= width_) {
            throw model::Error(QStringLiteral("%1 %2. sora hosszabb, mint a fejléce: a(z) %3 oszlopában is van "
                                              "adat, de a fejlécnek csak %4 oszlopa van.")
                                   .arg(possessor())
                                   .arg(line)
                                   .arg(columnName(cell.column))
                                   .arg(width_));
        }
        throw model::Error(QStringLiteral("%1 fejlécében a(z) %2 oszlopnak nincs neve, pedig a(z) %3. sorban van "
                                          "benne adat.")
                               .arg(possessor(), columnName(cell.column))
                               .arg(line));
    }
    ++dataRows_;
    // Merges are spread after the row's own cells are placed, so a merge can read its top-left
    // value from this very row.
    spreadInto(line, row);
    // A false from the sink ends the reading; later rows and finish do nothing.
    ended_ = !sink_(header_, {line, std::move(row)});
}

// Trailing blank header cells do not widen the table: names at columns 0 and 1 plus spaces at
// column 3 give width_ 2.
void TableBuilder::takeHeader(std::span<const SheetCell> cells)
{
    hasHeader_ = true;
    for (const SheetCell& cell : cells) {
        if (!isBlank(cell.value))
            width_ = std::max(width_, cell.column + 1);
    }
    std::vector<QString> names(static_cast<std::size_t>(width_));
    for (const SheetCell& cell : cells) {
        if (cell.column < width_)
            names[static_cast<std::size_t>(cell.column)] = cell.value.trimmed();
    }
    // Only named columns count toward kMaxColumns; blank header cells inside the width cost
    // nothing.
    const auto named = std::count_if(names.begin(), names.end(), [](const QString& name) { return !name.isEmpty(); });
    if (named > kMaxColumns) {
        throw model::Error(QStringLiteral("%1 több oszlopa van (%2), mint ahány mező egy nyomtatványon lehet (%3).")
                               .arg(owner())
                               .arg(named)
                               .arg(kMaxColumns));
    }
    QHash<QString, int> columnOfName;
    tableColumnOf_.assign(names.size(), -1);
    for (int column = 0; column < width_; ++column) {
        const QString& name = names[static_cast<std::size_t>(column)];
        if (name.isEmpty())
            continue;
        // Names are compared case-folded, so two names differing only in letter case count as a
        // repeated name.
        const QString key = name.toCaseFolded();
        if (const auto earlier = columnOfName.constFind(key); earlier != columnOfName.cend()) {
            throw model::Error(QStringLiteral("%1 fejlécében kétszer szerepel a(z) „%2” oszlopnév: a(z) %3 és a(z) "
                                              "%4 oszlopban.")
                                   .arg(possessor(), name, columnName(*earlier), columnName(column)));
        }
        columnOfName.insert(key, column);
        namedColumns_.push_back(column);
        // A column's place in header_ is the number of names before it: names at columns 0, 2 and
        // 5 give tableColumnOf_ 0, -1, 1, -1, -1, 2 and namedColumns_ 0, 2, 5, kept ascending for
        // targetsOf's binary search.
        tableColumnOf_[static_cast<std::size_t>(column)] = static_cast<int>(header_.size());
        header_.append(name);
    }
}

void TableBuilder::finish()
{
    // A reading the sink stopped saw only part of the rows, so none of the checks apply.
    if (ended_)
        return;
    // No header means every row was blank or none came.
    if (!hasHeader_)
        throw model::Error(QStringLiteral("%1 üres.").arg(subject()));
    if (dataRows_ == 0)
        throw model::Error(QStringLiteral("%1 csak fejléce van, nincs benne adatsor.").arg(owner()));
    // Ranges that do not overlap fill each cell at most once; more filling than there are cells means
    // ranges lying over one another, which only a damaged file has.
    if (cellsFilled_ > dataRows_ * header_.size())
        throw model::Error(QStringLiteral("%1 sérült: egyesített cellái egymásra lógnak.").arg(subject()));
}

// Every cell of a merged range reads as its top-left cell, which is read in the range's first row: each
// merge starts spreading there, and the merges are laid over a row in their order, as if each were spread
// over the whole table before the next.
void TableBuilder::spreadInto(int line, QStringList& row)
{
    // Rows come in increasing order, so a merge that ended above this row never applies again.
    std::erase_if(spreading_, [line](const Spreading& merge) { return merge.range.lastRow < line; });
    std::vector<Spreading> starting;
    // waiting_ is ordered by first row, so every merge whose first row is at or before this line
    // is taken here, and each is then erased whether or not it starts spreading.
    while (!waiting_.empty() && waiting_.begin()->first <= line) {
        const auto first = waiting_.begin();
        const MergedRange& merge = merges_[first->second];
        // A merge whose first row is the header's, above it or blank gives no value.
        if (first->first == line && merge.firstRow > headerLine_ && merge.firstColumn < width_ &&
            tableColumnOf_[static_cast<std::size_t>(merge.firstColumn)] >= 0)
            starting.push_back({first->second, merge, {}, targetsOf(merge)});
        waiting_.erase(first);
    }
    if (starting.empty() && spreading_.empty())
        return;
    const std::size_t before = spreading_.size();
    spreading_.insert(spreading_.end(), starting.begin(), starting.end());
    // Both parts are already sorted by order, because starting was filled in insertion order;
    // merging them keeps spreading_ sorted so later merges overwrite earlier ones.
    std::inplace_merge(spreading_.begin(), spreading_.begin() + static_cast<std::ptrdiff_t>(before), spreading_.end(),
                       [](const Spreading& a, const Spreading& b) { return a.order < b.order; });
    for (auto merge = spreading_.begin(); merge != spreading_.end();) {
        if (merge->range.firstRow == line) {
            // The top-left value is read after earlier merges have filled this row, so a merge
            // starting inside an earlier one takes that merge's value.
            merge->value = row[tableColumnOf_[static_cast<std::size_t>(merge->range.firstColumn)]];
            // An empty top-left cell gives nothing to spread, so the merge is dropped and its
            // cells keep their own values.
            if (merge->value.isEmpty()) {
                merge = spreading_.erase(merge);
                continue;
            }
        }
        // Covered cells are overwritten even when they hold their own values.
        for (const int target : merge->targets)
            row[target] = merge->value;
        cellsFilled_ += static_cast<qint64>(merge->targets.size());
        // A damaged file's ranges are not followed for ever: no table has more cells than this.
        if (cellsFilled_ > static_cast<qint64>(kMaxRows) * kMaxColumns)
            throw model::Error(QStringLiteral("%1 sérült: egyesített cellái egymásra lógnak.").arg(subject()));
        ++merge;
    }
}

std::vector<int> TableBuilder::targetsOf(const MergedRange& merge) const
{
    // Only the named columns are walked: a range as wide as the sheet costs no more than the names.
    std::vector<int> targets;
    // lower_bound finds the first named column inside the range: with namedColumns_ 0, 2, 5 and
    // columns 1 to 4, only column 2 is taken, giving table position 1.
    for (auto column = std::lower_bound(namedColumns_.begin(), namedColumns_.end(), merge.firstColumn);
         column != namedColumns_.end() && *column <= merge.lastColumn; ++column)
        targets.push_back(tableColumnOf_[static_cast<std::size_t>(*column)]);
    return targets;
}

QString TableBuilder::subject() const
{
    if (sheet_.isEmpty())
        return QStringLiteral("A(z) „%1” táblázat").arg(path_);
    return QStringLiteral("A(z) „%1” táblázat „%2” munkalapja").arg(path_, sheet_);
}

QString TableBuilder::possessor() const
{
    if (sheet_.isEmpty())
        return QStringLiteral("A(z) „%1” táblázat").arg(path_);
    return QStringLiteral("A(z) „%1” táblázat „%2” munkalapjának").arg(path_, sheet_);
}

// For a sheet, the possessive form already reads right before "van".
QString TableBuilder::owner() const
{
    if (sheet_.isEmpty())
        return QStringLiteral("A(z) „%1” táblázatnak").arg(path_);
    return possessor();
}

QString TableBuilder::columnName(int column) const
{
    // A sheet's columns go by their letters, a text table's by their number.
    if (sheet_.isEmpty())
        return QStringLiteral("%1.").arg(column + 1);
    return columnLetters(column);
}

} // namespace table
