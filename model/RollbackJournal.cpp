#include "model/RollbackJournal.h"

#include "model/Error.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

namespace model {
namespace {

constexpr std::array<char, 8> kMagic = {'B', 'R', 'V', 'J', 'R', 'N', 'L', '1'};
constexpr qsizetype kLengthAt = 8;
constexpr qsizetype kOffsetAt = 16;
constexpr qsizetype kCountAt = 24;
constexpr qsizetype kChecksumAt = 32;
constexpr qsizetype kHeaderSize = 64;
// Far more than the one record a change saves: anything longer in the journal's place is no journal.
constexpr qsizetype kMostSaved = qsizetype{1} << 20;

// What a change is about to overwrite: the file's length, and its bytes from `offset` on.
struct Saved {
    qsizetype oldLength = 0;
    qsizetype offset = 0;
    QByteArray bytes;
};

QString shown(const QByteArray& path)
{
    return QFile::decodeName(path);
}

// A failure of the journal `journal`: `what` has the journal as %1 and the reason as %2.
[[noreturn]] void failOn(const QByteArray& journal, const QString& what, int error)
{
    throw Error(what.arg(shown(journal), systemReason(error)));
}

// Runs `work` on the journal of `target`; its failure is told as what keeps the file from being changed.
template <typename Work>
void onJournal(const QByteArray& target, const Work& work)
{
    try {
        work();
    } catch (const Error& error) {
        throw Error(QStringLiteral("A(z) „%1” fájl nem módosítható. %2").arg(shown(target), error.message()));
    }
}

QByteArray checksumOf(const QByteArray& head, const QByteArray& saved)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(head);
    hash.addData(saved);
    return hash.result();
}

QByteArray encode(const Saved& saved)
{
    QByteArray journal(kHeaderSize, '\0');
    std::copy(kMagic.begin(), kMagic.end(), journal.begin());
    qToLittleEndian<qint64>(saved.oldLength, journal.data() + kLengthAt);
    qToLittleEndian<qint64>(saved.offset, journal.data() + kOffsetAt);
    qToLittleEndian<qint64>(saved.bytes.size(), journal.data() + kCountAt);
    const QByteArray checksum = checksumOf(journal.first(kChecksumAt), saved.bytes);
    std::copy(checksum.begin(), checksum.end(), journal.begin() + kChecksumAt);
    return journal + saved.bytes;
}

// What a whole journal saved; nothing for one cut off or cleared, or for anything else in its place.
std::optional<Saved> decode(const QByteArray& journal)
{
    if (journal.size() < kHeaderSize)
        return std::nullopt;
    std::array<char, kHeaderSize> header{};
    std::copy_n(journal.cbegin(), kHeaderSize, header.begin());
    if (!std::equal(kMagic.begin(), kMagic.end(), header.begin()))
        return std::nullopt;
    const auto number = [&](qsizetype at) { return qFromLittleEndian<qint64>(header.data() + at); };
    const qint64 oldLength = number(kLengthAt);
    const qint64 offset = number(kOffsetAt);
    const qint64 count = number(kCountAt);
    if (count < 0 || count > kMostSaved || journal.size() != kHeaderSize + count || count > oldLength ||
        offset < 0 || offset > oldLength - count)
        return std::nullopt;
    Saved saved{static_cast<qsizetype>(oldLength), static_cast<qsizetype>(offset), journal.sliced(kHeaderSize)};
    if (journal.sliced(kChecksumAt, kHeaderSize - kChecksumAt) != checksumOf(journal.first(kChecksumAt), saved.bytes))
        return std::nullopt;
    return saved;
}

void putBack(FileSystem& fs, int fd, const Saved& saved, const QByteArray& target)
{
    writeAllAt(fs, fd, saved.bytes, saved.offset, target);
    if (fs.ftruncate(fd, static_cast<off_t>(saved.oldLength)) != 0 || fs.fdatasync(fd) != 0)
        throw Error(QStringLiteral("A(z) „%1” fájl régi tartalma nem állítható vissza: %2")
                        .arg(shown(target), systemReason(errno)));
}

// The journal of one change, from its creation to its removal. It is removed when it goes out of scope,
// unless it is left for the next change to put back what it saved.
class Journal {
public:
    // Creates the journal beside `target`, whose status is `fileStatus`, empty.
    Journal(FileSystem& fs, const QByteArray& target, const struct stat& fileStatus)
        : fs_(fs), target_(target), path_(journalPathOf(target))
    {
        onJournal(target_, [&] {
            fd_ = fs_.open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ < 0)
                failOn(path_, QStringLiteral("A(z) „%1” naplófájl nem hozható létre: %2"), errno);
            // Whoever may change the file must be able to read the journal should this copy be killed.
            fs_.fchown(fd_, static_cast<uid_t>(-1), fileStatus.st_gid);
            if (fs_.fchmod(fd_, fileStatus.st_mode & 0666) != 0) {
                const int error = errno;
                discard();
                failOn(path_, QStringLiteral("A(z) „%1” naplófájl jogosultságai nem állíthatók be: %2"), error);
            }
        });
    }
    ~Journal() { discard(); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Writes what the change is about to overwrite, and syncs it and its folder.
    void keep(const Saved& saved)
    {
        onJournal(target_, [&] {
            writeAll(fs_, fd_, encode(saved), path_);
            if (fs_.fsync(fd_) != 0)
                failOn(path_, QStringLiteral("A(z) „%1” naplófájl nem menthető lemezre: %2"), errno);
            syncFolderOf(fs_, path_);
        });
    }

    // Clears the header and syncs it: from here on the change counts as made, whatever happens next.
    void markDone()
    {
        onJournal(target_, [&] {
            writeAllAt(fs_, fd_, QByteArray(kMagic.size(), '\0'), 0, path_);
            if (fs_.fdatasync(fd_) != 0)
                failOn(path_, QStringLiteral("A(z) „%1” naplófájl nem menthető lemezre: %2"), errno);
        });
    }

    // Keeps the journal on disk: the next change or start-up puts back what it saved.
    void leave()
    {
        fs_.close(fd_);
        fd_ = -1;
    }

private:
    void discard()
    {
        if (fd_ < 0)
            return;
        // A journal whose removal fails is cleared or was never whole: the next change removes it unused.
        fs_.close(fd_);
        fd_ = -1;
        fs_.unlink(path_.constData());
    }

    FileSystem& fs_;
    QByteArray target_;
    QByteArray path_;
    int fd_ = -1;
};

} // namespace

