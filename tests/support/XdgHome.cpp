/*
 * Saves whether and how the variable was set, points it at a fresh temporary folder, and restores
 * or unsets it on destruction.
 */
#include "tests/support/XdgHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testsupport {

XdgHome::XdgHome(const char* variable)
    : variable_(variable), wasSet_(qEnvironmentVariableIsSet(variable)), previous_(qgetenv(variable))
{
    EXPECT_TRUE(folder_.isValid());
    qputenv(variable_.constData(), QFile::encodeName(folder_.path()));
}

XdgHome::~XdgHome()
{
    if (wasSet_) {
        qputenv(variable_.constData(), previous_);
    } else {
        qunsetenv(variable_.constData());
    }
}

} // namespace testsupport
