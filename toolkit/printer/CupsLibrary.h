#pragma once

#include <cups/cups.h>

namespace toolkit {

// The CUPS functions the program calls. A function is added with one line here; the library resolves it
// by the same name.
#define BREVARO_CUPS_FUNCTIONS(function)                                                                      \
    function(cupsCopyDestInfo)                                                                                 \
    function(cupsDoIORequest)                                                                                  \
    function(cupsFindDestSupported)                                                                            \
    function(cupsFreeDestInfo)                                                                                 \
    function(cupsFreeDests)                                                                                    \
    function(cupsGetNamedDest)                                                                                 \
    function(cupsLastErrorString)                                                                              \
    function(cupsLocalizeDestValue)                                                                            \
    function(cupsPrintFile)                                                                                    \
    function(httpAssembleURIf)                                                                                 \
    function(ippAddString)                                                                                     \
    function(ippDelete)                                                                                        \
    function(ippGetCount)                                                                                      \
    function(ippGetStatusCode)                                                                                 \
    function(ippGetString)                                                                                     \
    function(ippNewRequest)

// libcups, loaded when the program first talks to the print service rather than at its start: the
// functions above by their own names, with their own types.
struct CupsLibrary {
#define BREVARO_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    BREVARO_CUPS_FUNCTIONS(BREVARO_CUPS_MEMBER)
#undef BREVARO_CUPS_MEMBER
};

// The library, loaded at the first call. Throws toolkit::Error naming the library and the system's reason
// when it or one of its functions is missing.
const CupsLibrary& cups();

} // namespace toolkit
