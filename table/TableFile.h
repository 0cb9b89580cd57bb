#pragma once

#include "model/FileSystem.h"
#include "model/SafeFile.h"
#include "model/TemplateFile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

namespace table {

// What a table file held when it was first read: its stamp (identity, size and times) and a hash of each
// piece of its bytes, so that every later reading can tell that it finds the very same bytes. It holds no
// bytes itself: a few dozen bytes for every 64 KiB of the file.
struct FilePrint {
    std::optional<model::FileStamp> stamp;
    std::vector<QByteArray> pieceHashes; // by piece; empty where that piece was not read yet
};

// One reading of a table file, as a device the readers (and the zip library) read from. It gives only bytes
// that are the same as the first reading found: each piece is hashed the first time it is read and compared
// every later time. Opening refuses, with a Hungarian model::Error: a missing file, what is not a regular
// file, a file larger than kMaxFileBytes (before a byte is read), an empty file, and a file whose stamp is
// not the one `print` remembers. A file that changed since an earlier reading is told as such.
class TableFile final : public QIODevice {
public:
    TableFile(const QString& path, model::FileSystem& fileSystem, FilePrint& print);
    ~TableFile() override;

    bool isSequential() const override { return false; }
    qint64 size() const override;

    // Throws model::Error when a piece did not read as before or could not be read, or when the file's
    // stamp is not what it was on opening: called when the reading ends, and when it failed, so that a
    // file that changed is told as such rather than as a damaged table.
    void requireUnchanged() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    bool load(qint64 piece);

    QString path_;
    QByteArray name_;
    model::FileSystem& fileSystem_;
    FilePrint& print_;
    model::OpenFile file_;
    QByteArray piece_;
    qint64 loaded_ = -1;
    bool readBefore_ = false; // a reading before this one took the print
    bool changed_ = false;
    std::optional<QString> readFailure_;
};

} // namespace table
