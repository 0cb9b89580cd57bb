/*
 * Builds the machine's registry by looking up each listed system information program on the search
 * path, in list order, and storing the first one found as a text value. When none is found,
 * nothing is added, so the registry holds no keys, not even the roots.
 */
#include "toolkit/registry/SystemRegistry.h"

#include <QStandardPaths>

namespace toolkit {

const QStringList& systemInformationPrograms()
{
    static const QStringList programs{
        QStringLiteral("hardinfo2"),   QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
        QStringLiteral("lshw-gtk"),    QStringLiteral("gnome-system-monitor"),
    };
    return programs;
}

std::unique_ptr<MemoryRegistry> systemRegistry(const QStringList& searchPaths)
{
    auto registry = std::make_unique<MemoryRegistry>();
    for (const QString& program : systemInformationPrograms()) {
        // An empty searchPaths makes Qt search the system's PATH.
        const QString path = QStandardPaths::findExecutable(program, searchPaths);
        if (!path.isEmpty()) {
            registry->setText(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                              QStringLiteral("PATH"), path);
            // Stopping at the first hit makes the list order the order of preference.
            break;
        }
    }
    return registry;
}

} // namespace toolkit
