/*
 * Names the printer profiles file inside the test's temporary config folder.
 */
#include "tests/support/ConfigHome.h"

namespace testsupport {

QString ConfigHome::printerProfilesPath() const
{
    return path() + QStringLiteral("/brevaro/printers.conf");
}

} // namespace testsupport