QByteArray journalPathOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + "-journal";
}

bool journalLeftBeside(FileSystem& fs, const QByteArray& target)
{
    struct stat status {};
    return fs.lstat(journalPathOf(target).constData(), &status) == 0;
}

bool rollBackUnfinishedChange(FileSystem& fs, const OpenFile& file, const QByteArray& target)
{
    const QByteArray path = journalPathOf(target);
    std::optional<Saved> saved;
    bool found = false;
    onJournal(target, [&] {
        struct stat status {};
        if (fs.lstat(path.constData(), &status) != 0) {
            if (errno != ENOENT)
                failOn(path, QStringLiteral("A(z) „%1” naplófájl nem érhető el: %2"), errno);
            return;
        }
        found = true;
        const QByteArray journalFile = S_ISLNK(status.st_mode) ? resolveLinks(fs, path) : path;
        const OpenFile journal = openRegularFile(fs, journalFile, O_RDONLY | O_NOFOLLOW);
        if (journal.fd >= 0 && journal.status.st_size <= kHeaderSize + kMostSaved)
            saved = decode(readAll(journal, journalFile));
    });
    if (!found)
        return false;
    if (saved && file.fd >= 0)
        putBack(fs, file.fd, *saved, target);
    onJournal(target, [&] {
        if (fs.unlink(path.constData()) != 0 && errno != ENOENT)
            failOn(path, QStringLiteral("A(z) „%1” naplófájl nem törölhető: %2"), errno);
    });
    return true;
}

void writeInPlace(FileSystem& fs, const OpenFile& file, const QByteArray& target, qsizetype length,
                  qsizetype offset, const QByteArray& content)
{
    Saved saved{length, offset, QByteArray(std::clamp<qsizetype>(length - offset, 0, content.size()), '\0')};
    readFully(file, saved.bytes.data(), saved.bytes.size(), offset, target);
    Journal journal(fs, target, file.status);
    journal.keep(saved);
    try {
        writeAllAt(fs, file.fd, content, offset, target);
        if (fs.fdatasync(file.fd) != 0)
            throw Error(QStringLiteral("A(z) „%1” fájl nem menthető lemezre: %2").arg(shown(target), systemReason(errno)));
        journal.markDone();
    } catch (const Error& error) {
        try {
            putBack(fs, file.fd, saved, target);
        } catch (const Error&) {
            journal.leave();
            throw Error(QStringLiteral("%1\nA fájl régi tartalmát a program a következő módosításkor vagy induláskor "
                                       "visszaállítja.")
                            .arg(error.message()));
        }
        throw;
    }
}

} // namespace model
