#pragma once

#include "model/Form.h"

#include <QJsonObject>
#include <QString>

namespace model {

// One template's entry in the extras file, as JSON:
//   { "sorszam": 12,
//     "fields": { "3": { "boxes": { "count": 8, "pitch": 5.0 }, "align": "right" }, ... },
//     "sheet": { "forms": 3, "step": [0.0, 99.0] } }
// Field keys are the field numbers the user sees; lengths are millimetres. Keys the program does not
// know, in the entry and in a field's entry, are kept in the form and written back as they were.

// Puts the entry's settings into `form` (its fields' extras, its sheet, the unknown keys); the rest of the
// form stays. Throws model::Error naming `where` (the file and the template) and what is wrong.
void readEntry(const QJsonObject& entry, Form& form, const QString& where);

// Whether anything of `form` lives in the extras file.
bool hasExtras(const Form& form);

// The entry that keeps `form`'s settings under the Sorszam `sorszam`; fields without settings are left out.
QJsonObject entryOf(const Form& form, int sorszam);

} // namespace model
