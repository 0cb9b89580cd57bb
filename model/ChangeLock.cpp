#include "model/ChangeLock.h"

#include "model/Error.h"
#include "model/SafeFile.h"

#include <QDateTime>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace model {
namespace {

using Clock = std::chrono::steady_clock;

// How often a waiting change looks again whether the lock is free.
constexpr std::chrono::milliseconds kRetryEvery{20};
// Times the lock file is looked for again when another copy creates it, or a link is put in its place,
// while this one opens it.
constexpr int kLockFileAttempts = 10;
// A held-file's line is far shorter; anything longer is no holder this program wrote.
constexpr qsizetype kLongestHolder = 256;
constexpr char kBootIdFile[] = "/proc/sys/kernel/random/boot_id";
constexpr char kUnknownBootId[] = "-";

// Whether a lock error says that this file system offers no such locks at all.
bool locksRefused(int error)
{
    return error == EINVAL || error == ENOLCK || error == EOPNOTSUPP;
}

// Whether link() says that this file system makes no hard links.
bool hardLinksRefused(int error)
{
    return error == EPERM || error == EOPNOTSUPP;
}

// Up to `most` bytes from the start of the file at `path`, never through a symbolic link and never
// blocking on a FIFO; empty when it cannot be read.
QByteArray readStart(FileSystem& fs, const char* path, qsizetype most)
{
    const int fd = fs.open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return {};
    QByteArray start(most, '\0');
    const ssize_t got = fs.pread(fd, start.data(), static_cast<size_t>(most), 0);
    fs.close(fd);
    start.truncate(got > 0 ? got : 0);
    return start;
}

bool isOld(const struct stat& status)
{
    return QDateTime::currentSecsSinceEpoch() - static_cast<qint64>(status.st_mtim.tv_sec) >
           ChangeLock::kStaleAfter.count();
}

} // namespace

ChangeLock::ChangeLock(FileSystem& fileSystem, const QByteArray& target, const QString& shownPath,
                           std::chrono::milliseconds wait, const QString& kind)
    : fileSystem_(fileSystem), lockPath_(lockFileOf(target)), heldPath_(lockPath_ + "-held"), target_(target),
      shownPath_(shownPath), kind_(kind)
{
    openLockFile();
    try {
        const Clock::time_point deadline = Clock::now() + wait;
        bool useHeldFile = false;
        for (;;) {
            bool taken = false;
            if (useHeldFile) {
                taken = tryHeldFile();
            } else {
                struct flock lock {};
                lock.l_type = F_WRLCK;
                lock.l_whence = SEEK_SET;
                if (fileSystem_.lock(fd_, F_OFD_SETLK, &lock) == 0) {
                    taken = true;
                } else if (locksRefused(errno)) {
                    useHeldFile = true;
                    host_ = QSysInfo::machineHostName().toUtf8();
                    bootId_ = readStart(fileSystem_, kBootIdFile, kLongestHolder).trimmed();
                    continue;
                } else if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                    fail(errno);
                }
            }
            if (taken)
                return;
            if (Clock::now() >= deadline)
                throw Error(QStringLiteral("A(z) „%1” %2 most nem módosítható: egy másik példány éppen módosítja. "
                                           "Kérem, próbálja újra néhány másodperc múlva.")
                                .arg(shownPath_, kind_));
            std::this_thread::sleep_for(kRetryEvery);
        }
    } catch (...) {
        fileSystem_.close(fd_);
        throw;
    }
}

ChangeLock::~ChangeLock()
{
    if (holdsHeldFile_)
        fileSystem_.unlink(heldPath_.constData());
    fileSystem_.close(fd_);
}

QByteArray ChangeLock::lockFileOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".lock";
}

void ChangeLock::openLockFile()
{
    QByteArray lockFile = lockPath_;
    for (int attempt = 0; attempt < kLockFileAttempts; ++attempt) {
        fd_ = fileSystem_.open(lockFile.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0);
        if (fd_ >= 0)
            return;
        const int error = errno;
        if (error == ELOOP) {
            try {
                lockFile = resolveLinks(fileSystem_, lockPath_);
            } catch (const Error& refused) {
                throw Error(QStringLiteral("A(z) „%1” %2 nem módosítható. %3")
                                .arg(shownPath_, kind_, refused.message()));
            }
            continue;
        }
        // Created only here beside the template file, never at the end of a link.
        if (error != ENOENT || lockFile != lockPath_)
            failLockFile(lockFile, QStringLiteral("nem nyitható meg írásra"), error);
        fd_ = fileSystem_.open(lockFile.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            // Everyone who may change the template file must be able to open its lock file for writing: it
            // takes the template file's group and read-write bits. Where that is not allowed it stays as created.
            struct stat templateStatus {};
            if (fileSystem_.stat(target_.constData(), &templateStatus) == 0) {
                fileSystem_.fchown(fd_, static_cast<uid_t>(-1), templateStatus.st_gid);
                fileSystem_.fchmod(fd_, templateStatus.st_mode & 0666);
            }
            return;
        }
        if (errno != EEXIST)
            failLockFile(lockFile, QStringLiteral("nem hozható létre"), errno);
        // Another copy created it meanwhile, or something was put in its place: open what is there now.
    }
    failLockFile(lockFile, QStringLiteral("nem nyitható meg írásra"), ELOOP);
}

