#pragma once

#include "model/FileSystem.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace model {

// Reading files without blocking on what is not a file, and crash-safe whole-file replacement. All throw
// model::Error with a Hungarian message naming the file and the reason.

// The folder part of `path` ("." when it has none).
QByteArray folderOf(const QByteArray& path);

// The file a chain of symbolic links ends at (`path` itself when it is no link).
QByteArray resolveLinks(FileSystem& fileSystem, QByteArray path);

// A file opened by openRegularFile, closed when it goes out of scope; fd is -1 when the file is missing.
struct OpenFile {
    OpenFile(FileSystem& fs, int descriptor, struct stat state) : fileSystem(&fs), fd(descriptor), status(state) {}
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile(OpenFile&& other) noexcept : fileSystem(other.fileSystem), fd(other.fd), status(other.status)
    {
        other.fd = -1;
    }
    OpenFile& operator=(OpenFile&&) = delete;

    FileSystem* fileSystem;
    int fd;
    struct stat status;
};

// Opens `path` with `flags` (O_RDONLY or O_RDWR) and checks that it is a regular file: a folder, a device
// or a FIFO is refused with the message that the file cannot be opened, and a FIFO never blocks the call.
// A missing file gives an OpenFile whose fd is -1; another failure to open throws `failure`, its %1 the path
// and %2 the reason.
OpenFile openRegularFile(FileSystem& fileSystem, const QByteArray& path, int flags,
                         const QString& failure = QStringLiteral("A(z) „%1” fájl nem nyitható meg: %2"));

// Every byte of an open file, read up to its end.
QByteArray readAll(const OpenFile& file, const QByteArray& path);

// Reads exactly `count` bytes at `offset`; a file that ends before them is reported.
void readFully(const OpenFile& file, char* into, qsizetype count, qsizetype offset, const QByteArray& path);

// Removes the temporary files that writers killed during replaceFile left beside `target`. Only safe while
// no other writer can be using one, that is under the lock every change of the file holds.
void removeLeftoverTemporaries(FileSystem& fileSystem, const QByteArray& target);

// Makes `content` the file's whole content so that, whatever happens (an error, a crash, a power cut),
// the file holds either its old bytes or the new ones:
// the content goes into a new temporary file of a unique name beside the target (created exclusively),
// every byte is written and synced, the temporary file is renamed over the target and the folder is synced.
// The target keeps its permissions, its group and, where the process may set it, its owner. When `path` is
// a symbolic link, the file it points to is replaced and the link stays. Any failure before the rename
// removes the temporary file and leaves the target untouched; a failure to sync the folder afterwards is
// reported although the new content is already in place.
void replaceFile(FileSystem& fileSystem, const QString& path, const QByteArray& content);

} // namespace model
