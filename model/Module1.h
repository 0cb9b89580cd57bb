#pragma once

#include "model/Nyomtatvany.h"
#include "model/TemplateFile.h"

#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace model {

// The one record buffer the template operations share for the whole run.
// Reading a record replaces the whole buffer and writing a record writes the whole buffer, so a field that
// an operation does not set keeps what the buffer held: modifying relies on this to keep Nev and Sorszam of
// the record it has just read. After a walk over the file the buffer holds the last record read (unchanged
// when the file holds no record). File errors throw model::Error and leave the buffer as it was.
struct Module1 {
    Nyomtatvany buffer;

    // Reads record `recordNumber` (1 to the record count) into the buffer.
    void readRecord(const TemplateFile& file, int recordNumber);

    // Writes the buffer as record `recordNumber`; the record count + 1 appends.
    void writeRecord(const TemplateFile& file, int recordNumber) const;

    // The stored name (trailing spaces included) of every whole record, in file order; one read of the file.
    QStringList listNames(const TemplateFile& file);

    // The number of the first record whose space-trimmed Nev equals the space-trimmed `entryText`
    // (exact: case and accents count), or 0 when none does. That record is then in the buffer.
    int find(const TemplateFile& file, QStringView entryText);

    // The Sorszam for a new template: 1 when the file holds no record, else the last record's Sorszam + 1,
    // the last record being read into the buffer. Throws model::Error when that would pass 32767.
    std::int16_t nextSorszam(const TemplateFile& file);
};

} // namespace model
