/*
 * Reads one field of /proc/self/status and returns its value in bytes, throwing when the file
 * cannot be opened or the field is absent.
 */
#include "bench/support/ProcessMemory.h"

#include <QByteArray>
#include <QFile>

#include <stdexcept>
#include <string>

namespace benchsupport {

double statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read /proc/self/status");
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            // Takes the first word after the field name, so "VmHWM:   12345 kB" gives 12345, then
            // multiplies by 1024 to turn kB into bytes.
            return line.mid(static_cast<qsizetype>(qstrlen(field))).trimmed().split(' ').front().toDouble() * 1024.0;
        }
    }
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

} // namespace benchsupport
