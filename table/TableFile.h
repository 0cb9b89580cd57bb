#pragma once

#include "model/FileSystem.h"

#include <QByteArray>
#include <QString>

namespace table {

// Every byte of the table file at `path`, read at once. Refused with a Hungarian model::Error: a missing
// file, what is not a regular file, a file larger than kMaxFileBytes (before a byte is read), an empty
// file, and a file that changed while it was read (its size, times or identity differ afterwards).
QByteArray readTableFile(const QString& path, model::FileSystem& fileSystem);

} // namespace table
