/*
 * A model::FileSystem that passes every call straight to model::FileSystem::posix(), with the same
 * arguments, and returns its result unchanged. A test's file system derives from it and overrides
 * only the calls it counts or alters, calling the base method to keep the real effect, as
 * CountedReadings does for open. Calls it does not override reach the disk exactly as production
 * code would.
 */
#pragma once

#include "model/FileSystem.h"

namespace tabletest {

// The real file system, every call passed through: a test's file system overrides the calls it watches or
// changes and leaves the rest to this.
class RealFileSystem : public model::FileSystem {
public:
    int open(const char* path, int flags, mode_t mode) override { return real_.open(path, flags, mode); }
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override
    {
        return real_.pread(fd, buffer, count, offset);
    }
    ssize_t write(int fd, const void* buffer, size_t count) override { return real_.write(fd, buffer, count); }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override
    {
        return real_.pwrite(fd, buffer, count, offset);
    }
    int fsync(int fd) override { return real_.fsync(fd); }
    int fdatasync(int fd) override { return real_.fdatasync(fd); }
    int ftruncate(int fd, off_t length) override { return real_.ftruncate(fd, length); }
    int fchmod(int fd, mode_t mode) override { return real_.fchmod(fd, mode); }
    int fchown(int fd, uid_t owner, gid_t group) override { return real_.fchown(fd, owner, group); }
    int lock(int fd, int command, struct flock* lock) override { return real_.lock(fd, command, lock); }
    int close(int fd) override { return real_.close(fd); }
    int stat(const char* path, struct stat* status) override { return real_.stat(path, status); }
    int fstat(int fd, struct stat* status) override { return real_.fstat(fd, status); }
    int lstat(const char* path, struct stat* status) override { return real_.lstat(path, status); }
    int link(const char* from, const char* to) override { return real_.link(from, to); }
    ssize_t readlink(const char* path, char* buffer, size_t size) override { return real_.readlink(path, buffer, size); }
    int rename(const char* from, const char* to) override { return real_.rename(from, to); }
    int unlink(const char* path) override { return real_.unlink(path); }

protected:
    // Bound once, at construction, to the object posix() returns; the class never owns or replaces
    // it. Being a reference, it deletes the implicit copy assignment of this class and of every
    // class derived from it.
    model::FileSystem& real_ = model::FileSystem::posix();
};

} // namespace tabletest
