#pragma once

#include <QString>

namespace about {

// Opens a web address in the desktop's browser. An address that does not begin with "http" (in
// any letter case) gets "http://" in front of it. True when the desktop took the address.
bool OpenBrowser(const QString& address);

// Opens a "mailto:" address in the desktop's mail program, exactly as given. True when the desktop
// took the address.
bool OpenMail(const QString& address);

} // namespace about
