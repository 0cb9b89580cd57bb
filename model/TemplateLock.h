#pragma once

#include "model/FileSystem.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace model {

// The exclusive lock every change of a template file holds from reading the file to replacing it, so that
// two copies of the program sharing one file (in an office, on a shared folder) never change it at the
// same time and neither loses what the other saved. Readers take no lock: a reader always sees a whole
// file, the old or the new one, because a change replaces the file by a rename.
//
// The lock is an open-file-description lock (fcntl F_OFD_SETLK) on a lock file beside the template file,
// ".Nyomtatvanyok.dat.lock". The lock file is never removed: it outlives every rename of the template file,
// and the kernel drops the lock when its holder ends, however it ends.
//
// Where the file system refuses such locks (some network file systems), the lock is instead a second file,
// ".Nyomtatvanyok.dat.lock-held", created exclusively (O_EXCL) and removed when the change ends. It holds the
// holder's host name and process number. Stale rule: a held-file left by a process that no longer runs on
// this host is removed at once; one from another host, or whose holder cannot be told, is removed once it is
// older than kStaleAfter (no change takes nearly that long). Before removing it the file is checked to be
// the one judged stale; a waiter that took the lock in the microseconds between that check and the removal
// could still lose it, as with any lock made of a file.
//
// Taking the lock waits up to the given time for another holder, then throws model::Error saying that
// another copy is saving.
class TemplateLock {
public:
    static constexpr std::chrono::seconds kStaleAfter{120};

    // `target` is the template file itself (symbolic links already followed); `shownPath` names it in messages.
    TemplateLock(FileSystem& fileSystem, const QByteArray& target, const QString& shownPath,
                 std::chrono::milliseconds wait);
    ~TemplateLock();
    TemplateLock(const TemplateLock&) = delete;
    TemplateLock& operator=(const TemplateLock&) = delete;

    // The lock file's name beside the template file `target`.
    static QByteArray lockFileOf(const QByteArray& target);

private:
    // Tries the held-file once: true when taken, false while another holder has it.
    bool tryHeldFile();
    // Removes the held-file when its holder is gone by the stale rule; true when removed.
    bool removeStaleHeldFile();
    [[noreturn]] void fail(int error) const;

    FileSystem& fileSystem_;
    QByteArray lockPath_;
    QByteArray heldPath_;
    QByteArray target_;
    QString shownPath_;
    int fd_ = -1;
    bool holdsHeldFile_ = false;
};

} // namespace model
