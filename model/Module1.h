#pragma once

#include "model/Nyomtatvany.h"
#include "model/TemplateFile.h"

#include <QStringList>
#include <QStringView>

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

    // The stored name (trailing spaces included) of every whole record, in file order, with the stamp of
    // the file they were read from; the last record ends in the buffer.
    TemplateFile::Listing listNames(const TemplateFile& file);

    struct Found {
        int recordNumber = 0; // 0 when no record has the name
        bool relisted = false; // whether `listed` was read again because the file had changed
    };
    // The first record whose space-trimmed Nev equals the space-trimmed `entryText` (exact: case and
    // accents count). It is found among the names already `listed` and read alone; when it no longer holds
    // that name (another copy of the program changed the file), or the name is not listed and the file has
    // changed, `listed` is read again and the search repeated. The record found (or, when none is, the last
    // record) is then in the buffer.
    Found find(const TemplateFile& file, TemplateFile::Listing& listed, QStringView entryText);
};

} // namespace model
