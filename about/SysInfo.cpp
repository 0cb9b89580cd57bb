#include "about/SysInfo.h"

#include "toolkit/app/App.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/shell/Shell.h"

#include <QStringList>

namespace about {

namespace {

// The desktop programs that show the machine's hardware and system, in the order they are preferred.
// The dedicated system profilers come first: HardInfo2, the maintained successor of HardInfo, then
// HardInfo itself (the one Debian 12 packages), then KDE's Info Center. GNOME's System Monitor is
// the last resort: it shows the processor, memory and disks in use rather than a description of the
// machine, but most GNOME desktops have it. The graphical lshw is left out: Debian puts it in
// /usr/sbin, off an ordinary user's search path, and it reads the hardware only as root.
const QStringList& sysInfoPrograms()
{
    static const QStringList programs{QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                      QStringLiteral("kinfocenter"), QStringLiteral("gnome-system-monitor")};
    return programs;
}

// The full path of the first of sysInfoPrograms() installed, or an empty text.
QString findSysInfo()
{
    for (const QString& program : sysInfoPrograms()) {
        const QString path = toolkit::shell().findProgram(program);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return {};
}

} // namespace

void StartSysInfo()
{
    const QString path = findSysInfo();
    if (!path.isEmpty() && toolkit::shell().startProgram(path)) {
        return;
    }
    toolkit::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), toolkit::vbOKOnly,
                    toolkit::App::Title());
}

} // namespace about
