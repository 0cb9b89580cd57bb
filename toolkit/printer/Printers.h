#pragma once

#include <QString>

#include <vector>

namespace toolkit {

// A printer of the system (a CUPS destination) as the printer choice lists it.
struct InstalledPrinter {
    QString name;        // the queue's name, which a SystemPrinterTarget takes
    QString description; // what the user calls it; the name when the queue has no description
    bool isDefault = false;
};

// The installed printers in the system's order; empty when none is installed or the print service
// is out of reach.
std::vector<InstalledPrinter> installedPrinters();

// Whether a printer of that name is installed now.
bool isPrinterInstalled(const QString& name);

} // namespace toolkit
