#pragma once

#include "toolkit/printer/Printer.h"

#include <utility>

namespace toolkit {

// Draws one job with `draw` and ends it (EndDoc). A drawing that fails gives the job up (AbortDoc) before the
// failure goes on: no half page reaches the printer, and the next job on the same printer begins afresh
// instead of adding to this one.
template <typename Draw>
void printWhole(Printer& printer, Draw&& draw)
{
    try {
        std::forward<Draw>(draw)();
    } catch (...) {
        printer.AbortDoc();
        throw;
    }
    printer.EndDoc();
}

} // namespace toolkit
