/*
 * Lists the system's print queues for the printer choice and checks a single name, both asking
 * QPrinterInfo afresh on every call.
 */
#include "toolkit/printer/Printers.h"

#include <QPrinterInfo>

namespace toolkit {

std::vector<InstalledPrinter> installedPrinters()
{
    std::vector<InstalledPrinter> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        // An empty description falls back to the queue name, so every entry has a label.
        const QString description = info.description().isEmpty() ? info.printerName() : info.description();
        printers.push_back({info.printerName(), description, info.isDefault()});
    }
    return printers;
}

bool isPrinterInstalled(const QString& name)
{
    return !QPrinterInfo::printerInfo(name).isNull();
}

} // namespace toolkit
