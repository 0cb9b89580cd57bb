#include "model/SafeFile.h"

#include "model/Error.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace model {
namespace {

// Symbolic links followed before giving up, as the kernel does.
constexpr int kMaxLinks = 40;
// Fresh names tried when a temporary name is already taken.
constexpr int kTemporaryNameAttempts = 100;
// The random part of a temporary name: a 64-bit number in base 36, at most 13 digits.
constexpr qsizetype kLongestRandomPart = 13;

[[noreturn]] void fail(const QString& what, const QByteArray& path, int error)
{
    throw Error(what.arg(QFile::decodeName(path), systemReason(error)));
}

// For a descriptor only read from, a folder's, or a file being thrown away: an error on closing it changes nothing.
void closeQuietly(FileSystem& fs, int fd)
{
    fs.close(fd);
}

QByteArray temporaryPrefix(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return "." + target.mid(slash + 1) + ".tmp-";
}

bool isRandomPart(const QByteArray& part)
{
    if (part.isEmpty() || part.size() > kLongestRandomPart)
        return false;
    return std::all_of(part.begin(), part.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

QString userName(uid_t uid)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString groupName(gid_t gid)
{
    struct group entry {};
    struct group* found = nullptr;
    std::array<char, 4096> buffer{};
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

// The user the program runs as, or root, whom every user trusts anyway.
bool isTrusted(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

// Throws, naming the link and its owner, unless the link may be followed by resolveLinks' rule. The
// folder holding it counts as it is reached, links in the folder's path followed.
void refuseUntrustedLink(FileSystem& fs, const QByteArray& link)
{
    struct stat linkStatus {};
    if (fs.lstat(link.constData(), &linkStatus) != 0)
        fail(QStringLiteral("A(z) „%1” fájl nem érhető el: %2"), link, errno);
    struct stat folderStatus {};
    if (fs.stat(folderOf(link).constData(), &folderStatus) != 0)
        fail(QStringLiteral("A(z) „%1” fájl mappája nem érhető el: %2"), link, errno);
    const QString why = QStringLiteral("A program nem követi: rajta keresztül egy másik felhasználó az Ön bármelyik "
                                       "fájlját felülírathatná. Semmi sem változott.");
    if (!isTrusted(linkStatus.st_uid))
        throw Error(QStringLiteral("A(z) „%1” egy szimbolikus hivatkozás, amely „%2” felhasználóé, nem az Öné. %3")
                        .arg(QFile::decodeName(link), userName(linkStatus.st_uid), why));
    if (!isTrusted(folderStatus.st_uid) || (folderStatus.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        throw Error(QStringLiteral("A(z) „%1” szimbolikus hivatkozás (tulajdonosa: „%2”) olyan mappában van, "
                                   "amelybe más felhasználó is írhat. %3")
                        .arg(QFile::decodeName(link), userName(linkStatus.st_uid), why));
}

// Fills the temporary file and closes it; the caller removes it when this throws.
void fillTemporary(FileSystem& fs, int fd, const QByteArray& content, const QByteArray& target)
{
    struct stat status {};
    if (fs.stat(target.constData(), &status) == 0) {
        // Owner and group first, as changing them may clear the set-id bits that fchmod then restores.
        // Only root may give the file away; the group can be kept by any member of it. Where neither is
        // allowed the file takes the writer's (or, in a set-group-id folder, the folder's) group.
        if (fs.fchown(fd, status.st_uid, status.st_gid) != 0)
            fs.fchown(fd, static_cast<uid_t>(-1), status.st_gid);
        if (fs.fchmod(fd, status.st_mode & 07777) != 0)
            fail(QStringLiteral("A(z) „%1” fájl jogosultságai nem őrizhetők meg: %2"), target, errno);
    } else if (errno != ENOENT) {
        fail(QStringLiteral("A(z) „%1” fájl nem érhető el: %2"), target, errno);
    }
    writeAll(fs, fd, content, target);
    if (fs.fsync(fd) != 0)
        fail(QStringLiteral("A(z) „%1” fájl nem menthető lemezre: %2"), target, errno);
}

} // namespace

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray resolveLinks(FileSystem& fs, QByteArray path)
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
        refuseUntrustedLink(fs, path);
        QByteArray next(target, length);
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    fail(QStringLiteral("A(z) „%1” fájl nem érhető el: %2"), path, ELOOP);
}

QString accessOf(const struct stat& status)
{
    static constexpr std::array<mode_t, 9> kBits = {S_IRUSR, S_IWUSR, S_IXUSR, S_IRGRP, S_IWGRP,
                                                    S_IXGRP, S_IROTH, S_IWOTH, S_IXOTH};
    QString permissions;
    for (const mode_t bit : kBits)
        permissions += (status.st_mode & bit) == 0 ? QLatin1Char('-') : QLatin1Char("rwx"[permissions.size() % 3]);
    return QStringLiteral("tulajdonosa „%1”, csoportja „%2”, jogai: %3")
        .arg(userName(status.st_uid), groupName(status.st_gid), permissions);
}

OpenFile::~OpenFile()
{
    if (fd >= 0)
        fileSystem->close(fd);
}

OpenFile openRegularFile(FileSystem& fs, const QByteArray& path, int flags, const QString& failure)
{
    const bool forChange = (flags & O_ACCMODE) != O_RDONLY;
    // Without blocking: opening a FIFO would otherwise wait for a writer for good.
    const int fd = fs.open(path.constData(), flags | (forChange ? O_NOFOLLOW : 0) | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return OpenFile(fs, -1, {});
        if (forChange && error == ELOOP)
            resolveLinks(fs, path);
        fail(failure, path, error);
    }
    OpenFile file(fs, fd, {});
    if (fs.fstat(fd, &file.status) != 0)
        fail(QStringLiteral("A(z) „%1” fájl nem nyitható meg: %2"), path, errno);
    if (!S_ISREG(file.status.st_mode))
        throw Error(QStringLiteral("A(z) „%1” fájl nem nyitható meg: nem közönséges fájl (hanem mappa, eszköz vagy "
                                   "csővezeték).")
                        .arg(QFile::decodeName(path)));
    return file;
}

void readFully(const OpenFile& file, char* into, qsizetype count, qsizetype offset, const QByteArray& path)
{
    qsizetype filled = 0;
    while (filled < count) {
        const ssize_t got = file.fileSystem->pread(file.fd, into + filled, static_cast<size_t>(count - filled),
                                                   static_cast<off_t>(offset + filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("A(z) „%1” fájl nem olvasható: %2"), path, errno);
        }
        if (got == 0)
            fail(QStringLiteral("A(z) „%1” fájl nem olvasható: %2"), path, ENODATA);
        filled += got;
    }
}

QByteArray readAll(const OpenFile& file, const QByteArray& path)
{
    // Read straight into the result, sized from the file's length (one byte more, so that the end shows
    // without growing) and grown should the file have become longer.
    QByteArray content(static_cast<qsizetype>(file.status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == content.size())
            content.resize(content.size() * 2);
        const ssize_t got = file.fileSystem->pread(file.fd, content.data() + filled,
                                                   static_cast<size_t>(content.size() - filled),
                                                   static_cast<off_t>(filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("A(z) „%1” fájl nem olvasható: %2"), path, errno);
        }
        if (got == 0)
            break;
        filled += got;
    }
    content.truncate(filled);
    return content;
}

TemporaryFile createTemporaryBeside(FileSystem& fs, const QByteArray& target)
{
    const QByteArray prefix = folderOf(target) + '/' + temporaryPrefix(target);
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

void writeAll(FileSystem& fs, int fd, const QByteArray& content, const QByteArray& path)
{
    const char* next = content.constData();
    auto left = static_cast<size_t>(content.size());
    while (left > 0) {
        const ssize_t written = fs.write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("A(z) „%1” fájl nem írható: %2"), path, errno);
        }
        next += written;
        left -= static_cast<size_t>(written);
    }
}

void writeAllAt(FileSystem& fs, int fd, const QByteArray& content, qsizetype offset, const QByteArray& path)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t written = fs.pwrite(fd, content.constData() + done, static_cast<size_t>(content.size() - done),
                                          static_cast<off_t>(offset + done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("A(z) „%1” fájl nem írható: %2"), path, errno);
        }
        done += written;
    }
}

void syncFolderOf(FileSystem& fs, const QByteArray& path)
{
    const QByteArray folder = folderOf(path);
    const int fd = fs.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        fail(QStringLiteral("A(z) „%1” fájl mappája nem menthető lemezre: %2"), path, errno);
    // Some file systems cannot sync a folder and say EINVAL; there is nothing more to do on those.
    if (fs.fsync(fd) != 0 && errno != EINVAL) {
        const int error = errno;
        closeQuietly(fs, fd);
        fail(QStringLiteral("A(z) „%1” fájl mappája nem menthető lemezre: %2"), path, error);
    }
    closeQuietly(fs, fd);
}

QList<QByteArray> leftoverTemporaries(FileSystem& fs, const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = temporaryPrefix(target);
    QList<QByteArray> leftovers;
    // Every entry, matched here: a name filter would read brackets in the file's name as a pattern.
    const QStringList entries = QDir(QFile::decodeName(folder))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        if (!name.startsWith(prefix) || !isRandomPart(name.mid(prefix.size())))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat status {};
        if (fs.lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
            leftovers.append(path);
    }
    return leftovers;
}

void removeLeftoverTemporaries(FileSystem& fs, const QByteArray& target,
                               const std::function<bool(const QByteArray& path)>& inUse)
{
    for (const QByteArray& leftover : leftoverTemporaries(fs, target)) {
        if (!inUse || !inUse(leftover))
            fs.unlink(leftover.constData());
    }
}

void replaceFile(FileSystem& fs, const QString& path, const QByteArray& content)
{
    const QByteArray target = resolveLinks(fs, QFile::encodeName(path));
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
        syncFolderOf(fs, target);
    } catch (const Error& error) {
        throw Error(error.message(), Error::Change::Landed);
    }
}

} // namespace model
