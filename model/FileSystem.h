#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace model {

// The file system calls the template file makes, one for one with POSIX: each returns what the POSIX call
// returns and sets errno the same way. The program uses posix(); tests put a layer in between that fails
// chosen calls, to check that no failure can damage the template file.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t pread(int fd, void* buffer, size_t count, off_t offset) = 0;
    virtual ssize_t write(int fd, const void* buffer, size_t count) = 0;
    virtual ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) = 0;
    virtual int fsync(int fd) = 0;
    virtual int fdatasync(int fd) = 0;
    virtual int ftruncate(int fd, off_t length) = 0;
    virtual int fchmod(int fd, mode_t mode) = 0;
    virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
    // fcntl(fd, command, lock) for the record-lock commands.
    virtual int lock(int fd, int command, struct flock* lock) = 0;
    virtual int close(int fd) = 0;
    virtual int stat(const char* path, struct stat* status) = 0;
    virtual int lstat(const char* path, struct stat* status) = 0;
    virtual int fstat(int fd, struct stat* status) = 0;
    virtual ssize_t readlink(const char* path, char* buffer, size_t size) = 0;
    virtual int link(const char* from, const char* to) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int unlink(const char* path) = 0;

    // The real file system, shared by the whole program.
    static FileSystem& posix();
};

} // namespace model
