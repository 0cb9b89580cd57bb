#pragma once

#include <QString>
#include <QStringList>

namespace table {

// Whether the sheet `name` is the one asked for: `wanted` names it (ignoring case and surrounding spaces),
// or `wanted` is empty and this is the first sheet.
bool isWantedSheet(const QString& name, const QString& wanted, bool first);

// Refuses a spreadsheet that has no sheet `wanted` (or none at all), listing the sheets it has.
[[noreturn]] void failNoSuchSheet(const QString& path, const QString& wanted, const QStringList& names);

} // namespace table
