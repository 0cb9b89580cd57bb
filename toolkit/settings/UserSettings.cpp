/*
 * Each read and write builds a fresh QSettings for the user's scope under fixed organisation and
 * application names, then reads or sets one key. Flags are stored as bool and texts as strings.
 */
#include "toolkit/settings/UserSettings.h"

namespace toolkit {

QSettings UserSettings::file()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Brevaro"), QStringLiteral("Brevaro"));
}

QString UserSettings::text(const QString& key, const QString& absent) const
{
    return file().value(key, absent).toString();
}

bool UserSettings::flag(const QString& key, bool absent) const
{
    return file().value(key, absent).toBool();
}

void UserSettings::setText(const QString& key, const QString& text)
{
    file().setValue(key, text);
}

void UserSettings::setFlag(const QString& key, bool flag)
{
    file().setValue(key, flag);
}

} // namespace toolkit
