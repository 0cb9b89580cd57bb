#pragma once

#include "table/Table.h"

#include <QByteArray>
#include <QString>

namespace table {

// The text of a text table's bytes. `encoding` Detect: a byte-order mark decides (UTF-8, UTF-16 LE or
// BE); else bytes that are valid UTF-8 are UTF-8; else they are Windows-1250. Any other choice is used as
// it is (a byte-order mark of that encoding is skipped; UTF-16 without one is little-endian, as Windows
// writes it). Bytes that the encoding cannot read, and control characters other than tab, CR and LF, are
// refused with a Hungarian model::Error naming `path` and the line they are on.
QString decodeText(const QByteArray& bytes, Encoding encoding, const QString& path);

} // namespace table
