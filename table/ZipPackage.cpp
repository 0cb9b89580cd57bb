/*
 * Opens a spreadsheet's zip package and unpacks its parts, turning each failure into a
 * model::Error that names the file. The constructor refuses OLE compound files before the zip
 * module sees them, so that encrypted or old-format files get their own message. select checks a
 * part's presence, directory record, encryption flag and size bound before a ZipPart is opened on
 * it. Every ZipPart is expected to end with requireWhole, which drains what is left and checks
 * both the told size and the checksum; read does this for a whole part at once, while open leaves
 * it to the caller.
 */
#include "table/ZipPackage.h"

#include "model/Error.h"
#include "modules/Module.h"

#include <QXmlStreamReader>

#include <utility>

namespace table {
namespace {

// The start of an OLE compound file: an encrypted XLSX, or an old .xls or .doc.
const QByteArray kCompoundFileMagic("\xD0\xCF\x11\xE0");
// A zip entry's general purpose flag for encryption.
constexpr quint16 kEncryptedFlag = 0x0001;
// The chunk size used to drain the rest of a part; it bounds memory per read, not the total.
constexpr qint64 kDrainBytes = 64 * 1024;

} // namespace

// The reader is opened on the archive's current entry, so the part must have been selected just
// before; both read and open call select first.
ZipPart::ZipPart(ZipPackage& package, QString name, qint64 size)
    : package_(package), name_(std::move(name)), size_(size), reader_(package.zip_->openCurrent())
{
    if (!reader_)
        package_.failDamaged(QStringLiteral("a(z) „%1” része nem bontható ki").arg(name_));
}

void ZipPart::requireWhole()
{
    // The size the archive tells may lie: the zip library never unpacks more than it says.
    QIODevice& file = reader_->device();
    while (!file.atEnd() && !file.read(kDrainBytes).isEmpty()) {
    }
    // A part told as 1000 bytes that yields only 900 stops at position 900 and is refused.
    // closeIntact is called either way, so the reader is closed before any throw.
    const bool whole = file.pos() == size_ && file.atEnd();
    const bool intact = reader_->closeIntact();
    if (!whole || !intact)
        package_.failDamaged(QStringLiteral("a(z) „%1” része nem bontható ki").arg(name_));
}

void ZipPart::failXml(const QXmlStreamReader& reader)
{
    // When the stream itself is damaged, this throws first, and the XML error at a line is only
    // reported for a part that unpacked intact.
    requireWhole();
    package_.failXml(name_, reader);
}

ZipPackage::ZipPackage(QIODevice& file, const QString& path, const QString& kind)
    : path_(path), kind_(kind)
{
    // peek leaves the bytes unread, so the zip module still reads the file from its start.
    if (file.peek(kCompoundFileMagic.size()) == kCompoundFileMagic) {
        throw model::Error(QStringLiteral("A(z) „%1” jelszóval védett, vagy nem %2-fájl (hanem például régebbi "
                                          "formátumú). Jelszó nélkül, %2 formátumban mentve olvasható be.")
                               .arg(path_, kind_));
    }
    try {
        zip_ = zipModule().open(file);
    } catch (const modules::LoadError& error) {
        // A module that cannot be loaded is reported with the loader's own message under the
        // file's path.
        throw model::Error(QStringLiteral("A(z) „%1” nem olvasható be.\n%2").arg(path_, error.message()));
    }
    if (!zip_) {
        throw model::Error(QStringLiteral("A(z) „%1” nem olvasható be: nem %2-fájl, vagy megsérült.")
                               .arg(path_, kind_));
    }
}

bool ZipPackage::contains(const QString& part)
{
    // Selecting also makes the part the current entry, so a call here changes which entry
    // openCurrent would open.
    return zip_->select(part);
}

qint64 ZipPackage::select(const QString& part)
{
    if (!zip_->select(part))
        failDamaged(QStringLiteral("hiányzik belőle a(z) „%1” rész").arg(part));
    const std::optional<ZipEntryInfo> info = zip_->current();
    if (!info)
        failDamaged(QStringLiteral("a(z) „%1” része nem olvasható").arg(part));
    if (info->flags & kEncryptedFlag)
        failEncrypted();
    // Parts whose told size is over kMaxPartBytes are refused before anything is unpacked; the
    // bound is shown in MB by shifting out 20 bits.
    if (info->uncompressedSize > static_cast<quint64>(kMaxPartBytes)) {
        throw model::Error(QStringLiteral("A(z) „%1” nem olvasható be: a(z) „%2” része kibontva nagyobb, mint "
                                          "%3 MB.")
                               .arg(path_, part)
                               .arg(kMaxPartBytes >> 20));
    }
    return static_cast<qint64>(info->uncompressedSize);
}

QByteArray ZipPackage::read(const QString& part)
{
    const qint64 size = select(part);
    ZipPart unpacking(*this, part, size);
    // Never more than the archive said is read.
    const QByteArray content = unpacking.device().read(size);
    unpacking.requireWhole();
    return content;
}

std::unique_ptr<ZipPart> ZipPackage::open(const QString& part)
{
    const qint64 size = select(part);
    return std::make_unique<ZipPart>(*this, part, size);
}

void ZipPackage::failXml(const QString& part, const QXmlStreamReader& reader) const
{
    failDamaged(QStringLiteral("a(z) „%1” része hibás XML a(z) %2. sorban").arg(part).arg(reader.lineNumber()));
}

void ZipPackage::failDamaged(const QString& reason) const
{
    // Always throws, so callers can go on after it as if the check had passed.
    throw model::Error(QStringLiteral("A(z) „%1” %2-fájl sérült: %3.").arg(path_, kind_, reason));
}

void ZipPackage::failEncrypted() const
{
    throw model::Error(QStringLiteral("A(z) „%1” jelszóval védett. Jelszó nélkül mentve olvasható be.").arg(path_));
}

} // namespace table
