#pragma once

#include <QString>
#include <QStringView>

namespace model {

// The text with spaces (0x20 only) removed at both ends; tabs and line breaks stay.
// Stored names and field texts are compared and shown this way.
QString trimSpaces(QStringView text);
// The same as a view into `text`, for comparing many names without copying them.
QStringView trimSpacesView(QStringView text);

} // namespace model
