#pragma once

// The zip reading the spreadsheet readers need, done by QuaZip in a module of its own (libbrevaro-zip.so),
// loaded when a spreadsheet is first read. Only the module sees QuaZip.

#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

namespace table {

// One entry of an archive as its directory tells it.
struct ZipEntryInfo {
    quint16 flags = 0; // the general purpose flags
    quint64 uncompressedSize = 0;
};

// An entry being unpacked, read through device().
class ZipEntryReader {
public:
    ZipEntryReader() = default;
    virtual ~ZipEntryReader() = default;
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    virtual QIODevice& device() = 0;
    // Ends the reading; false when the entry did not unpack intact (its checksum, a damaged stream).
    virtual bool closeIntact() = 0;
};

// A zip archive read from a device, one entry current at a time.
class ZipArchive {
public:
    ZipArchive() = default;
    virtual ~ZipArchive() = default;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Makes the entry named `name`, ignoring case, the current one; false when there is none.
    virtual bool select(const QString& name) = 0;
    // The current entry; none when its directory record cannot be read.
    virtual std::optional<ZipEntryInfo> current() = 0;
    // The current entry to unpack; none when it cannot be opened.
    virtual std::unique_ptr<ZipEntryReader> openCurrent() = 0;
};

// What the module offers.
class ZipModule {
public:
    ZipModule() = default;
    virtual ~ZipModule() = default;
    ZipModule(const ZipModule&) = delete;
    ZipModule& operator=(const ZipModule&) = delete;

    // The archive on `file`, which is read from as long as the archive is used; none when it is no zip archive.
    virtual std::unique_ptr<ZipArchive> open(QIODevice& file) const = 0;
};

// The module, loaded at the first call. Throws modules::LoadError when it cannot be loaded.
const ZipModule& zipModule();

} // namespace table
