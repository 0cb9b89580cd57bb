#include "tests/support/SettingsFolder.h"

#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace testsupport {

SettingsFolder::SettingsFolder()
{
    EXPECT_TRUE(folder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
}

SettingsFolder::~SettingsFolder()
{
    // Qt's own place for the user's settings on a freedesktop system.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString SettingsFolder::programFile() const
{
    return folder_.filePath(QStringLiteral("Brevaro/Brevaro.conf"));
}

} // namespace testsupport