bool ChangeLock::tryHeldFile()
{
    struct stat status {};
    if (fileSystem_.lstat(heldPath_.constData(), &status) == 0) {
        removeStaleHeldFile(status);
        return false;
    }
    if (errno != ENOENT)
        failLockFile(heldPath_, QStringLiteral("nem érhető el"), errno);
    try {
        holdsHeldFile_ = linkHeldFile();
    } catch (const Error& error) {
        throw Error(QStringLiteral("A(z) „%1” %2 nem módosítható. %3").arg(shownPath_, kind_, error.message()));
    }
    if (holdsHeldFile_) {
        removeLeftoverTemporaries(fileSystem_, heldPath_, [this](const QByteArray& path) {
            struct stat leftover {};
            return fileSystem_.lstat(path.constData(), &leftover) == 0 && !isOld(leftover) &&
                   holderOf(path) == Holder::MayRun;
        });
    }
    return holdsHeldFile_;
}

bool ChangeLock::linkHeldFile()
{
    const TemporaryFile temporary = createTemporaryBeside(fileSystem_, heldPath_);
    try {
        writeHolder(temporary.fd, temporary.path);
    } catch (const Error&) {
        fileSystem_.unlink(temporary.path.constData());
        throw;
    }
    const int linked = fileSystem_.link(temporary.path.constData(), heldPath_.constData());
    const int error = errno;
    fileSystem_.unlink(temporary.path.constData());
    if (linked == 0)
        return true;
    // Another holder came first, or the holder before took this temporary file for a killed one's leftover.
    if (error == EEXIST || error == ENOENT)
        return false;
    if (hardLinksRefused(error))
        return createHeldFile();
    failLockFile(heldPath_, QStringLiteral("nem hozható létre"), error);
}

bool ChangeLock::createHeldFile()
{
    const int fd = fileSystem_.open(heldPath_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        failLockFile(heldPath_, QStringLiteral("nem hozható létre"), errno);
    }
    try {
        writeHolder(fd, heldPath_);
    } catch (const Error&) {
        fileSystem_.unlink(heldPath_.constData());
        throw;
    }
    return true;
}

void ChangeLock::writeHolder(int fd, const QByteArray& path)
{
    // Whoever waits for the lock must be able to read who holds it.
    struct stat lockStatus {};
    if (fileSystem_.fstat(fd_, &lockStatus) == 0)
        fileSystem_.fchmod(fd, lockStatus.st_mode & 0666);
    try {
        writeAll(fileSystem_, fd, holderText(), path);
    } catch (const Error&) {
        fileSystem_.close(fd);
        throw;
    }
    // A network file system may report a failed write only when the file is closed.
    if (fileSystem_.close(fd) != 0)
        failLockFile(path, QStringLiteral("nem írható"), errno);
}

QByteArray ChangeLock::holderText() const
{
    return host_ + ' ' + QByteArray::number(::getpid()) + ' ' +
           (bootId_.isEmpty() ? QByteArray(kUnknownBootId) : bootId_) + ' ' +
           QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n';
}

ChangeLock::Holder ChangeLock::holderOf(const QByteArray& path) const
{
    // "host pid boot-id time"; copies before the boot id wrote "host pid".
    const QList<QByteArray> fields = readStart(fileSystem_, path.constData(), kLongestHolder).trimmed().split(' ');
    bool isNumber = false;
    const pid_t pid = fields.size() >= 2 ? static_cast<pid_t>(fields[1].toInt(&isNumber)) : 0;
    if (!isNumber || pid <= 0 || fields[0].isEmpty())
        return Holder::Unknown;
    const QByteArray bootId = fields.size() >= 3 && fields[2] != kUnknownBootId ? fields[2] : QByteArray();
    const bool thisMachine = bootId.isEmpty() || bootId_.isEmpty() ? fields[0] == host_ : bootId == bootId_;
    return thisMachine && ::kill(pid, 0) != 0 && errno == ESRCH ? Holder::Gone : Holder::MayRun;
}

void ChangeLock::removeStaleHeldFile(const struct stat& status)
{
    if (holderOf(heldPath_) != Holder::Gone && !isOld(status))
        return;
    // Another waiter may have removed the stale file meanwhile and taken the lock with a fresh one: only
    // the very file judged stale is removed.
    struct stat now {};
    if (fileSystem_.lstat(heldPath_.constData(), &now) != 0 || now.st_ino != status.st_ino ||
        now.st_dev != status.st_dev)
        return;
    fileSystem_.unlink(heldPath_.constData());
}

void ChangeLock::fail(int error) const
{
    throw Error(QStringLiteral("A(z) „%1” %2 nem módosítható: %3").arg(shownPath_, kind_, systemReason(error)));
}

void ChangeLock::failLockFile(const QByteArray& file, const QString& problem, int error) const
{
    QString message = QStringLiteral("A(z) „%1” %2 nem módosítható: a(z) „%3” zárolófájl %4: %5.")
                          .arg(shownPath_, kind_, QFile::decodeName(file), problem, systemReason(error));
    // Who may do what with it, or with its folder where it is missing: that is what has to be put right.
    struct stat status {};
    if (error != EACCES && error != EPERM) {
        throw Error(message);
    } else if (fileSystem_.lstat(file.constData(), &status) == 0) {
        message += QStringLiteral(" A zárolófájl %1; írnia kell tudni mindenkinek, aki a fájlt módosítja.")
                       .arg(accessOf(status));
    } else if (fileSystem_.stat(folderOf(file).constData(), &status) == 0) {
        message += QStringLiteral(" A mappája %1.").arg(accessOf(status));
    }
    throw Error(message);
}

} // namespace model
