#include "about/Links.h"

#include "toolkit/shell/Shell.h"

namespace about {

bool OpenBrowser(const QString& address)
{
    // Only the first four letters are looked at, so "https://..." is left alone, and so is any
    // address that merely begins with those letters.
    const QString full = address.startsWith(QStringLiteral("http"), Qt::CaseInsensitive)
                             ? address
                             : QStringLiteral("http://") + address;
    return toolkit::shell().openAddress(full);
}

bool OpenMail(const QString& address)
{
    return toolkit::shell().openAddress(address);
}

} // namespace about
