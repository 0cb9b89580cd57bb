#include "model/TemplateFile.h"

#include "model/Error.h"
#include "model/Numbers.h"
#include "model/SafeFile.h"
#include "model/TemplateLock.h"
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
// Records read at a time when listing the names: large reads, with memory that does not grow with the file.
constexpr int kRecordsPerChunk = 64;

qsizetype recordStart(int recordNumber)
{
    return static_cast<qsizetype>(recordNumber - 1) * kRecordSize;
}

// Puts the record at its place in the file's bytes. One place past the last whole record means
// appending, which writes over a partial record lying there.
void putRecord(QByteArray& bytes, int recordNumber, const Nyomtatvany& record)
{
    const qsizetype start = recordStart(recordNumber);
    if (bytes.size() < start + kRecordSize)
        bytes.resize(start + kRecordSize);
    const RecordBytes encoded = record.encode();
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + start);
}

std::int16_t sorszamOf(std::span<const char, Nyomtatvany::kSize> record)
{
    const auto low = static_cast<unsigned char>(record[layout::kSorszam]);
    const auto high = static_cast<unsigned char>(record[layout::kSorszam + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// The Sorszam of a new template after the records in `bytes`.
std::int16_t nextSorszam(const QByteArray& bytes)
{
    const int count = TemplateFile::recordCountOf(bytes.size());
    if (count == 0)
        return 1;
    return int16FromNumber(sorszamOf(TemplateFile::recordIn(bytes, count)) + 1, u"Sorszam");
}

int appendNewTo(QByteArray& bytes, Nyomtatvany& record)
{
    record.Sorszam = nextSorszam(bytes);
    const int recordNumber = TemplateFile::recordCountOf(bytes.size()) + 1;
    putRecord(bytes, recordNumber, record);
    return recordNumber;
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
    // The temporary files that killed changes left, each up to the file's size, go now rather than with the
    // next change; under the lock, and only when it is free at once, so that start-up never waits.
    try {
        const QByteArray target = resolveLinks(*fileSystem_, name);
        if (!leftoverTemporaries(*fileSystem_, target).isEmpty()) {
            const TemplateLock lock(*fileSystem_, target, path_, std::chrono::milliseconds::zero());
            removeLeftoverTemporaries(*fileSystem_, target);
        }
    } catch (const Error&) {
        // The lock is busy, or the file is reached through a link that no change would follow: the next
        // change removes them, or reports why it cannot.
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
    const int count = file.fd < 0 ? 0 : recordCountOf(static_cast<qsizetype>(file.status.st_size));
    if (recordNumber < 1 || recordNumber > count)
        return std::nullopt;
    RecordBytes bytes{};
    readFully(file, bytes.data(), kRecordSize, recordStart(recordNumber), name);
    return Nyomtatvany::decode(bytes);
}

TemplateFile::Listing TemplateFile::list() const
{
    const QByteArray name = QFile::encodeName(path_);
    const OpenFile file = openRegularFile(*fileSystem_, name, O_RDONLY);
    Listing listing;
    if (file.fd < 0)
        return listing;
    listing.stamp = FileStamp::of(file.status);
    listing.wholeRecords = recordCountOf(static_cast<qsizetype>(file.status.st_size));
    const int count = std::min(listing.wholeRecords, kMostListed);
    listing.names.reserve(count);
    QByteArray chunk(static_cast<qsizetype>(std::min(count, kRecordsPerChunk)) * kRecordSize, Qt::Uninitialized);
    for (int first = 1; first <= count; first += kRecordsPerChunk) {
        const int records = std::min(kRecordsPerChunk, count - first + 1);
        readFully(file, chunk.data(), records * kRecordSize, recordStart(first), name);
        for (int k = 1; k <= records; ++k)
            listing.names.append(nevOf(recordIn(chunk, k)));
        if (first + records > count)
            listing.last = Nyomtatvany::decode(recordIn(chunk, records));
    }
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

TemplateFile::Change TemplateFile::change(const std::function<int(QByteArray&)>& edit,
                                          const std::function<Undo()>& companion) const
{
    const QByteArray target = resolveLinks(*fileSystem_, QFile::encodeName(path_));
    const TemplateLock lock(*fileSystem_, target, path_, lockWait_);
    Change done;
    QByteArray bytes;
    {
        // Opened for writing although only read: a file the user may not write is refused here, before
        // anything else happens, instead of being replaced by a rename the folder would allow.
        const OpenFile file = openRegularFile(*fileSystem_, target, O_RDWR,
                                              QStringLiteral("A(z) „%1” nyomtatványfájl nem módosítható: %2"));
        if (file.fd >= 0) {
            done.before = FileStamp::of(file.status);
            bytes = readAll(file, target);
        }
    }
    done.recordNumber = edit(bytes);
    removeLeftoverTemporaries(*fileSystem_, target);
    const Undo undoCompanion = companion ? companion() : Undo{};
    try {
        replaceFile(*fileSystem_, path_, bytes);
    } catch (const Error& error) {
        if (undoCompanion && !error.changeLanded())
            undoCompanion();
        throw;
    }
    try {
        done.after = stamp();
    } catch (const Error&) {
        // The change is in place; a stamp left unknown only makes the window read the names again.
    }
    return done;
}

void TemplateFile::underLock(const std::function<void()>& work) const
{
    const QByteArray target = resolveLinks(*fileSystem_, QFile::encodeName(path_));
    const TemplateLock lock(*fileSystem_, target, path_, lockWait_);
    work();
}

TemplateFile::Change TemplateFile::write(int recordNumber, const Nyomtatvany& record) const
{
    return change([&](QByteArray& bytes) {
        if (recordNumber < 1 || recordNumber > recordCountOf(bytes.size()) + 1)
            failNoSuchRecord(recordNumber);
        putRecord(bytes, recordNumber, record);
        return recordNumber;
    });
}

TemplateFile::Change TemplateFile::append(const Nyomtatvany& record) const
{
    return change([&](QByteArray& bytes) {
        const int recordNumber = recordCountOf(bytes.size()) + 1;
        putRecord(bytes, recordNumber, record);
        return recordNumber;
    });
}

TemplateFile::Change TemplateFile::remove(int recordNumber) const
{
    return change([&](QByteArray& bytes) {
        const int count = recordCountOf(bytes.size());
        if (recordNumber < 1 || recordNumber > count)
            failNoSuchRecord(recordNumber);
        bytes.truncate(recordStart(count + 1));
        bytes.remove(recordStart(recordNumber), kRecordSize);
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
    return change([&](QByteArray& bytes) { return appendNewTo(bytes, record); }, storing(also, record));
}

TemplateFile::Change TemplateFile::overwriteNamed(QStringView name, Nyomtatvany& record,
                                                  const CompanionChange& also) const
{
    const QString wanted = trimSpaces(name);
    return change([&](QByteArray& bytes) {
        for (int k = 1; k <= recordCountOf(bytes.size()); ++k) {
            const std::span<const char, Nyomtatvany::kSize> stored = recordIn(bytes, k);
            if (trimSpaces(nevOf(stored)) == wanted) {
                const Nyomtatvany old = Nyomtatvany::decode(stored);
                record.Nev = old.Nev;
                record.Sorszam = old.Sorszam;
                putRecord(bytes, k, record);
                return k;
            }
        }
        return appendNewTo(bytes, record);
    }, storing(also, record));
}

TemplateFile::Change TemplateFile::rewrite(const TemplateRef& chosen, Nyomtatvany& record,
                                           const CompanionChange& also) const
{
    return change([&](QByteArray& bytes) {
        const int k = locate(bytes, chosen);
        const Nyomtatvany old = Nyomtatvany::decode(recordIn(bytes, k));
        record.Nev = old.Nev;
        record.Sorszam = old.Sorszam;
        putRecord(bytes, k, record);
        return k;
    }, storing(also, record));
}

TemplateFile::Change TemplateFile::remove(const TemplateRef& chosen, const CompanionChange& also) const
{
    std::optional<Nyomtatvany> removed;
    return change(
        [&](QByteArray& bytes) {
            const int k = locate(bytes, chosen);
            removed = Nyomtatvany::decode(recordIn(bytes, k));
            bytes.truncate(recordStart(recordCountOf(bytes.size()) + 1));
            bytes.remove(recordStart(k), kRecordSize);
            return k;
        },
        also ? std::function<Undo()>([&] { return also(*removed, true); }) : std::function<Undo()>{});
}

int TemplateFile::locate(const QByteArray& bytes, const TemplateRef& chosen) const
{
    const int count = recordCountOf(bytes.size());
    const auto holdsChosen = [&](int k) {
        const std::span<const char, Nyomtatvany::kSize> stored = recordIn(bytes, k);
        return sorszamOf(stored) == chosen.sorszam && nevOf(stored) == chosen.nev;
    };
    const auto unchanged = [&](int k) {
        const std::span<const char, Nyomtatvany::kSize> stored = recordIn(bytes, k);
        if (!std::equal(stored.begin(), stored.end(), chosen.bytes.begin()))
            throw TemplateChangedMeanwhile(
                QStringLiteral("A(z) „%1” nyomtatványt egy másik példány közben megváltoztatta a(z) „%2” fájlban; "
                               "semmi sem változott.")
                    .arg(trimSpaces(chosen.nev), path_),
                k, Nyomtatvany::decode(stored));
        return k;
    };
    if (chosen.recordNumber >= 1 && chosen.recordNumber <= count && holdsChosen(chosen.recordNumber))
        return unchanged(chosen.recordNumber);
    for (int k = 1; k <= count; ++k) {
        if (holdsChosen(k))
            return unchanged(k);
    }
    throw Error(QStringLiteral("A kijelölt „%1” nyomtatványt közben egy másik példány törölte a(z) „%2” fájlból; "
                               "semmi sem változott.")
                    .arg(trimSpaces(chosen.nev), path_));
}

int TemplateFile::recordCountOf(qsizetype length)
{
    // Counts past the largest int are no whole records the program can number; such a file lists its first.
    return static_cast<int>(std::min<qsizetype>(length / kRecordSize, std::numeric_limits<int>::max()));
}

std::span<const char, Nyomtatvany::kSize> TemplateFile::recordIn(const QByteArray& bytes, int recordNumber)
{
    Q_ASSERT(recordNumber >= 1 && recordNumber <= recordCountOf(bytes.size()));
    return std::span<const char, Nyomtatvany::kSize>(bytes.constData() + recordStart(recordNumber),
                                                     Nyomtatvany::kSize);
}

void TemplateFile::failNoSuchRecord(int recordNumber) const
{
    throw Error(QStringLiteral("A(z) „%1” nyomtatványfájlban nincs %2. rekord.").arg(path_).arg(recordNumber));
}

} // namespace model
