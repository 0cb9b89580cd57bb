#pragma once

#include "model/Form.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fill {

// Which field each column of a table fills: a field's slot (0 to 46) for each column, -1 for a column that
// fills none. A field is filled by one column at most.
struct ColumnMatch {
    std::vector<int> slotOfColumn;

    // The column that fills `slot`, or -1.
    int columnOf(int slot) const;
};

// Whether a column may fill the field: a field in use whose text is typed (not made by its kind).
bool fillable(const model::Form& form, int slot);

// The columns matched to the fields: a column headed "#N" fills field N; any other fills the first field
// whose name matches the heading, ignoring case, the spaces around both and the colon after the name. A
// column goes to a field only when no column before it took that field and it may be filled (fillable).
ColumnMatch matchColumns(const model::Form& form, const QStringList& header);

// The headings of the columns that fill no field, in the table's order.
QStringList unmatchedColumns(const ColumnMatch& match, const QStringList& header);
// The fillable fields no column fills, in slot order: they print their saved text.
std::vector<int> unfilledFields(const ColumnMatch& match, const model::Form& form);

// The column a field's printed text comes from, following copies and numbers in words to the field they
// read: -1 when it comes from none (a saved text, a date, a running number).
int columnBehind(const ColumnMatch& match, const model::Form& form, int slot);

} // namespace fill
