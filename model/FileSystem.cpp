/*
 * Binds the FileSystem interface to the real system: each override passes its arguments unchanged
 * to the POSIX call of the same name and returns its result, so errno is left as that call set it.
 * The single instance comes from posix().
 */
#include "model/FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace model {
namespace {

class PosixFileSystem final : public FileSystem {
public:
    int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override
    {
        return ::pread(fd, buffer, count, offset);
    }
    ssize_t write(int fd, const void* buffer, size_t count) override { return ::write(fd, buffer, count); }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override
    {
        return ::pwrite(fd, buffer, count, offset);
    }
    int fsync(int fd) override { return ::fsync(fd); }
    int fdatasync(int fd) override { return ::fdatasync(fd); }
    int ftruncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
    int fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
    int fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
    // The one call without a same-named POSIX function: record locking goes through fcntl, with
    // `command` such as F_SETLK or F_GETLK and the flock describing the byte range.
    int lock(int fd, int command, struct flock* lock) override { return ::fcntl(fd, command, lock); }
    int close(int fd) override { return ::close(fd); }
    int stat(const char* path, struct stat* status) override { return ::stat(path, status); }
    int lstat(const char* path, struct stat* status) override { return ::lstat(path, status); }
    int fstat(int fd, struct stat* status) override { return ::fstat(fd, status); }
    ssize_t readlink(const char* path, char* buffer, size_t size) override
    {
        return ::readlink(path, buffer, size);
    }
    int link(const char* from, const char* to) override { return ::link(from, to); }
    int rename(const char* from, const char* to) override { return ::rename(from, to); }
    int unlink(const char* path) override { return ::unlink(path); }
};

} // namespace

FileSystem& FileSystem::posix()
{
    // A function-local static, built on the first call (C++ makes that construction happen once,
    // even across threads) and handed out by reference to every caller afterwards.
    static PosixFileSystem fileSystem;
    return fileSystem;
}

} // namespace model
