#pragma once

#include "model/Error.h"
#include "model/FileSystem.h"
#include "model/Nyomtatvany.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace model {

class TemplateRecords;

// Which file a path named at one moment, its length and when it last changed. A deletion replaces the file
// by a rename, a save makes it longer and a modification in place changes its times, so a change by this
// copy of the program or another gives a different stamp; only two modifications within one tick of the
// file system's clock may give the same one, and a modification keeps every name.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    static FileStamp of(const struct stat& status);
    bool operator==(const FileStamp&) const = default;
};

// The template the user chose: where it was, the name and Sorszam that tell it from the others when
// another copy of the program has moved it since, and its record as this copy loaded or last wrote it.
// A name and a Sorszam come back when a template is deleted and another saved, so only the whole
// record tells whether the template is still the one this copy knows.
struct TemplateRef {
    int recordNumber = 0;
    QString nev; // as stored, trailing spaces included
    std::int16_t sorszam = 0;
    RecordBytes bytes{};

    static TemplateRef of(int recordNumber, const Nyomtatvany& record);
};

// A Modify or a Delete found the chosen template's record other than this copy loaded or last wrote it:
// another copy has changed it, or deleted it and saved another under the same name and Sorszam. Nothing
// was written. It holds the template as the file holds it now, so that the window can offer it.
class TemplateChangedMeanwhile : public Error {
public:
    TemplateChangedMeanwhile(const QString& message, int recordNumber, const Nyomtatvany& current);

    int recordNumber() const noexcept { return recordNumber_; }
    const Nyomtatvany& current() const noexcept { return current_; }
    // The same template as the file holds it now: a change made with it goes over that version.
    TemplateRef currentRef() const { return TemplateRef::of(recordNumber_, current_); }

private:
    int recordNumber_;
    Nyomtatvany current_;
};

// The template file: records of 5593 bytes back to back, counted from 1, no header. Only whole records
// count; a partial record at the end is never read.
//
// Each call opens the file, does its work and closes it again; nothing stays open between calls.
// A missing file behaves as an empty one; a path that is not a regular file (a folder, a device, a FIFO)
// cannot be opened. Reading takes no lock and reads only what it needs; it may see a record that a change
// is writing in place at that very moment half written.
//
// Every change holds the template lock (see ChangeLock) while it reads what it needs of the file as it is
// now and changes it, so a change by another copy of the program in between is never lost. Writing one
// record (a save, a modification) writes it in place under a rollback journal (see RollbackJournal.h);
// a deletion, which moves every later record, replaces the whole file safely (see replaceFile). Either way
// an error or a crash leaves the old content or the new one, never a mix: at once after an error, and
// after a crash once the next change or start-up has put back what the journal saved. Under the lock a
// change first puts back what a killed change left unfinished and removes the temporary files that
// killed deletions left.
// Errors throw model::Error with a Hungarian message naming the file and the reason.
class TemplateFile {
public:
    // A change waits up to `lockWait` for another copy's change to end before it reports that the file is busy.
    explicit TemplateFile(QString path, FileSystem& fileSystem = FileSystem::posix(),
                          std::chrono::milliseconds lockWait = std::chrono::seconds{5});

    const QString& path() const { return path_; }

    // Start-up: creates the file empty when it is missing and the folder allows it (a read-only folder
    // leaves it missing); throws when the path cannot be opened as a file. Puts back a change that a killed
    // copy of the program left unfinished when no other copy is changing the file.
    void openOrCreate() const;

    int recordCount() const;
    FileStamp stamp() const;

    // Record `recordNumber`, 1 to recordCount(), in one positioned read.
    Nyomtatvany read(int recordNumber) const;
    // The same, or nothing when the file holds no such record.
    std::optional<Nyomtatvany> readIfPresent(int recordNumber) const;

    // The stored names of the whole records in file order, read in one pass of chunks with the file's pages
    // asked for at once, so that memory grows with the names only, and at most kMostListed of them, so that a huge or damaged file (a sparse file of
    // gigabytes) lists with bounded memory; the stamp of the file they were read from; the last record
    // listed.
    static constexpr int kMostListed = 65'536;
    struct Listing {
        QStringList names;
        FileStamp stamp;
        std::optional<Nyomtatvany> last;
        int wholeRecords = 0; // in the file, listed or not

