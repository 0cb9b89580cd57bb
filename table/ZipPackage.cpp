#include "table/ZipPackage.h"

#include "model/Error.h"

#include <QXmlStreamReader>

#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace table {
namespace {

// The start of an OLE compound file: an encrypted XLSX, or an old .xls or .doc.
const QByteArray kCompoundFileMagic("\xD0\xCF\x11\xE0");
// A zip entry's general purpose flag for encryption.
constexpr quint16 kEncryptedFlag = 0x0001;

} // namespace

ZipPackage::ZipPackage(const QByteArray& bytes, const QString& path, const QString& kind)
    : path_(path), kind_(kind), bytes_(bytes), buffer_(&bytes_), zip_(&buffer_)
{
    if (bytes_.startsWith(kCompoundFileMagic)) {
        throw model::Error(QStringLiteral("A(z) „%1” jelszóval védett, vagy nem %2-fájl (hanem például régebbi "
                                          "formátumú). Jelszó nélkül, %2 formátumban mentve olvasható be.")
                               .arg(path_, kind_));
    }
    if (!zip_.open(QuaZip::mdUnzip)) {
        throw model::Error(QStringLiteral("A(z) „%1” nem olvasható be: nem %2-fájl, vagy megsérült.")
                               .arg(path_, kind_));
    }
}

bool ZipPackage::contains(const QString& part)
{
    return zip_.setCurrentFile(part, QuaZip::csInsensitive);
}

QByteArray ZipPackage::read(const QString& part)
{
    if (!zip_.setCurrentFile(part, QuaZip::csInsensitive))
        failDamaged(QStringLiteral("hiányzik belőle a(z) „%1” rész").arg(part));
    QuaZipFileInfo64 info;
    if (!zip_.getCurrentFileInfo(&info))
        failDamaged(QStringLiteral("a(z) „%1” része nem olvasható").arg(part));
    if (info.flags & kEncryptedFlag)
        failEncrypted();
    if (info.uncompressedSize > static_cast<quint64>(kMaxPartBytes)) {
        throw model::Error(QStringLiteral("A(z) „%1” nem olvasható be: a(z) „%2” része kibontva nagyobb, mint "
                                          "%3 MB.")
                               .arg(path_, part)
                               .arg(kMaxPartBytes >> 20));
    }
    QuaZipFile file(&zip_);
    if (!file.open(QIODevice::ReadOnly))
        failDamaged(QStringLiteral("a(z) „%1” része nem bontható ki").arg(part));
    // The size the archive tells may lie: never more than it said is read.
    const QByteArray content = file.read(static_cast<qint64>(info.uncompressedSize));
    const bool whole = content.size() == static_cast<qsizetype>(info.uncompressedSize) && file.atEnd();
    file.close();
    if (!whole || file.getZipError() != UNZ_OK)
        failDamaged(QStringLiteral("a(z) „%1” része nem bontható ki").arg(part));
    return content;
}

void ZipPackage::failXml(const QString& part, const QXmlStreamReader& reader) const
{
    failDamaged(QStringLiteral("a(z) „%1” része hibás XML a(z) %2. sorban").arg(part).arg(reader.lineNumber()));
}

void ZipPackage::failDamaged(const QString& reason) const
{
    throw model::Error(QStringLiteral("A(z) „%1” %2-fájl sérült: %3.").arg(path_, kind_, reason));
}

void ZipPackage::failEncrypted() const
{
    throw model::Error(QStringLiteral("A(z) „%1” jelszóval védett. Jelszó nélkül mentve olvasható be.").arg(path_));
}

} // namespace table
