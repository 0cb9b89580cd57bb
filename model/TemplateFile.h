#pragma once

#include "model/FileSystem.h"
#include "model/Nyomtatvany.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace model {

// The template file: records of 5593 bytes back to back, counted from 1, no header. Only whole records
// count; a partial record at the end is never read.
//
// Each call opens the file, does its work and closes it again; nothing stays open between calls.
// A missing file behaves as an empty one. Every change replaces the whole file safely (see replaceFile),
// so an error or a crash leaves the old content or the new one, never a mix.
// Errors throw model::Error with a Hungarian message naming the file and the reason.
class TemplateFile {
public:
    explicit TemplateFile(QString path, FileSystem& fileSystem = FileSystem::posix());

    const QString& path() const { return path_; }

    // Opens the file for reading and writing, creating it empty when missing; throws when it cannot.
    void openOrCreate() const;

    // The whole file in one read: the way to walk many records.
    QByteArray readBytes() const;

    int recordCount() const;

    // Record `recordNumber`, 1 to recordCount().
    Nyomtatvany read(int recordNumber) const;

    // Rewrites record `recordNumber` (1 to recordCount()) in place; a partial record after it is kept.
    // recordCount() + 1 appends, as append() does.
    void write(int recordNumber, const Nyomtatvany& record) const;

    // Adds the record after the last whole record; a partial record at the end is written over.
    void append(const Nyomtatvany& record) const;

    // Removes record `recordNumber`; the others keep their order and bytes. A partial record is dropped.
    void remove(int recordNumber) const;

    // Whole records in `bytes`, and record `recordNumber` (1 to that count) of them.
    static int recordCountOf(qsizetype length);
    static std::span<const char, Nyomtatvany::kSize> recordIn(const QByteArray& bytes, int recordNumber);

private:
    [[noreturn]] void failNoSuchRecord(int recordNumber) const;

    QString path_;
    FileSystem* fileSystem_;
};

} // namespace model
