#include "model/SafeFile.h"

#include "model/Error.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>

namespace model {
namespace {

// Symbolic links followed before giving up, as the kernel does.
constexpr int kMaxLinks = 40;
// Fresh names tried when a temporary name is already taken.
constexpr int kTemporaryNameAttempts = 100;
// First buffer size when the file's length is not known.
constexpr qsizetype kReadChunk = 1 << 16;

[[noreturn]] void fail(const QString& what, const QByteArray& path, int error)
{
    throw Error(what.arg(QFile::decodeName(path), systemReason(error)));
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file a chain of symbolic links ends at (or `path` itself when it is no link).
QByteArray finalTarget(FileSystem& fs, QByteArray path)
{
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = fs.readlink(path.constData(), target, sizeof target);
        if (length < 0) {
            if (errno == EINVAL || errno == ENOENT)
                return path;
            fail(QStringLiteral("A(z) „%1” fájl nem érhető el: %2"), path, errno);
        }
        if (static_cast<size_t>(length) == sizeof target)
            fail(QStringLiteral("A(z) „%1” fájl nem érhető el: %2"), path, ENAMETOOLONG);
        QByteArray next(target, length);
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    fail(QStringLiteral("A(z) „%1” fájl nem érhető el: %2"), path, ELOOP);
}

// For a descriptor only read from, a folder's, or a file being thrown away: an error on closing it changes nothing.
void closeQuietly(FileSystem& fs, int fd)
{
    fs.close(fd);
}

struct TemporaryFile {
    QByteArray path;
    int fd = -1;
};

TemporaryFile createTemporaryBeside(FileSystem& fs, const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray prefix = folderOf(target) + "/." + target.mid(slash + 1) + ".tmp-";
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const QByteArray path = prefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = fs.open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return {path, fd};
        if (errno != EEXIST)
            fail(QStringLiteral("A(z) „%1” fájl mellé nem hozható létre ideiglenes fájl: %2"), target, errno);
    }
    fail(QStringLiteral("A(z) „%1” fájl mellé nem hozható létre ideiglenes fájl: %2"), target, EEXIST);
}

void writeAll(FileSystem& fs, int fd, const QByteArray& content, const QByteArray& target)
{
    const char* next = content.constData();
    auto left = static_cast<size_t>(content.size());
    while (left > 0) {
        const ssize_t written = fs.write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("A(z) „%1” fájl nem írható: %2"), target, errno);
        }
        next += written;
        left -= static_cast<size_t>(written);
    }
}

// Fills the temporary file and closes it; the caller removes it when this throws.
void fillTemporary(FileSystem& fs, int fd, const QByteArray& content, const QByteArray& target)
{
    struct stat status {};
    if (fs.stat(target.constData(), &status) == 0) {
        if (fs.fchmod(fd, status.st_mode & 07777) != 0)
            fail(QStringLiteral("A(z) „%1” fájl jogosultságai nem őrizhetők meg: %2"), target, errno);
    } else if (errno != ENOENT) {
        fail(QStringLiteral("A(z) „%1” fájl nem érhető el: %2"), target, errno);
    }
    writeAll(fs, fd, content, target);
    if (fs.fsync(fd) != 0)
        fail(QStringLiteral("A(z) „%1” fájl nem menthető lemezre: %2"), target, errno);
}

void syncFolder(FileSystem& fs, const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    const int fd = fs.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        fail(QStringLiteral("A(z) „%1” fájl mappája nem menthető lemezre: %2"), target, errno);
    // Some file systems cannot sync a folder and say EINVAL; there is nothing more to do on those.
    if (fs.fsync(fd) != 0 && errno != EINVAL) {
        const int error = errno;
        closeQuietly(fs, fd);
        fail(QStringLiteral("A(z) „%1” fájl mappája nem menthető lemezre: %2"), target, error);
    }
    closeQuietly(fs, fd);
}

} // namespace

QByteArray readWholeFile(FileSystem& fs, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = fs.open(name.constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        fail(QStringLiteral("A(z) „%1” fájl nem nyitható meg: %2"), name, errno);
    }
    // Read straight into the result, sized from the file's length (one byte more, so that the end shows
    // without growing) and grown should the file have become longer.
    struct stat status {};
    const bool sized = fs.stat(name.constData(), &status) == 0;
    QByteArray content(sized ? static_cast<qsizetype>(status.st_size) + 1 : kReadChunk, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == content.size())
            content.resize(content.size() * 2);
        const ssize_t got = fs.pread(fd, content.data() + filled, static_cast<size_t>(content.size() - filled),
                                     static_cast<off_t>(filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            closeQuietly(fs, fd);
            fail(QStringLiteral("A(z) „%1” fájl nem olvasható: %2"), name, error);
        }
        if (got == 0)
            break;
        filled += got;
    }
    content.truncate(filled);
    closeQuietly(fs, fd);
    return content;
}

void replaceFile(FileSystem& fs, const QString& path, const QByteArray& content)
{
    const QByteArray target = finalTarget(fs, QFile::encodeName(path));
    const TemporaryFile temporary = createTemporaryBeside(fs, target);
    try {
        fillTemporary(fs, temporary.fd, content, target);
    } catch (const Error&) {
        closeQuietly(fs, temporary.fd);
        fs.unlink(temporary.path.constData());
        throw;
    }
    // A late write error can show up only when the file is closed.
    if (fs.close(temporary.fd) != 0) {
        const int error = errno;
        fs.unlink(temporary.path.constData());
        fail(QStringLiteral("A(z) „%1” fájl nem írható: %2"), target, error);
    }
    if (fs.rename(temporary.path.constData(), target.constData()) != 0) {
        const int error = errno;
        fs.unlink(temporary.path.constData());
        fail(QStringLiteral("A(z) „%1” fájl nem cserélhető le: %2"), target, error);
    }
    try {
        syncFolder(fs, target);
    } catch (const Error& error) {
        throw Error(error.message(), Error::Change::Landed);
    }
}

} // namespace model
