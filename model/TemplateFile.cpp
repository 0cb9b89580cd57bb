#include "model/TemplateFile.h"

#include "model/Error.h"
#include "model/Numbers.h"
#include "model/RollbackJournal.h"
#include "model/SafeFile.h"
#include "model/ChangeLock.h"
#include "model/TemplateRecords.h"
#include "model/Trim.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <utility>

namespace model {
namespace {

constexpr auto kRecordSize = static_cast<qsizetype>(Nyomtatvany::kSize);

using Record = TemplateRecords::Record;

std::int16_t sorszamOf(Record record)
{
    const auto low = static_cast<unsigned char>(record[layout::kSorszam]);
    const auto high = static_cast<unsigned char>(record[layout::kSorszam + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// Gives `record` the Sorszam of a new template after the last record; returns where it goes.
int appendNewTo(const TemplateRecords& records, Nyomtatvany& record)
{
    const int count = records.count();
    record.Sorszam = count == 0 ? std::int16_t{1} : int16FromNumber(sorszamOf(records.read(count)) + 1, u"Sorszam");
    return count + 1;
}

// Keeps the name and Sorszam of the template `stored` in `record`, which takes its place.
void keepNameAndNumber(Nyomtatvany& record, const RecordBytes& stored)
{
    const Nyomtatvany old = Nyomtatvany::decode(stored);
    record.Nev = old.Nev;
    record.Sorszam = old.Sorszam;
}

// The file opened for a change, under the lock, with what a change killed before it finished left put
// back first. Opened for writing also where the change only reads it: a file the user may not write is
// refused here, before anything else happens, instead of being replaced by a rename the folder would allow.
OpenFile openForChange(FileSystem& fs, const QByteArray& target)
{
    OpenFile file = openRegularFile(fs, target, O_RDWR, QStringLiteral("A(z) „%1” nyomtatványfájl nem módosítható: %2"));
    if (rollBackUnfinishedChange(fs, file, target) && file.fd >= 0 && fs.fstat(file.fd, &file.status) != 0)
        throw Error(QStringLiteral("A(z) „%1” nyomtatványfájl nem érhető el: %2")
                        .arg(QFile::decodeName(target), systemReason(errno)));
    return file;
}

qsizetype lengthOf(const OpenFile& file)
{
    return file.fd < 0 ? 0 : static_cast<qsizetype>(file.status.st_size);
}

// Lets `companion` change its file, then runs `write`; when that fails before its change landed, the
// companion's file is put back.
void withCompanion(const std::function<TemplateFile::Undo()>& companion, const std::function<void()>& write)
{
    const TemplateFile::Undo undoCompanion = companion ? companion() : TemplateFile::Undo{};
    try {
        write();
    } catch (const Error& error) {
        if (undoCompanion && !error.changeLanded())
            undoCompanion();
        throw;
    }
}

} // namespace

FileStamp FileStamp::of(const struct stat& status)
{
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    return {true,
            status.st_dev,
            status.st_ino,
            status.st_size,
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNsPerSecond + status.st_mtim.tv_nsec,
            static_cast<std::int64_t>(status.st_ctim.tv_sec) * kNsPerSecond + status.st_ctim.tv_nsec};
}

TemplateRef TemplateRef::of(int recordNumber, const Nyomtatvany& record)
{
    return {recordNumber, record.Nev.text(), record.Sorszam, record.encode()};
}

TemplateChangedMeanwhile::TemplateChangedMeanwhile(const QString& message, int recordNumber,
                                                   const Nyomtatvany& current)
    : Error(message), recordNumber_(recordNumber), current_(current)
{
}

TemplateFile::TemplateFile(QString path, FileSystem& fileSystem, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), fileSystem_(&fileSystem), lockWait_(lockWait)
{
}

void TemplateFile::openOrCreate() const
{
    const QByteArray name = QFile::encodeName(path_);
    if (openRegularFile(*fileSystem_, name, O_RDONLY).fd < 0) {
        const int fd = fileSystem_->open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // A folder the user may not write into leaves the file missing: an empty list, and every change
            // is refused with its own message.
            const int error = errno;
            if (error == EACCES || error == EPERM || error == EROFS || error == EEXIST)
                return;
            throw Error(QStringLiteral("A(z) „%1” nyomtatványfájl nem nyitható meg és nem is hozható létre: %2")
                            .arg(path_, systemReason(error)));
        }
        fileSystem_->close(fd);
    }
    // A change that a killed copy left unfinished is put back before the names are read, and the temporary
    // files that killed deletions left, each up to the file's size, go now rather than with the next
    // change; under the lock, and only when it is free at once, so that start-up never waits.
    try {
        const QByteArray target = resolveLinks(*fileSystem_, name);
        const bool unfinished = journalLeftBeside(*fileSystem_, target);
        if (unfinished || !leftoverTemporaries(*fileSystem_, target).isEmpty()) {
            const ChangeLock lock(*fileSystem_, target, path_, std::chrono::milliseconds::zero());
            if (unfinished) {
                const OpenFile file = openRegularFile(*fileSystem_, target, O_RDWR);
                rollBackUnfinishedChange(*fileSystem_, file, target);
            }
            removeLeftoverTemporaries(*fileSystem_, target);
        }
    } catch (const Error&) {
        // The lock is busy, the file is reached through a link that no change would follow, or this user
        // may not change it: the next change puts things right, or reports why it cannot.
    }
}

int TemplateFile::recordCount() const
{
    return recordCountOf(static_cast<qsizetype>(stamp().size));
}

FileStamp TemplateFile::stamp() const
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path_);
    if (fileSystem_->stat(name.constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return {};
        throw Error(QStringLiteral("A(z) „%1” nyomtatványfájl nem érhető el: %2")
                        .arg(path_, systemReason(error)));
    }
    return FileStamp::of(status);
}

Nyomtatvany TemplateFile::read(int recordNumber) const
{
    std::optional<Nyomtatvany> record = readIfPresent(recordNumber);
    if (!record)
        failNoSuchRecord(recordNumber);
    return *record;
}

std::optional<Nyomtatvany> TemplateFile::readIfPresent(int recordNumber) const
{
    const QByteArray name = QFile::encodeName(path_);
    const OpenFile file = openRegularFile(*fileSystem_, name, O_RDONLY);
    const TemplateRecords records(file, name, lengthOf(file));
    if (recordNumber < 1 || recordNumber > records.count())
        return std::nullopt;
    return Nyomtatvany::decode(records.read(recordNumber));
}

TemplateFile::Listing TemplateFile::list() const
{
    const QByteArray name = QFile::encodeName(path_);
    const OpenFile file = openRegularFile(*fileSystem_, name, O_RDONLY);
    Listing listing;
    if (file.fd < 0)
        return listing;
    listing.stamp = FileStamp::of(file.status);
    const TemplateRecords records(file, name, lengthOf(file));
    listing.wholeRecords = records.count();
    const int count = std::min(listing.wholeRecords, kMostListed);
    // Every page is read: asked for at once, a file out of the page cache comes in large reads ahead of
    // the walk rather than a chunk at a time. Only advice, so its failure changes nothing.
    if (count > 0)
        ::posix_fadvise(file.fd, 0, static_cast<off_t>(TemplateRecords::startOf(count + 1)), POSIX_FADV_WILLNEED);
    listing.names.reserve(count);
    records.walk(count, [&](int recordNumber, Record record) {
        listing.names.append(nevOf(record));
        if (recordNumber == count)
            listing.last = Nyomtatvany::decode(record);
        return true;
    });
    return listing;
}

int TemplateFile::Listing::find(QStringView entryText) const
{
    const QStringView wanted = trimSpacesView(entryText);
    for (qsizetype k = 0; k < names.size(); ++k) {
        if (trimmedEquals(names.at(k), wanted))
            return static_cast<int>(k) + 1;
    }
    return 0;
}

TemplateFile::Change TemplateFile::store(const std::function<int(const TemplateRecords&)>& place,
                                         const Nyomtatvany& record, const std::function<Undo()>& companion) const
{
    const QByteArray target = resolveLinks(*fileSystem_, QFile::encodeName(path_));
    const ChangeLock lock(*fileSystem_, target, path_, lockWait_);
    const OpenFile file = openForChange(*fileSystem_, target);
    const TemplateRecords records(file, target, lengthOf(file));
    Change done;
    if (file.fd >= 0)
        done.before = FileStamp::of(file.status);
    done.recordNumber = place(records);
    removeLeftoverTemporaries(*fileSystem_, target);
    const RecordBytes encoded = record.encode();
    const QByteArray content(encoded.data(), kRecordSize);
    withCompanion(companion, [&] {
        if (file.fd < 0)
            replaceFile(*fileSystem_, path_, content);
        else
            writeInPlace(*fileSystem_, file, target, records.length(), TemplateRecords::startOf(done.recordNumber),
                         content);
    });
    done.after = stampAfterChange();
    return done;
}

TemplateFile::Change TemplateFile::removeWhere(const std::function<int(const TemplateRecords&)>& pick,
                                               const std::function<Undo(const Nyomtatvany& removed)>& companion) const
{
    const QByteArray target = resolveLinks(*fileSystem_, QFile::encodeName(path_));
    const ChangeLock lock(*fileSystem_, target, path_, lockWait_);
    const OpenFile file = openForChange(*fileSystem_, target);
    const TemplateRecords records(file, target, lengthOf(file));
    Change done;
    if (file.fd >= 0)
        done.before = FileStamp::of(file.status);
    done.recordNumber = pick(records);
    QByteArray bytes = readAll(file, target);
    bytes.truncate(TemplateRecords::startOf(records.count() + 1));
    bytes.remove(TemplateRecords::startOf(done.recordNumber), kRecordSize);
    removeLeftoverTemporaries(*fileSystem_, target);
    std::function<Undo()> companionChange;
    if (companion)
        companionChange = [&] { return companion(Nyomtatvany::decode(records.read(done.recordNumber))); };
    withCompanion(companionChange, [&] { replaceFile(*fileSystem_, path_, bytes); });
    done.after = stampAfterChange();
    return done;
}

FileStamp TemplateFile::stampAfterChange() const
{
    try {
        return stamp();
    } catch (const Error&) {
        // The change is in place; a stamp left unknown only makes the window read the names again.
        return {};
    }
}

void TemplateFile::underLock(const std::function<void()>& work) const
{
    const QByteArray target = resolveLinks(*fileSystem_, QFile::encodeName(path_));
    const ChangeLock lock(*fileSystem_, target, path_, lockWait_);
    work();
}

TemplateFile::Change TemplateFile::write(int recordNumber, const Nyomtatvany& record) const
{
    return store([&](const TemplateRecords& records) {
        if (recordNumber < 1 || recordNumber > records.count() + 1)
            failNoSuchRecord(recordNumber);
        return recordNumber;
    }, record);
}

TemplateFile::Change TemplateFile::append(const Nyomtatvany& record) const
{
    return store([](const TemplateRecords& records) { return records.count() + 1; }, record);
}

TemplateFile::Change TemplateFile::remove(int recordNumber) const
{
    return removeWhere([&](const TemplateRecords& records) {
        if (recordNumber < 1 || recordNumber > records.count())
            failNoSuchRecord(recordNumber);
        return recordNumber;
    });
}

namespace {

// The companion's part of a change that stores `record`.
std::function<TemplateFile::Undo()> storing(const TemplateFile::CompanionChange& also, const Nyomtatvany& record)
{
    if (!also)
        return {};
    return [&also, &record] { return also(record, false); };
}

} // namespace

TemplateFile::Change TemplateFile::appendNew(Nyomtatvany& record, const CompanionChange& also) const
{
    return store([&](const TemplateRecords& records) { return appendNewTo(records, record); }, record,
                 storing(also, record));
}

TemplateFile::Change TemplateFile::overwriteNamed(QStringView name, Nyomtatvany& record,
                                                  const CompanionChange& also) const
{
    const QString wanted = trimSpaces(name);
    return store([&](const TemplateRecords& records) {
        const int k = records.findFirst([&](Record stored) { return trimSpaces(nevOf(stored)) == wanted; });
        if (k == 0)
            return appendNewTo(records, record);
        keepNameAndNumber(record, records.read(k));
        return k;
    }, record, storing(also, record));
}

TemplateFile::Change TemplateFile::rewrite(const TemplateRef& chosen, Nyomtatvany& record,
                                           const CompanionChange& also) const
{
    return store([&](const TemplateRecords& records) {
        const int k = locate(records, chosen);
        keepNameAndNumber(record, chosen.bytes);
        return k;
    }, record, storing(also, record));
}

TemplateFile::Change TemplateFile::remove(const TemplateRef& chosen, const CompanionChange& also) const
{
    std::function<Undo(const Nyomtatvany&)> companion;
    if (also)
        companion = [&also](const Nyomtatvany& removed) { return also(removed, true); };
    return removeWhere([&](const TemplateRecords& records) { return locate(records, chosen); }, companion);
}

int TemplateFile::locate(const TemplateRecords& records, const TemplateRef& chosen) const
{
    const auto holdsChosen = [&](Record stored) {
        return sorszamOf(stored) == chosen.sorszam && nevOf(stored) == chosen.nev;
    };
    int k = 0;
    RecordBytes stored{};
    if (chosen.recordNumber >= 1 && chosen.recordNumber <= records.count()) {
        stored = records.read(chosen.recordNumber);
        if (holdsChosen(stored))
            k = chosen.recordNumber;
    }
    if (k == 0) {
        k = records.findFirst(holdsChosen);
        if (k == 0)
            throw Error(QStringLiteral("A kijelölt „%1” nyomtatványt közben egy másik példány törölte a(z) „%2” "
                                       "fájlból; semmi sem változott.")
                            .arg(trimSpaces(chosen.nev), path_));
        stored = records.read(k);
    }
    if (stored != chosen.bytes)
        throw TemplateChangedMeanwhile(
            QStringLiteral("A(z) „%1” nyomtatványt egy másik példány közben megváltoztatta a(z) „%2” fájlban; "
                           "semmi sem változott.")
                .arg(trimSpaces(chosen.nev), path_),
            k, Nyomtatvany::decode(stored));
    return k;
}

int TemplateFile::recordCountOf(qsizetype length)
{
    // Counts past the largest int are no whole records the program can number; such a file lists its first.
    return static_cast<int>(std::min<qsizetype>(length / kRecordSize, std::numeric_limits<int>::max()));
}

std::span<const char, Nyomtatvany::kSize> TemplateFile::recordIn(const QByteArray& bytes, int recordNumber)
{
    Q_ASSERT(recordNumber >= 1 && recordNumber <= recordCountOf(bytes.size()));
    return std::span<const char, Nyomtatvany::kSize>(bytes.constData() + TemplateRecords::startOf(recordNumber),
                                                     Nyomtatvany::kSize);
}

void TemplateFile::failNoSuchRecord(int recordNumber) const
{
    throw Error(QStringLiteral("A(z) „%1” nyomtatványfájlban nincs %2. rekord.").arg(path_).arg(recordNumber));
}

} // namespace model
