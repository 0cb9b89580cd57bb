#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Points XDG_CONFIG_HOME at a temporary folder for the lifetime of the object, so that what the program keeps
// in the user's config folder (the printer profiles) is the test's own; the variable comes back as it was.
class ConfigHome {
public:
    ConfigHome();
    ~ConfigHome();
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

    QString path() const { return folder_.path(); }
    // brevaro/printers.conf in the folder.
    QString printerProfilesPath() const;

private:
    QTemporaryDir folder_;
    bool wasSet_;
    QByteArray previous_;
};

} // namespace testsupport
