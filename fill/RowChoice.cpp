/*
 * Parses a comma-separated row list into inclusive ranges of shown row numbers and applies them to
 * a table. RowList keeps the ranges: chooses answers for one row number during a reading, and
 * rowsOf turns a table's row numbers into indexes, throwing for a range that meets no data row.
 * rowListOf rebuilds a list from indexes. chosenAmong and forEachChosenRow select rows by index
 * and depend on ascending index vectors such as rowsOf gives.
 */
#include "fill/RowChoice.h"

#include "model/Error.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace fill {

namespace {

model::Error unreadable(const QString& part)
{
    return model::Error(QStringLiteral("A sorok megadása nem értelmezhető: „%1”. Így adja meg őket: 2-40,45 "
                                       "(vagy 120- az utolsó sorig).")
                            .arg(part));
}

int numberIn(const QString& text, const QString& part)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // Zero, negative numbers and non-numbers are all refused, and the message quotes the whole
    // part.
    if (!ok || number < 1)
        throw unreadable(part);
    return number;
}

} // namespace

RowList::RowList(const QString& list)
{
    if (list.trimmed().isEmpty())
        return;
    for (const QString& rawPart : list.split(QLatin1Char(','))) {
        const QString part = rawPart.trimmed();
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        // Example: "120-" has its dash at 3, so first is 120 and the empty right side makes last
        // INT_MAX; "5" has no dash, so first and last are both 5; "-5" fails because its left side
        // is empty.
        const int first = numberIn(dash < 0 ? part : part.left(dash), part);
        const bool toLast = dash >= 0 && part.mid(dash + 1).trimmed().isEmpty();
        const int last = dash < 0 ? first : toLast ? std::numeric_limits<int>::max() : numberIn(part.mid(dash + 1), part);
        // "40-2" is refused rather than read as 2-40.
        if (last < first)
            throw unreadable(part);
        ranges_.push_back({part, first, last});
    }
}

bool RowList::chooses(int line) const
{
    // With no ranges, every line is chosen.
    return ranges_.empty() || std::any_of(ranges_.begin(), ranges_.end(), [line](const Range& range) {
               return line >= range.first && line <= range.last;
           });
}

std::vector<std::size_t> RowList::rowsOf(const std::vector<int>& lineOfRow) const
{
    // Every range is checked before any row is chosen, so one range meeting no data row throws
    // even when the others match.
    for (const Range& range : ranges_) {
        const bool any = std::any_of(lineOfRow.begin(), lineOfRow.end(),
                                     [&range](int line) { return line >= range.first && line <= range.last; });
        if (!any) {
            // A part written without '-' is a single number and gets its own message.
            throw model::Error(!range.written.contains(QLatin1Char('-'))
                                   ? QStringLiteral("A táblázat %1. sora nem adatsor: nincs ilyen sor, vagy a fejléc, "
                                                    "vagy üres.")
                                         .arg(range.first)
                                   : QStringLiteral("A(z) „%1” tartományban nincs adatsor.").arg(range.written));
        }
    }
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < lineOfRow.size(); ++row) {
        if (chooses(lineOfRow[row]))
            rows.push_back(row);
    }
    return rows;
}

std::vector<std::size_t> chooseRows(const std::vector<int>& lineOfRow, const QString& list)
{
    return RowList(list).rowsOf(lineOfRow);
}

QString rowListOf(const std::vector<int>& lineOfRow, const std::vector<std::size_t>& rows)
{
    QStringList parts;
    // Neighbouring indexes are merged, not neighbouring lines. Example: lineOfRow {2,3,4,6,7,8}
    // and rows {0,1,2,5} give "2-4,8".
    for (std::size_t k = 0; k < rows.size();) {
        std::size_t end = k;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1)
            ++end;
        const int first = lineOfRow[rows[k]];
        const int last = lineOfRow[rows[end]];
        parts.append(first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
        k = end + 1;
    }
    return parts.join(QLatin1Char(','));
}

RowChosen chosenAmong(const std::vector<std::size_t>& rows)
{
    // The lambda captures `rows` by reference and binary-searches it, so `rows` must be sorted
    // ascending and outlive the returned function.
    return [&rows](std::size_t index, int) { return std::binary_search(rows.begin(), rows.end(), index); };
}

void forEachChosenRow(table::RowSource& table, const std::vector<std::size_t>& rows,
                      const std::function<bool(const table::TableRow&)>& visit)
{
    auto next = rows.begin();
    table.forEachRow([&](std::size_t index, const table::TableRow& row) {
        // With an empty `rows`, the reading stops at the first row without visiting anything.
        if (next == rows.end())
            return false;
        if (index != *next)
            return true;
        ++next;
        // The reading stops after the last chosen row or when visit returns false; `rows` must be
        // ascending, or `next` never reaches later indexes.
        return visit(row) && next != rows.end();
    });
}

} // namespace fill
