#pragma once

#include "model/FileSystem.h"

#include <array>
#include <cstddef>
#include <set>
#include <vector>

namespace modeltest {

// The kinds of file system call the fault layer counts and can fail. A folder sync is an fsync of a
// folder's descriptor; Fsync counts the other fsyncs and the fdatasyncs; Write counts writes at the file's
// position and at a given offset (pwrite) alike.
enum class Call {
    Open, Pread, Write, Fsync, FolderSync, Fchmod, Fchown, Lock, Close, Stat, Fstat, Readlink, Rename, Unlink,
    Lstat, Link, Truncate, kCount
};

const char* callName(Call call);

// The real file system with faults on demand: the nth call of a kind fails with a chosen errno, writes
// can be made short, and the process can be killed at a chosen call. Everything else passes through to
// the real calls.
class FaultyFileSystem final : public model::FileSystem {
public:
    // The `nth` call (counted from 1) of `kind` fails with `error`; the other calls pass. Each fault asked
    // for applies: one call of each of several kinds can fail.
    void failNth(Call kind, int nth, int error);
    // The process is killed (SIGKILL) as it makes the `nth` call of `kind`, before the call is made: for a
    // child process that shows what a kill at that moment leaves.
    void killAt(Call kind, int nth);
    // Each write writes at most `bytes` bytes (0: no limit).
    void limitWrites(std::size_t bytes) { writeLimit_ = bytes; }
    int calls(Call kind) const { return counts_[index(kind)]; }
    // Whether the chosen call failed after a rename had succeeded, when the new file was already in place.
    bool failedAfterRename() const { return failedAfterRename_; }

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override;
    ssize_t write(int fd, const void* buffer, size_t count) override;
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override;
    int fsync(int fd) override;
    int fdatasync(int fd) override;
    int ftruncate(int fd, off_t length) override;
    int fchmod(int fd, mode_t mode) override;
    int fchown(int fd, uid_t owner, gid_t group) override;
    int lock(int fd, int command, struct flock* lock) override;
    int close(int fd) override;
    int stat(const char* path, struct stat* status) override;
    int lstat(const char* path, struct stat* status) override;
    int fstat(int fd, struct stat* status) override;
    ssize_t readlink(const char* path, char* buffer, size_t size) override;
    int link(const char* from, const char* to) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;

private:
    struct Fault {
        Call kind;
        int nth;
        int error; // 0: the process is killed
    };

    static std::size_t index(Call kind) { return static_cast<std::size_t>(kind); }
    // Counts the call; true when this one is to fail (errno is then set).
    bool failsNow(Call kind);

    model::FileSystem& real_ = model::FileSystem::posix();
    std::array<int, static_cast<std::size_t>(Call::kCount)> counts_{};
    std::vector<Fault> faults_;
    std::size_t writeLimit_ = 0;
    bool renamed_ = false;
    bool failedAfterRename_ = false;
    std::set<int> folders_;
};

} // namespace modeltest
