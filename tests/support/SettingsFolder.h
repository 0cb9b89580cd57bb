#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Puts the user's settings file in a temporary folder for the lifetime of the object: the program's
// settings are then kept in programFile() instead of the user's config folder, which comes back when
// the object goes.
class SettingsFolder {
public:
    SettingsFolder();
    ~SettingsFolder();
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    // Brevaro/Brevaro.conf in the folder: the file of the organisation and application "Brevaro".
    QString programFile() const;

private:
    QTemporaryDir folder_;
};

} // namespace testsupport