        // The number of the first record whose trimmed name equals the trimmed `entryText`, 0 for none.
        int find(QStringView entryText) const;
    };
    Listing list() const;

    // What a change found and did.
    struct Change {
        int recordNumber = 0; // the record written or removed, as numbered in the file the change found
        FileStamp before;     // the file as the change found it, under the lock
        FileStamp after;      // the file it left
    };

    // Rewrites record `recordNumber` (1 to recordCount()) in place; a partial record after it is kept.
    // recordCount() + 1 appends, as append() does.
    Change write(int recordNumber, const Nyomtatvany& record) const;
    // Adds the record after the last whole record; a partial record at the end is written over.
    Change append(const Nyomtatvany& record) const;
    // Removes record `recordNumber`; the others keep their order and bytes. A partial record is dropped.
    Change remove(int recordNumber) const;

    // How to put a companion file back as it was; empty when nothing changed.
    using Undo = std::function<void()>;
    // A file that changes with a template, under the same lock (the extras file beside this one): given the
    // template's record as the change stores it, or as it was when the change removes it, it changes its
    // own file before the template file changes, and returns how to put it back should that fail.
    using CompanionChange = std::function<Undo(const Nyomtatvany& record, bool removed)>;

    // A new template: appended with the Sorszam after the last record's (1 in a file without records).
    // Throws when that would pass 32767.
    // `record` ends as stored.
    Change appendNew(Nyomtatvany& record, const CompanionChange& also = {}) const;
    // Rewrites the template whose trimmed name is `name` (the first such) with `record`, keeping its Nev and
    // Sorszam; appends it as appendNew() does when the file holds no such name (any more).
    Change overwriteNamed(QStringView name, Nyomtatvany& record, const CompanionChange& also = {}) const;
    // Rewrites the chosen template with `record`, keeping its Nev and Sorszam, wherever it is now; throws
    // and changes nothing when it is gone, and throws TemplateChangedMeanwhile and changes nothing when
    // its record is no longer byte for byte chosen.bytes. TemplateRef::of(done.recordNumber, record)
    // is the template as it now is.
    Change rewrite(const TemplateRef& chosen, Nyomtatvany& record, const CompanionChange& also = {}) const;
    // Removes the chosen template wherever it is now; throws and changes nothing when it is gone or
    // changed, as rewrite() does.
    Change remove(const TemplateRef& chosen, const CompanionChange& also = {}) const;

    // Runs `work` under the lock every change of this file holds: for changing a companion file alone.
    void underLock(const std::function<void()>& work) const;

    // Whole records in `bytes`, and record `recordNumber` (1 to that count) of them.
    static int recordCountOf(qsizetype length);
    static std::span<const char, Nyomtatvany::kSize> recordIn(const QByteArray& bytes, int recordNumber);

private:
    // Under the lock, over the file as it is now: `place` says where `record` goes (a record number, or one
    // past the last to append) and sets what it keeps of the record there; then `companion` changes its
    // file and the record is written. A failure to write it puts the companion's file back.
    Change store(const std::function<int(const TemplateRecords&)>& place, const Nyomtatvany& record,
                 const std::function<Undo()>& companion = {}) const;
    // Under the lock, over the file as it is now: `pick` says which record goes; then `companion`, given
    // that record, changes its file and the file is replaced without the record. A failure to replace it
    // puts the companion's file back.
    Change removeWhere(const std::function<int(const TemplateRecords&)>& pick,
                       const std::function<Undo(const Nyomtatvany& removed)>& companion = {}) const;
    // Where the chosen template is: its old place when it is still there, else the first record with its
    // name and Sorszam; throws when there is none, and when its record is not chosen.bytes.
    int locate(const TemplateRecords& records, const TemplateRef& chosen) const;
    // The file's stamp after a change, left unknown (only making the window read the names again) when it
    // cannot be taken: the change is in place.
    FileStamp stampAfterChange() const;
    [[noreturn]] void failNoSuchRecord(int recordNumber) const;

    QString path_;
    FileSystem* fileSystem_;
    std::chrono::milliseconds lockWait_;
};

} // namespace model
