#pragma once

#include "model/FileSystem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <sys/stat.h>

namespace model {

// Reading files without blocking on what is not a file, and crash-safe whole-file replacement. All throw
// model::Error with a Hungarian message naming the file and the reason.

// The folder part of `path` ("." when it has none).
QByteArray folderOf(const QByteArray& path);

// The file a chain of symbolic links ends at (`path` itself when it is no link), for a change of that file.
// A link is followed only where no one else can have planted it or put another in its place: the link
// belongs to the user (or root), and so does its folder, which no one else may write into. In a folder
// shared with others a colleague could otherwise leave a link to one of the user's own files, and the
// user's next change would overwrite that file. Any other link is refused with a message naming the link
// and its owner, before anything is written.
QByteArray resolveLinks(FileSystem& fileSystem, QByteArray path);

// Who may do what with a file, for messages: "tulajdonosa „anna”, csoportja „iroda”, jogai: rw-rw----".
QString accessOf(const struct stat& status);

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
// A file opened for writing is never reached through a symbolic link: its caller has followed the trusted
// ones (resolveLinks), and a link found in its place now is judged by the same rule.
// A missing file gives an OpenFile whose fd is -1; another failure to open throws `failure`, its %1 the path
// and %2 the reason.
OpenFile openRegularFile(FileSystem& fileSystem, const QByteArray& path, int flags,
                         const QString& failure = QStringLiteral("A(z) „%1” fájl nem nyitható meg: %2"));

// Every byte of an open file, read up to its end.
QByteArray readAll(const OpenFile& file, const QByteArray& path);

// Reads exactly `count` bytes at `offset`; a file that ends before them is reported.
void readFully(const OpenFile& file, char* into, qsizetype count, qsizetype offset, const QByteArray& path);

// A new temporary file beside `target`, created exclusively under a fresh name that starts with the
// target's temporary prefix (".<name>.tmp-"), open for writing.
struct TemporaryFile {
    QByteArray path;
    int fd = -1;
};
TemporaryFile createTemporaryBeside(FileSystem& fileSystem, const QByteArray& target);

// Writes every byte of `content` to `fd`, going on after short writes; `path` names the file in messages.
void writeAll(FileSystem& fileSystem, int fd, const QByteArray& content, const QByteArray& path);
// The same at `offset` in the file, whatever the descriptor's position.
void writeAllAt(FileSystem& fileSystem, int fd, const QByteArray& content, qsizetype offset, const QByteArray& path);

// Syncs the folder holding `path`, so that a file created, renamed or removed in it stays so after a power
// cut. A file system that cannot sync a folder is taken as having nothing to do.
void syncFolderOf(FileSystem& fileSystem, const QByteArray& path);

// The temporary files beside `target` that createTemporaryBeside made and no one removed: regular files
// whose name is the temporary prefix and a random part as createTemporaryBeside draws it. Anything else,
// a link or a folder of such a name included, is no one's leftover.
QList<QByteArray> leftoverTemporaries(FileSystem& fileSystem, const QByteArray& target);

// Removes the leftover temporary files beside `target` but those that `inUse` says a live process may
// still use. Only safe where no other writer can be using one otherwise, that is under the lock every
// change of the file holds. A file that cannot be removed stays for the next time.
void removeLeftoverTemporaries(FileSystem& fileSystem, const QByteArray& target,
                               const std::function<bool(const QByteArray& path)>& inUse = {});

// Makes `content` the file's whole content so that, whatever happens (an error, a crash, a power cut),
// the file holds either its old bytes or the new ones:
// the content goes into a new temporary file of a unique name beside the target (created exclusively),
// every byte is written and synced, the temporary file is renamed over the target and the folder is synced.
// The target keeps its permissions, its group and, where the process may set it, its owner. When `path` is
// a symbolic link that resolveLinks follows, the file it points to is replaced and the link stays; a link it
// refuses is reported and nothing is written. Any failure before the rename removes the temporary file and
// leaves the target untouched; a failure to sync the folder afterwards is reported although the new content
// is already in place.
void replaceFile(FileSystem& fileSystem, const QString& path, const QByteArray& content);

} // namespace model
