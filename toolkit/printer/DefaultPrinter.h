#pragma once

#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <memory>

namespace toolkit {

// The program's default printer object, made on first use with the system's default printer as
// its target. Making it needs no installed printer: the target is asked only when a job begins.
Printer& printer();

// Sends the jobs begun from now on to `target` (tests install a PdfFileTarget); returns the target
// it replaces, so a test can put it back.
std::unique_ptr<PrinterTarget> setPrinterTarget(std::unique_ptr<PrinterTarget> target);

} // namespace toolkit
