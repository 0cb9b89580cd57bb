#include "model/TemplateLock.h"

#include "model/Error.h"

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

QByteArray holderText()
{
    return QSysInfo::machineHostName().toUtf8() + ' ' + QByteArray::number(::getpid()) + '\n';
}

// Whether a lock error says that this file system offers no such locks at all.
bool locksRefused(int error)
{
    return error == EINVAL || error == ENOLCK || error == EOPNOTSUPP;
}

} // namespace

TemplateLock::TemplateLock(FileSystem& fileSystem, const QByteArray& target, const QString& shownPath,
                           std::chrono::milliseconds wait)
    : fileSystem_(fileSystem), lockPath_(lockFileOf(target)), heldPath_(lockPath_ + "-held"), target_(target),
      shownPath_(shownPath)
{
    fd_ = fileSystem_.open(lockPath_.constData(), O_RDWR | O_CLOEXEC, 0);
    if (fd_ < 0 && errno == ENOENT) {
        fd_ = fileSystem_.open(lockPath_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // Everyone who may change the template file must be able to open its lock file for writing: it
        // takes the template file's group and read-write bits. Where that is not allowed it stays as created.
        struct stat templateStatus {};
        if (fd_ >= 0 && fileSystem_.stat(target_.constData(), &templateStatus) == 0) {
            fileSystem_.fchown(fd_, static_cast<uid_t>(-1), templateStatus.st_gid);
            fileSystem_.fchmod(fd_, templateStatus.st_mode & 0666);
        }
    }
    if (fd_ < 0)
        fail(errno);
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
                    continue;
                } else if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                    fail(errno);
                }
            }
            if (taken)
                return;
            if (Clock::now() >= deadline)
                throw Error(QStringLiteral("A(z) „%1” nyomtatványfájlt most egy másik példány módosítja. Kérem, "
                                           "próbálja újra néhány másodperc múlva.")
                                .arg(shownPath_));
            std::this_thread::sleep_for(kRetryEvery);
        }
    } catch (...) {
        fileSystem_.close(fd_);
        throw;
    }
}

TemplateLock::~TemplateLock()
{
    if (holdsHeldFile_)
        fileSystem_.unlink(heldPath_.constData());
    fileSystem_.close(fd_);
}

QByteArray TemplateLock::lockFileOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".lock";
}

bool TemplateLock::tryHeldFile()
{
    const int fd = fileSystem_.open(heldPath_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno != EEXIST)
            fail(errno);
        removeStaleHeldFile();
        return false;
    }
    holdsHeldFile_ = true;
    // Who holds it, for the stale rule; a held-file without it only goes stale with age.
    const QByteArray holder = holderText();
    fileSystem_.write(fd, holder.constData(), static_cast<size_t>(holder.size()));
    fileSystem_.close(fd);
    return true;
}

bool TemplateLock::removeStaleHeldFile()
{
    struct stat status {};
    if (fileSystem_.stat(heldPath_.constData(), &status) != 0)
        return errno == ENOENT;
    QByteArray holder(256, '\0');
    const int fd = fileSystem_.open(heldPath_.constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd >= 0) {
        const ssize_t got = fileSystem_.pread(fd, holder.data(), static_cast<size_t>(holder.size()), 0);
        holder.truncate(got > 0 ? got : 0);
        fileSystem_.close(fd);
    }
    const QList<QByteArray> parts = holder.trimmed().split(' ');
    bool holderKnown = false;
    const pid_t pid = parts.size() == 2 ? static_cast<pid_t>(parts[1].toInt(&holderKnown)) : 0;
    const bool holderGone = holderKnown && pid > 0 && parts[0] == QSysInfo::machineHostName().toUtf8() &&
                            ::kill(pid, 0) != 0 && errno == ESRCH;
    const qint64 ageSeconds =
        QDateTime::currentSecsSinceEpoch() - static_cast<qint64>(status.st_mtim.tv_sec);
    if (!holderGone && ageSeconds <= kStaleAfter.count())
        return false;
    // Another waiter may have removed the stale file meanwhile and taken the lock with a fresh one: only
    // the very file judged stale is removed.
    struct stat now {};
    if (fileSystem_.stat(heldPath_.constData(), &now) != 0)
        return errno == ENOENT;
    if (now.st_ino != status.st_ino || now.st_dev != status.st_dev)
        return false;
    fileSystem_.unlink(heldPath_.constData());
    return true;
}

void TemplateLock::fail(int error) const
{
    throw Error(QStringLiteral("A(z) „%1” nyomtatványfájl nem módosítható: %2").arg(shownPath_, systemReason(error)));
}

} // namespace model
