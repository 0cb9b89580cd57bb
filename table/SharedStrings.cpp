#include "table/SharedStrings.h"

#include "model/Error.h"

#include <QCache>
#include <QDir>
#include <QTemporaryFile>
#include <QtEndian>

#include <cerrno>
#include <limits>
#include <unistd.h>
#include <utility>
#include <vector>

namespace table {
namespace {

// An index entry: where the string's UTF-16 starts in the file, and its length in characters.
constexpr qsizetype kEntryBytes = sizeof(qint64) + sizeof(qint32);
// The entries written to the file at once; only where each such block lies is kept in memory.
constexpr qsizetype kBlockEntries = 4096;
constexpr qsizetype kBlockBytes = kBlockEntries * kEntryBytes;
// The characters of the strings read back that are kept for the cells that ask for them again.
constexpr qsizetype kCachedChars = 64 * 1024;
// What keeping a string costs beside its characters (its header and its place in the list), in characters:
// many empty strings must not be held without bound either.
constexpr qsizetype kKeepingChars = 16;

// What went wrong with the temporary file, %1 its name.
const QString kCannotWrite = QStringLiteral("nem írhatók a(z) „%1” ideiglenes fájlba");
const QString kCannotRead = QStringLiteral("nem olvashatók vissza a(z) „%1” ideiglenes fájlból");

void appendEntry(QByteArray& entries, qint64 offset, qint32 length)
{
    char entry[kEntryBytes];
    qToLittleEndian(offset, entry);
    qToLittleEndian(length, entry + sizeof(qint64));
    entries.append(entry, kEntryBytes);
}

} // namespace

// The strings beyond the held ones: written through the file's buffer as they come, read back by position
// without disturbing it.
struct SharedStrings::Spill {
    QTemporaryFile file;
    qint64 end = 0;             // where the next bytes go
    bool unflushed = false;     // bytes were written since the buffer last went to the file
    std::vector<qint64> blocks; // where each full block of index entries lies
    QByteArray pending;         // the entries of the block not full yet
    // The block of entries last read back, kept: a sheet asks for its strings mostly in their order.
    std::size_t blockRead = std::numeric_limits<std::size_t>::max();
    QByteArray blockEntries;
    QCache<qsizetype, QString> recent{kCachedChars};
};

SharedStrings::SharedStrings(QString workbook, qsizetype heldChars, QString folder)
    : workbook_(std::move(workbook)), heldChars_(heldChars), folder_(std::move(folder))
{
}

SharedStrings::SharedStrings(SharedStrings&& other) noexcept = default;
SharedStrings& SharedStrings::operator=(SharedStrings&& other) noexcept = default;
SharedStrings::~SharedStrings() = default;

void SharedStrings::append(const QString& text)
{
    // Once a string has gone to the file every later one follows it: an index says where a string is.
    const qsizetype cost = text.size() + kKeepingChars;
    if (!spill_ && heldSize_ + cost <= heldChars_) {
        held_.append(text);
        heldSize_ += cost;
    } else {
        spill(text);
    }
    ++count_;
}

QString SharedStrings::at(qsizetype index)
{
    Q_ASSERT(index >= 0 && index < count_);
    if (index < held_.size())
        return held_[index];
    const qsizetype spilled = index - held_.size();
    if (const QString* known = spill_->recent.object(spilled))
        return *known;
    QString text = readBack(spilled);
    spill_->recent.insert(spilled, new QString(text), text.size() + 1);
    return text;
}

void SharedStrings::spill(const QString& text)
{
    if (!spill_) {
        spill_ = std::make_unique<Spill>();
        const QString folder = folder_.isEmpty() ? QDir::tempPath() : folder_;
        spill_->file.setFileTemplate(QDir(folder).filePath(QStringLiteral("brevaro-szovegek-XXXXXX")));
        if (!spill_->file.open()) {
            const QString reason = spill_->file.errorString();
            spill_.reset();
            throw model::Error(QStringLiteral("A(z) „%1” táblázat szövegeinek nem hozható létre ideiglenes fájl a(z) "
                                              "„%2” mappában: %3.")
                                   .arg(workbook_, folder, reason));
        }
    }
    Spill& spill = *spill_;
    const qint64 bytes = static_cast<qint64>(text.size()) * static_cast<qint64>(sizeof(QChar));
    if (spill.file.write(reinterpret_cast<const char*>(text.constData()), bytes) != bytes)
        failFile(kCannotWrite, spill.file.errorString());
    appendEntry(spill.pending, spill.end, static_cast<qint32>(text.size()));
    spill.end += bytes;
    if (spill.pending.size() == kBlockBytes) {
        if (spill.file.write(spill.pending) != kBlockBytes)
            failFile(kCannotWrite, spill.file.errorString());
        spill.blocks.push_back(spill.end);
        spill.end += kBlockBytes;
        spill.pending.clear();
    }
    spill.unflushed = true;
}

QString SharedStrings::readBack(qsizetype spilled)
{
    Spill& spill = *spill_;
    if (spill.unflushed) {
        if (!spill.file.flush())
            failFile(kCannotWrite, spill.file.errorString());
        spill.unflushed = false;
    }
    const auto block = static_cast<std::size_t>(spilled / kBlockEntries);
    const QByteArray* entries = &spill.pending;
    if (block < spill.blocks.size()) {
        if (spill.blockRead != block) {
            spill.blockEntries = readAt(spill.blocks[block], kBlockBytes);
            spill.blockRead = block;
        }
        entries = &spill.blockEntries;
    }
    const char* entry = entries->constData() + (spilled % kBlockEntries) * kEntryBytes;
    const auto offset = qFromLittleEndian<qint64>(entry);
    const auto length = qFromLittleEndian<qint32>(entry + sizeof(qint64));
    const QByteArray stored = readAt(offset, static_cast<qint64>(length) * static_cast<qint64>(sizeof(QChar)));
    return QString(reinterpret_cast<const QChar*>(stored.constData()), length);
}

QByteArray SharedStrings::readAt(qint64 offset, qint64 count) const
{
    // Straight from the file at the offset: the file's own position, where the writing goes on, stays.
    QByteArray bytes(count, Qt::Uninitialized);
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(spill_->file.handle(), bytes.data() + done, static_cast<size_t>(count - done),
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            failFile(kCannotRead, got < 0 ? model::systemReason(errno) : QStringLiteral("A fájl rövidebb a vártnál"));
        done += got;
    }
    return bytes;
}

void SharedStrings::failFile(const QString& what, const QString& reason) const
{
    throw model::Error(
        QStringLiteral("A(z) „%1” táblázat szövegei %2: %3.").arg(workbook_, what.arg(spill_->file.fileName()), reason));
}

} // namespace table
