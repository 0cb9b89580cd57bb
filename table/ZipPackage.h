#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <quazip.h>

class QXmlStreamReader;

namespace table {

// The parts of a spreadsheet file (XLSX and ODS are zip archives of XML parts), read from the file's bytes
// in memory and found by their names ignoring case, as the formats allow. Each part is checked before it is
// read: one that unpacks to more than kMaxPartBytes, is encrypted or is damaged is refused, so a hostile
// archive cannot take unbounded memory.
class ZipPackage {
public:
    static constexpr qint64 kMaxPartBytes = 200LL * 1024 * 1024;

    // `kind` names the format in messages ("XLSX", "ODS"). Bytes that are no zip archive are refused; an
    // OLE compound file (what an encrypted XLSX is) is told as possibly password-protected.
    ZipPackage(const QByteArray& bytes, const QString& path, const QString& kind);
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool contains(const QString& part);
    // The part's bytes; a missing part is refused as a damaged file.
    QByteArray read(const QString& part);

    // Refuses the file for what `reader` found wrong in `part`'s XML, naming the line.
    [[noreturn]] void failXml(const QString& part, const QXmlStreamReader& reader) const;
    // Refuses the file as damaged, for `reason` (a Hungarian clause).
    [[noreturn]] void failDamaged(const QString& reason) const;
    // Refuses the file as password-protected.
    [[noreturn]] void failEncrypted() const;

private:
    QString path_;
    QString kind_;
    QByteArray bytes_;
    QBuffer buffer_;
    QuaZip zip_;
};

} // namespace table
