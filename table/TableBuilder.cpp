#include "table/TableBuilder.h"

#include "model/Error.h"
#include "table/CellReference.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace table {
namespace {

bool isBlank(const QString& value)
{
    return value.trimmed().isEmpty();
}

bool allBlank(std::span<const SheetCell> cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const SheetCell& cell) { return isBlank(cell.value); });
}

} // namespace

TableBuilder::TableBuilder(QString path, QString sheet) : path_(std::move(path)), sheet_(std::move(sheet)) {}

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

void TableBuilder::addSheetRow(int row, std::span<const SheetCell> cells)
{
    addRow(row, cells, -1);
}

void TableBuilder::addRow(int line, std::span<const SheetCell> cells, int fieldCount)
{
    if (allBlank(cells))
        return;
    if (!hasHeader_) {
        headerLine_ = line;
        takeHeader(cells);
        return;
    }
    if (fieldCount >= 0 && fieldCount < width_) {
        throw model::Error(QStringLiteral("%1 %2. sora rövidebb, mint a fejléce: %3 oszlop helyett %4.")
                               .arg(possessor())
                               .arg(line)
                               .arg(width_)
                               .arg(fieldCount));
    }
    if (table_.rows.size() >= static_cast<std::size_t>(kMaxRows)) {
        throw model::Error(QStringLiteral("%1 több mint %2 adatsora van; ennyi nem olvasható be.")
                               .arg(owner())
                               .arg(kMaxRows));
    }
    QStringList row(table_.header.size());
    for (const SheetCell& cell : cells) {
        const int at = cell.column < width_ ? tableColumnOf_[static_cast<std::size_t>(cell.column)] : -1;
        if (at >= 0) {
            row[at] = cell.value;
            continue;
        }
        if (isBlank(cell.value))
            continue;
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
    table_.rows.push_back(std::move(row));
    table_.lineOfRow.push_back(line);
}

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
        const QString key = name.toCaseFolded();
        if (const auto earlier = columnOfName.constFind(key); earlier != columnOfName.cend()) {
            throw model::Error(QStringLiteral("%1 fejlécében kétszer szerepel a(z) „%2” oszlopnév: a(z) %3 és a(z) "
                                              "%4 oszlopban.")
                                   .arg(possessor(), name, columnName(*earlier), columnName(column)));
        }
        columnOfName.insert(key, column);
        namedColumns_.push_back(column);
        tableColumnOf_[static_cast<std::size_t>(column)] = static_cast<int>(table_.header.size());
        table_.header.append(name);
    }
}

Table TableBuilder::finish(std::span<const MergedRange> merges)
{
    if (!hasHeader_)
        throw model::Error(QStringLiteral("%1 üres.").arg(subject()));
    if (table_.rows.empty())
        throw model::Error(QStringLiteral("%1 csak fejléce van, nincs benne adatsor.").arg(owner()));
    // Ranges that do not overlap fill each cell at most once; more filling than there are cells means
    // ranges lying over one another, which only a damaged file has, and bounds the work it can cause.
    qint64 cellsFilled = 0;
    for (const MergedRange& merge : merges)
        spread(merge, cellsFilled);
    return std::move(table_);
}

void TableBuilder::spread(const MergedRange& merge, qint64& cellsFilled)
{
    if (merge.firstRow <= headerLine_)
        return;
    const std::vector<int>& lines = table_.lineOfRow;
    const auto first = std::lower_bound(lines.begin(), lines.end(), merge.firstRow);
    if (first == lines.end() || *first != merge.firstRow || merge.firstColumn >= width_)
        return;
    const int source = tableColumnOf_[static_cast<std::size_t>(merge.firstColumn)];
    const QStringList& topRow = table_.rows[static_cast<std::size_t>(first - lines.begin())];
    if (source < 0 || topRow[source].isEmpty())
        return;
    const QString value = topRow[source];
    const auto last = std::upper_bound(first, lines.end(), merge.lastRow);
    // Only the named columns are walked: a range as wide as the sheet costs no more than the names.
    std::vector<int> targets;
    for (auto column = std::lower_bound(namedColumns_.begin(), namedColumns_.end(), merge.firstColumn);
         column != namedColumns_.end() && *column <= merge.lastColumn; ++column)
        targets.push_back(tableColumnOf_[static_cast<std::size_t>(*column)]);
    cellsFilled += static_cast<qint64>(last - first) * static_cast<qint64>(targets.size());
    if (cellsFilled > static_cast<qint64>(lines.size()) * table_.header.size())
        throw model::Error(QStringLiteral("%1 sérült: egyesített cellái egymásra lógnak.").arg(subject()));
    for (auto row = first; row != last; ++row) {
        QStringList& cells = table_.rows[static_cast<std::size_t>(row - lines.begin())];
        for (const int target : targets)
            cells[target] = value;
    }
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
