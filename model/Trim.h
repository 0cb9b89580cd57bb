#pragma once

#include <QString>
#include <QStringView>

namespace model {

// The text with spaces (0x20 only) removed at both ends; tabs and line breaks stay.
// Stored names and field texts are compared and shown this way.
QString trimSpaces(QStringView text);
// The same as a view into `text`.
QStringView trimSpacesView(QStringView text);
// Whether `text`, trimmed, equals `trimmed`: for searching many names, without copying them and without
// walking a name's padding unless its start already matches.
bool trimmedEquals(QStringView text, QStringView trimmed);

// The text with spaces (0x20 only) removed at its end: a stored path padded to its field's length.
QString trimTrailingSpaces(QStringView text);

} // namespace model
