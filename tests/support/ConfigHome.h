#pragma once

#include "tests/support/XdgHome.h"

#include <QString>

namespace testsupport {

// The user's config folder of the test's own, for what the program keeps there (the printer profiles).
class ConfigHome : public XdgHome {
public:
    ConfigHome() : XdgHome("XDG_CONFIG_HOME") {}

    // brevaro/printers.conf in the folder.
    QString printerProfilesPath() const;
};

} // namespace testsupport
