#pragma once

#include <QString>
#include <QStringView>

namespace model {

// The text with spaces (0x20 only) removed at both ends; tabs and line breaks stay.
// Stored names and field texts are compared and shown this way.
QString trimSpaces(QStringView text);

// The text with spaces (0x20 only) removed at its end: a stored path padded to its field's length.
QString trimTrailingSpaces(QStringView text);

} // namespace model
