#pragma once

#include "model/FileSystem.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace model {

// The exclusive lock every change of a file the program keeps (a template file, the printer profiles file)
// holds from reading the file to changing it, so that two copies of the program sharing one file (in an
// office, on a shared folder) never change it at the same time and neither loses what the other saved. What
// follows says it of the template file. Readers take no lock: a deletion replaces the file by
// a rename, so a reader sees the old file or the new one whole; a save or a modification writes one record
// in place (see RollbackJournal.h), which only a reader at that very moment may see half written.
//
// The lock is an open-file-description lock (fcntl F_OFD_SETLK) on a lock file beside the template file,
// ".Nyomtatvanyok.dat.lock". The lock file is never removed: it outlives every rename of the template file,
// and the kernel drops the lock when its holder ends, however it ends. It is opened without following a
// symbolic link and created only exclusively, there beside the template file, by the copy that then gives
// it the template file's group and read-write bits. A symbolic link in its place is followed only as
// resolveLinks (SafeFile.h) follows links; one a colleague planted in a shared folder is refused.
//
// Where the file system refuses such locks (some network file systems), the lock is instead a second file,
// ".Nyomtatvanyok.dat.lock-held", which names its holder in one line: host name, process number, boot id
// (from /proc/sys/kernel/random/boot_id, "-" where unknown) and the time it was taken (UTC). The holder is
// written into a temporary file first, which is then hard-linked into place, so the held-file never exists
// empty, however its holder is killed; a file system without hard links gets the held-file created
// exclusively (O_EXCL) and written at once. The held-file is removed when the change ends.
// Stale rule: a held-file whose holder ran on this very machine since it last started (the same boot id;
// the same host name where either boot id is unknown) and no longer runs is removed at once; one from
// another machine, or whose holder cannot be told, is removed once it is older than kStaleAfter (no change
// takes nearly that long). Before removing it the file is checked to be the one judged stale; a waiter that
// took the lock in the microseconds between that check and the removal could still lose it, as with any
// lock made of a file. The temporary files of holders killed before they linked theirs go when the next
// holder takes the held-file, but those whose holder may still run.
//
// Taking the lock waits up to the given time for another holder, then throws model::Error saying that
// another copy is saving. A lock file that cannot be opened or created is reported by its own name and
// what is wrong with it.
class ChangeLock {
public:
    static constexpr std::chrono::seconds kStaleAfter{120};

    // `target` is the file itself (symbolic links already followed); messages name it as "A(z) „shownPath” kind".
    ChangeLock(FileSystem& fileSystem, const QByteArray& target, const QString& shownPath,
                 std::chrono::milliseconds wait, const QString& kind = QStringLiteral("nyomtatványfájl"));
    ~ChangeLock();
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;

    // The lock file's name beside the template file `target`.
    static QByteArray lockFileOf(const QByteArray& target);

private:
    // What a held-file, or a temporary file on its way to become one, tells of its holder.
    enum class Holder { MayRun, Gone, Unknown };

    void openLockFile();
    // Tries the held-file once: true when taken, false while another holder has it.
    bool tryHeldFile();
    // Writes the holder into a temporary file and links it into place: false when another came first.
    bool linkHeldFile();
    // For a file system without hard links: creates the held-file exclusively and writes the holder.
    bool createHeldFile();
    // Gives the file the lock file's permission bits, writes the holder into it and closes it.
    void writeHolder(int fd, const QByteArray& path);
    QByteArray holderText() const;
    Holder holderOf(const QByteArray& path) const;
    // Removes the held-file when its holder is gone by the stale rule.
    void removeStaleHeldFile(const struct stat& status);
    [[noreturn]] void fail(int error) const;
    // Reports a lock file or held-file that cannot be used: `problem` says what cannot be done with it.
    [[noreturn]] void failLockFile(const QByteArray& file, const QString& problem, int error) const;

    FileSystem& fileSystem_;
    QByteArray lockPath_;
    QByteArray heldPath_;
    QByteArray target_;
    QString shownPath_;
    QString kind_;
    // This process as a held-file names it, known once the file system has refused the lock.
    QByteArray host_;
    QByteArray bootId_;
    int fd_ = -1;
    bool holdsHeldFile_ = false;
};

} // namespace model
