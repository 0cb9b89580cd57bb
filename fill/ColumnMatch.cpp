/*
 * Matches a table's header columns to a form's field slots and answers questions about that match.
 * matchColumns walks the header once, tries a "#N" heading first and then a case-insensitive name,
 * and records one slot or -1 per column. columnOf searches that vector linearly, so a slot an
 * earlier column already took is refused to later ones. unmatchedColumns and unfilledFields read
 * the finished match, and columnBehind follows a field's copy or words-of source back to the
 * column that feeds it.
 */
#include "fill/ColumnMatch.h"

#include "model/PrintedTexts.h"

#include <algorithm>
#include <variant>

namespace fill {

namespace {

// "#12" names field 12; anything else is no field number.
int fieldNumberIn(const QString& heading)
{
    // Example: " # 12 " trims to "# 12", and mid(1).trimmed() gives "12", so the result is 12; "#"
    // or "#x" fails toInt and gives 0, the same as a heading without '#'.
    const QString trimmed = heading.trimmed();
    if (!trimmed.startsWith(QLatin1Char('#')))
        return 0;
    bool number = false;
    const int field = trimmed.mid(1).trimmed().toInt(&number);
    return number ? field : 0;
}

bool sameName(const QString& heading, const QString& fieldName)
{
    // An empty plain name never matches, so a field without a name cannot take any heading.
    const QString name = model::plainFieldName(fieldName);
    return !name.isEmpty() && heading.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

int ColumnMatch::columnOf(int slot) const
{
    const auto found = std::find(slotOfColumn.cbegin(), slotOfColumn.cend(), slot);
    // The index of the first column holding the slot is that column's number.
    return found == slotOfColumn.cend() ? -1 : static_cast<int>(found - slotOfColumn.cbegin());
}

bool fillable(const model::Form& form, int slot)
{
    // Out-of-range slots, including the -1 a failed match leaves, are never fillable, so
    // matchColumns can pass its result through unchecked.
    if (slot < 0 || slot >= form.fieldCount)
        return false;
    const model::FormField& field = form.field(slot);
    return field.shown && field.extras.typed();
}

ColumnMatch matchColumns(const model::Form& form, const QStringList& header)
{
    ColumnMatch match;
    for (const QString& heading : header) {
        // A "#N" heading gives slot N-1, and a number outside the form leaves the column unmatched
        // without trying names; no number gives -1 and falls through to matching by name.
        int slot = fieldNumberIn(heading) - 1;
        if (slot < 0) {
            for (int candidate = 0; candidate < form.fieldCount; ++candidate) {
                if (sameName(heading, form.field(candidate).name) && fillable(form, candidate)
                    && match.columnOf(candidate) < 0) {
                    slot = candidate;
                    break;
                }
            }
        }
        // This re-check matters for the "#N" path: a numbered heading naming an unfillable or
        // already taken field gets -1 rather than another field.
        const bool usable = fillable(form, slot) && match.columnOf(slot) < 0;
        match.slotOfColumn.push_back(usable ? slot : -1);
    }
    return match;
}

QStringList unmatchedColumns(const ColumnMatch& match, const QStringList& header)
{
    QStringList columns;
    // Header is indexed by column, so it must have an entry for every column of the match, as it
    // does when both came from the same matchColumns call.
    for (std::size_t column = 0; column < match.slotOfColumn.size(); ++column) {
        if (match.slotOfColumn[column] < 0)
            columns.append(header.at(static_cast<qsizetype>(column)));
    }
    return columns;
}

std::vector<int> unfilledFields(const ColumnMatch& match, const model::Form& form)
{
    std::vector<int> fields;
    for (int slot = 0; slot < form.fieldCount; ++slot) {
        if (fillable(form, slot) && match.columnOf(slot) < 0)
            fields.push_back(slot);
    }
    return fields;
}

// Field numbers in copy sources start at 1, hence the -1. Example: slot 4 copying field 2 steps to
// slot 1; if slot 1's source is typed (monostate), the column filling slot 1 is returned, and any
// other source kind gives -1.
int columnBehind(const ColumnMatch& match, const model::Form& form, int slot)
{
    // A chain of copies is at most as long as there are fields; a circle ends it.
    for (int step = 0; step < model::Form::SlotCount && slot >= 0 && slot < model::Form::SlotCount; ++step) {
        const model::FieldSource& source = form.field(slot).extras.source;
        if (const auto* copy = std::get_if<model::CopyOf>(&source))
            slot = copy->field - 1;
        else if (const auto* words = std::get_if<model::WordsOf>(&source))
            slot = words->field - 1;
        else
            return std::holds_alternative<std::monostate>(source) ? match.columnOf(slot) : -1;
    }
    return -1;
}

} // namespace fill
