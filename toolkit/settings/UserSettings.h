#pragma once

#include "toolkit/settings/Settings.h"

#include <QSettings>

namespace toolkit {

// The user's settings file as Qt keeps it for the organisation and application "Brevaro" in the
// user's scope: ~/.config/Brevaro/Brevaro.conf ($XDG_CONFIG_HOME/Brevaro/), the file every version
// of the program has kept its settings in.
class UserSettings final : public Settings {
public:
    QString text(const QString& key, const QString& absent) const override;
    bool flag(const QString& key, bool absent) const override;
    void setText(const QString& key, const QString& text) override;
    void setFlag(const QString& key, bool flag) override;

private:
    // The file is opened for each read and write, and a write is in the file when the call returns:
    // another copy of the program running at the same time reads what this one wrote, and a crash
    // loses nothing written before it.
    static QSettings file();
};

} // namespace toolkit
