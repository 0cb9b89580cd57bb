/*
 * Keeps one Printer for the whole program, made on first call, whose target can be swapped later.
 */
#include "toolkit/printer/DefaultPrinter.h"

namespace toolkit {

Printer& printer()
{
    static Printer instance(std::make_unique<SystemPrinterTarget>());
    return instance;
}

std::unique_ptr<PrinterTarget> setPrinterTarget(std::unique_ptr<PrinterTarget> target)
{
    return printer().replaceTarget(std::move(target));
}

} // namespace toolkit
