/*
 * Loads libcups at run time with dlopen and fills a CupsLibrary with every function listed in
 * BREVARO_CUPS_FUNCTIONS, each looked up by its own name. cups() does this on its first call and
 * keeps the result for the rest of the program.
 */
#include "toolkit/printer/CupsLibrary.h"

#include "modules/Module.h"
#include "toolkit/events/Error.h"

#include <dlfcn.h>

namespace toolkit {

namespace {

constexpr const char* CupsFile = "libcups.so.2";

Error missing(const char* what)
{
    // The message names the library file or the function that could not be found.
    return Error(QStringLiteral("A nyomtatási szolgáltatás könyvtára (%1) nem tölthető be: %2")
                     .arg(QString::fromLatin1(what), modules::loaderReason()));
}

CupsLibrary load()
{
    // A system library, found where the program's own linked libraries are.
    void* library = dlopen(CupsFile, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw missing(CupsFile);
    }
    CupsLibrary functions;
// Expands once per listed function, so a function missing from the library throws before any is
// used.
#define BREVARO_CUPS_RESOLVE(name)                                                                            \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, #name));                       \
    if (functions.name == nullptr) {                                                                          \
        throw missing(#name);                                                                                 \
    }
    BREVARO_CUPS_FUNCTIONS(BREVARO_CUPS_RESOLVE)
#undef BREVARO_CUPS_RESOLVE
    return functions;
}

} // namespace

const CupsLibrary& cups()
{
    // If load() throws, the static stays uninitialised and the next call tries to load again.
    static const CupsLibrary library = load();
    return library;
}

} // namespace toolkit
