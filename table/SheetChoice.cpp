/*
 * Picks out the sheet a user asked for by name, or the first one when none is named, and throws a
 * Hungarian error listing the real sheet names when no such sheet exists.
 */
#include "table/SheetChoice.h"

#include "model/Error.h"

namespace table {

bool isWantedSheet(const QString& name, const QString& wanted, bool first)
{
    // A name of only spaces counts as no name, so the first sheet is taken.
    if (wanted.trimmed().isEmpty())
        return first;
    return name.trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

void failNoSuchSheet(const QString& path, const QString& wanted, const QStringList& names)
{
    if (names.isEmpty())
        throw model::Error(QStringLiteral("A(z) „%1” táblázatban nincs egyetlen munkalap sem.").arg(path));
    // Each name is put in Hungarian quotation marks and joined by commas, so names with spaces
    // stay readable.
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QStringLiteral("„%1”").arg(name));
    throw model::Error(QStringLiteral("A(z) „%1” táblázatban nincs „%2” nevű munkalap. A munkalapjai: %3.")
                           .arg(path, wanted.trimmed(), quoted.join(QStringLiteral(", "))));
}

} // namespace table
