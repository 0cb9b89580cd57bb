#include "tests/support/ConfigHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testsupport {

ConfigHome::ConfigHome() : wasSet_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), previous_(qgetenv("XDG_CONFIG_HOME"))
{
    EXPECT_TRUE(folder_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
}

ConfigHome::~ConfigHome()
{
    if (wasSet_) {
        qputenv("XDG_CONFIG_HOME", previous_);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

QString ConfigHome::printerProfilesPath() const
{
    return folder_.filePath(QStringLiteral("brevaro/printers.conf"));
}

} // namespace testsupport
