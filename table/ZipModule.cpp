/*
 * Loads the zip module on the first call, and a function-local static keeps it for every later
 * call.
 */
#include "table/ZipArchive.h"

#include "modules/Module.h"

namespace table {

const ZipModule& zipModule()
{
    static const ZipModule& module = modules::loadModule<ZipModule>(QStringLiteral("libbrevaro-zip.so"), "brevaroZipModule");
    return module;
}

} // namespace table
