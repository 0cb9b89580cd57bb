/*
 * A read-only, random-access device over one table file that serves bytes in 64 KiB pieces, each
 * hashed and checked against the FilePrint shared by every reading of the same table. The
 * constructor opens the file, checks its size, and either records or compares the file's stamp.
 * readData fetches the piece under the position through load, which reads, hashes, and records or
 * compares. Failures met while reading are kept in changed_ and readFailure_ rather than thrown,
 * and requireUnchanged turns them into a model::Error once the reading ends.
 */
#include "table/TableFile.h"

#include "model/Error.h"
#include "table/Table.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <fcntl.h>

namespace table {
namespace {

// One hash is kept per piece, so this size fixes both the read granularity and the size of the
// print.
constexpr qint64 kPieceBytes = 64 * 1024;

model::OpenFile openTable(model::FileSystem& fileSystem, const QString& path, const QByteArray& name)
{
    model::OpenFile file = model::openRegularFile(fileSystem, name, O_RDONLY,
                                                  QStringLiteral("A(z) „%1” táblázat nem nyitható meg: %2"));
    if (file.fd < 0)
        throw model::Error(QStringLiteral("A(z) „%1” táblázat nem található.").arg(path));
    // Megabytes are rounded up, so a file one byte over a whole megabyte shows as the next
    // megabyte and never as the limit itself.
    const qint64 size = file.status.st_size;
    if (size > kMaxFileBytes) {
        throw model::Error(QStringLiteral("A(z) „%1” táblázat túl nagy (%2 MB); legfeljebb %3 MB-os táblázat "
                                          "olvasható be.")
                               .arg(path)
                               .arg((size + (1 << 20) - 1) >> 20)
                               .arg(kMaxFileBytes >> 20));
    }
    if (size == 0)
        throw model::Error(QStringLiteral("A(z) „%1” táblázat üres.").arg(path));
    return file;
}

// BLAKE2b rather than SHA-256: as strong against a changed piece slipping through, and about four times faster
// in Qt's own code, which matters as every reading of a batch hashes the whole file.
QByteArray hashOf(const QByteArray& piece)
{
    return QCryptographicHash::hash(piece, QCryptographicHash::Blake2b_256);
}

} // namespace

TableFile::TableFile(const QString& path, model::FileSystem& fileSystem, FilePrint& print)
    : path_(path),
      name_(QFile::encodeName(path)),
      fileSystem_(fileSystem),
      print_(print),
      file_(openTable(fileSystem, path, name_))
{
    const model::FileStamp stamp = model::FileStamp::of(file_.status);
    // The first reading records the stamp; a later one that finds another is marked changed, and
    // the check just below refuses it before a byte is read.
    readBefore_ = print_.stamp.has_value();
    if (readBefore_ && *print_.stamp != stamp)
        changed_ = true;
    else
        print_.stamp = stamp;
    requireUnchanged();
    // The count is rounded up: a 150 KiB file has 3 pieces. resize keeps the hashes an earlier
    // reading stored.
    print_.pieceHashes.resize(static_cast<std::size_t>((size() + kPieceBytes - 1) / kPieceBytes));
    // Unbuffered: the pieces are its buffer, and each read goes from the position asked for.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

TableFile::~TableFile() = default;

qint64 TableFile::size() const
{
    return file_.status.st_size;
}

// A change is checked before a read failure, so a failure caused by the file changing is reported
// as a change; readBefore_ chooses between the message for a change since an earlier reading and
// one during this reading.
void TableFile::requireUnchanged() const
{
    struct stat now {};
    const bool same = !changed_ && fileSystem_.stat(name_.constData(), &now) == 0 &&
                      model::FileStamp::of(now) == print_.stamp;
    if (!same && readBefore_) {
        throw model::Error(QStringLiteral("A(z) „%1” táblázat megváltozott, amióta beolvastam, ezért nem azt "
                                          "nyomtatnám, amit ellenőriztem. Olvassa be újra.")
                               .arg(path_));
    }
    if (!same) {
        throw model::Error(QStringLiteral("A(z) „%1” táblázat olvasás közben megváltozott. Próbálja újra, amikor "
                                          "már semmi sem írja.")
                               .arg(path_));
    }
    if (readFailure_)
        throw model::Error(*readFailure_);
}

bool TableFile::load(qint64 piece)
{
    // Only the last piece loaded is cached; -1 marks the cache as empty.
    if (piece == loaded_)
        return true;
    const qint64 offset = piece * kPieceBytes;
    // The last piece is shorter: for a 100,000-byte file, piece 1 starts at 65,536 and holds
    // 34,464 bytes.
    const qint64 count = std::min(kPieceBytes, size() - offset);
    piece_.resize(count);
    try {
        // Exactly the size found on opening: a file that grows meanwhile is not followed for ever.
        model::readFully(file_, piece_.data(), count, offset, name_);
    } catch (const model::Error& error) {
        readFailure_ = error.message();
        loaded_ = -1;
        return false;
    }
    QByteArray& known = print_.pieceHashes[static_cast<std::size_t>(piece)];
    const QByteArray hash = hashOf(piece_);
    // A piece read for the first time records its hash; every later reading must match it.
    if (known.isEmpty()) {
        known = hash;
    } else if (known != hash) {
        changed_ = true;
        // The cache is cleared so the bytes that did not match are never served.
        loaded_ = -1;
        return false;
    }
    loaded_ = piece;
    return true;
}

qint64 TableFile::readData(char* data, qint64 maxSize)
{
    // Errors cannot be thrown through the zip library: the reading just ends, and requireUnchanged tells why.
    qint64 done = 0;
    while (done < maxSize && pos() + done < size()) {
        const qint64 at = pos() + done;
        if (!load(at / kPieceBytes))
            return done > 0 ? done : -1;
        const qint64 inPiece = at % kPieceBytes;
        // A copy stops at the piece's end; the loop continues in the next piece.
        const qint64 count = std::min(maxSize - done, piece_.size() - inPiece);
        std::memcpy(data + done, piece_.constData() + inPiece, static_cast<std::size_t>(count));
        done += count;
    }
    return done;
}

qint64 TableFile::writeData(const char*, qint64)
{
    // The device is opened read-only, and every write is refused.
    return -1;
}

} // namespace table
