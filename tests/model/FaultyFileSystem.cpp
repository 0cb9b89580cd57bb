/*
 * Wraps the real POSIX file system so tests can fail or kill at a chosen call. Every wrapped call
 * first goes through failsNow, which counts the call by kind and looks for a registered fault with
 * that kind and count. On a match it kills the process, or makes the call return -1 with errno
 * set; otherwise the call is passed to the real implementation. Faults match by kind and 1-based
 * count, so several can wait at once in any order of registration. Folder descriptors are
 * remembered so their fsync counts separately. A successful rename is remembered so a later
 * failure can tell whether the new file was already in place.
 */
#include "FaultyFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>

namespace modeltest {

const char* callName(Call call)
{
    // Indexed by the enum's value, so the names must stay in the enum's order, one per kind.
    static constexpr std::array<const char*, static_cast<std::size_t>(Call::kCount)> kNames = {
        "open",  "pread", "write", "fsync",    "folder sync", "fchmod", "fchown", "lock", "close",
        "stat",  "fstat", "readlink", "rename", "unlink",      "lstat",  "link",   "truncate"};
    return kNames[static_cast<std::size_t>(call)];
}

void FaultyFileSystem::failNth(Call kind, int nth, int error)
{
    // Faults are only appended. If two share a kind and count, failsNow acts on the one registered
    // first.
    faults_.push_back({kind, nth, error});
}

void FaultyFileSystem::killAt(Call kind, int nth)
{
    // An error of 0 marks a kill, which failsNow turns into SIGKILL.
    faults_.push_back({kind, nth, 0});
}

bool FaultyFileSystem::failsNow(Call kind)
{
    // The count rises before the match, so the first call of a kind is number 1. A call that then
    // fails still counts.
    const int count = ++counts_[index(kind)];
    const auto fault =
        std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) { return f.kind == kind && f.nth == count; });
    if (fault == faults_.end())
        return false;
    // SIGKILL cannot be caught or ignored, so the process ends here and the real call is never
    // made.
    if (fault->error == 0)
        ::raise(SIGKILL);
    errno = fault->error;
    // Keeps whether any rename had succeeded before this injected failure.
    failedAfterRename_ = renamed_;
    return true;
}

int FaultyFileSystem::open(const char* path, int flags, mode_t mode)
{
    if (failsNow(Call::Open))
        return -1;
    const int fd = real_.open(path, flags, mode);
    // Only descriptors that really opened as folders are tracked, so their later fsync counts as a
    // folder sync.
    if (fd >= 0 && (flags & O_DIRECTORY) != 0)
        folders_.insert(fd);
    return fd;
}

ssize_t FaultyFileSystem::pread(int fd, void* buffer, size_t count, off_t offset)
{
    return failsNow(Call::Pread) ? -1 : real_.pread(fd, buffer, count, offset);
}

ssize_t FaultyFileSystem::write(int fd, const void* buffer, size_t count)
{
    if (failsNow(Call::Write))
        return -1;
    // A limit of 0 means none. Otherwise the real write gets at most the limit, and the caller
    // sees a short count.
    return real_.write(fd, buffer, writeLimit_ == 0 ? count : std::min(count, writeLimit_));
}

ssize_t FaultyFileSystem::pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    if (failsNow(Call::Write))
        return -1;
    return real_.pwrite(fd, buffer, writeLimit_ == 0 ? count : std::min(count, writeLimit_), offset);
}

int FaultyFileSystem::fsync(int fd)
{
    // Which counter an fsync advances depends on whether the descriptor is a tracked folder.
    // fdatasync always counts as Fsync.
    return failsNow(folders_.contains(fd) ? Call::FolderSync : Call::Fsync) ? -1 : real_.fsync(fd);
}

int FaultyFileSystem::fdatasync(int fd)
{
    return failsNow(Call::Fsync) ? -1 : real_.fdatasync(fd);
}

int FaultyFileSystem::ftruncate(int fd, off_t length)
{
    return failsNow(Call::Truncate) ? -1 : real_.ftruncate(fd, length);
}

int FaultyFileSystem::fchmod(int fd, mode_t mode)
{
    return failsNow(Call::Fchmod) ? -1 : real_.fchmod(fd, mode);
}

int FaultyFileSystem::fchown(int fd, uid_t owner, gid_t group)
{
    return failsNow(Call::Fchown) ? -1 : real_.fchown(fd, owner, group);
}

int FaultyFileSystem::lock(int fd, int command, struct flock* lock)
{
    return failsNow(Call::Lock) ? -1 : real_.lock(fd, command, lock);
}

int FaultyFileSystem::close(int fd)
{
    // Forgotten before closing, since the same number may come back from the next open as a plain
    // file.
    folders_.erase(fd);
    // A failing close still releases the descriptor, as close(2) does.
    const int result = real_.close(fd);
    return failsNow(Call::Close) ? -1 : result;
}

int FaultyFileSystem::stat(const char* path, struct stat* status)
{
    return failsNow(Call::Stat) ? -1 : real_.stat(path, status);
}

int FaultyFileSystem::lstat(const char* path, struct stat* status)
{
    return failsNow(Call::Lstat) ? -1 : real_.lstat(path, status);
}

int FaultyFileSystem::fstat(int fd, struct stat* status)
{
    return failsNow(Call::Fstat) ? -1 : real_.fstat(fd, status);
}

ssize_t FaultyFileSystem::readlink(const char* path, char* buffer, size_t size)
{
    return failsNow(Call::Readlink) ? -1 : real_.readlink(path, buffer, size);
}

int FaultyFileSystem::link(const char* from, const char* to)
{
    return failsNow(Call::Link) ? -1 : real_.link(from, to);
}

int FaultyFileSystem::rename(const char* from, const char* to)
{
    if (failsNow(Call::Rename))
        return -1;
    const int result = real_.rename(from, to);
    // Stays true once any rename succeeds. A failed rename leaves it as it was.
    renamed_ = renamed_ || result == 0;
    return result;
}

int FaultyFileSystem::unlink(const char* path)
{
    return failsNow(Call::Unlink) ? -1 : real_.unlink(path);
}

} // namespace modeltest
