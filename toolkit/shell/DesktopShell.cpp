#include "toolkit/shell/DesktopShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace toolkit {

bool DesktopShell::openAddress(const QString& address)
{
    // Tolerant mode, as a person types an address: a stray space or an unescaped character in
    // the address must not make the desktop refuse it.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

bool DesktopShell::startProgram(const QString& path)
{
    // A new window of a detached program is shown normally and takes the focus by the desktop's
    // own rules; there is nothing more to ask for.
    return QProcess::startDetached(path, {});
}

QString DesktopShell::findProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace toolkit
