#pragma once

#include "table/Table.h"
#include "table/TableFile.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace table {

// How a text table's bytes are read: its encoding, and whether it was detected rather than told.
struct TextEncoding {
    Encoding encoding = Encoding::Utf8; // never Detect
    bool detected = false;
};

// The encoding to read `file` with. `told` Detect: a byte-order mark decides (UTF-8, UTF-16 LE or BE); else
// bytes that are all valid UTF-8 are UTF-8 (the whole file is read to know); else they are Windows-1250.
// Any other is used as it is.
TextEncoding resolveEncoding(TableFile& file, Encoding told);

// The text of a text table read from its file a line at a time, so that no more than a line is held. A
// byte-order mark of the encoding is skipped; UTF-16 without one is little-endian, as Windows writes it.
// Bytes that the encoding cannot read, and control characters other than tab, CR and LF, are refused with
// a Hungarian model::Error naming `path` and the line they are on; so is a file that changed while read.
class TextLines {
public:
    TextLines(TableFile& file, TextEncoding encoding, const QString& path);

    // The next line with its line end (the last line may have none); false after the last.
    bool next(QString& line);

private:
    friend TextEncoding resolveEncoding(TableFile& file, Encoding told);

    // The next line's bytes, with its line end; false after the last.
    bool nextBytes(QByteArray& bytes);
    qsizetype lineEndAfter(qsizetype from) const;
    QString decode(const QByteArray& bytes);
    void refuseControls(const QString& text) const;

    TableFile& file_;
    TextEncoding encoding_;
    bool bigEndian_ = false;
    QString path_;
    std::optional<QStringDecoder> decoder_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    bool atEnd_ = false;
    int line_ = 1; // the line the next text starts on
};

} // namespace table
