/*
 * Sends the process's CUPS clients to a socket that does not exist in the temporary folder, and
 * clears any default destination.
 */
#include "tests/printing/NoCupsScheduler.h"

namespace printingtest {

NoCupsScheduler::NoCupsScheduler()
{
    qputenv("CUPS_SERVER", dir_.filePath(QStringLiteral("no-scheduler.sock")).toLocal8Bit());
    qputenv("CUPS_SERVERROOT", dir_.path().toLocal8Bit());
    qputenv("HOME", dir_.path().toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

} // namespace printingtest
