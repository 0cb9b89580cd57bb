#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "table/ZipArchive.h"

#include <memory>

class QXmlStreamReader;

namespace table {

class ZipPackage;

// A part of a package read as it unpacks, for an XML reader that goes through it once: the part is never
// held whole, so a sheet of any length takes no more memory than one of its rows.
class ZipPart {
public:
    ZipPart(ZipPackage& package, QString name, qint64 size);
    ZipPart(const ZipPart&) = delete;
    ZipPart& operator=(const ZipPart&) = delete;

    QIODevice& device() { return reader_->device(); }
    // Reads what is left of the part and refuses it when it did not unpack whole and intact.
    void requireWhole();
    // Refuses the file for what `reader` found wrong in the part's XML, naming the line; a part that did
    // not unpack intact is told as such instead.
    [[noreturn]] void failXml(const QXmlStreamReader& reader);

private:
    ZipPackage& package_;
    QString name_;
    qint64 size_;
    std::unique_ptr<ZipEntryReader> reader_;
};

// The parts of a spreadsheet file (XLSX and ODS are zip archives of XML parts), read from the file as
// they are needed and found by their names ignoring case, as the formats allow. Each part is checked
// before it is read: one that unpacks to more than kMaxPartBytes, is encrypted or is damaged is refused,
// so a hostile archive cannot take unbounded memory.
class ZipPackage {
public:
    static constexpr qint64 kMaxPartBytes = 200LL * 1024 * 1024;

    // `kind` names the format in messages ("XLSX", "ODS"). A file that is no zip archive is refused; an OLE
    // compound file (what an encrypted XLSX is) is told as possibly password-protected. `file` is read from
    // as long as the package is used.
    ZipPackage(QIODevice& file, const QString& path, const QString& kind);
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool contains(const QString& part);
    // The part's bytes, for the small parts; a missing part is refused as a damaged file.
    QByteArray read(const QString& part);
    // The part to read as it unpacks; a missing part is refused as a damaged file.
    std::unique_ptr<ZipPart> open(const QString& part);

    // Refuses the file for what `reader` found wrong in `part`'s XML, naming the line.
    [[noreturn]] void failXml(const QString& part, const QXmlStreamReader& reader) const;
    // Refuses the file as damaged, for `reason` (a Hungarian clause).
    [[noreturn]] void failDamaged(const QString& reason) const;
    // Refuses the file as password-protected.
    [[noreturn]] void failEncrypted() const;

private:
    friend class ZipPart;
    // Makes `part` the current one and returns its unpacked size, after the checks above.
    qint64 select(const QString& part);

    QString path_;
    QString kind_;
    std::unique_ptr<ZipArchive> zip_;
};

} // namespace table
