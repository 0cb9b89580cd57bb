#pragma once

#include "model/Nyomtatvany.h"
#include "model/TemplateFile.h"

#include <QStringList>
#include <QStringView>

namespace model {

// The one record buffer the template operations share for the whole run (the program's Module1).
// A record read replaces the whole buffer, so a field that an operation does not set keeps what the buffer
// held. Both walks over the file below overwrite the buffer as they go: afterwards it holds the last record
// read (unchanged when the file holds no record). File errors throw model::Error and leave the buffer as
// it was.
struct RecordBuffer {
    Nyomtatvany buffer;

    // The stored name (trailing spaces included) of every whole record, in file order, with the stamp of
    // the file they were read from. Overwrites the buffer with the last record.
    TemplateFile::Listing listNames(const TemplateFile& file);
    // A listing read elsewhere (on another thread), taken as listNames() would have left it: the buffer holds
    // its last record.
    TemplateFile::Listing adopt(TemplateFile::Listing listing);

    struct Found {
        int recordNumber = 0; // 0 when no record has the name
        bool relisted = false; // whether `listed` was read again because the file had changed
    };
    // The first record whose space-trimmed Nev equals the space-trimmed `entryText` (exact: case and
    // accents count). It is found among the names already `listed` and read alone; when it no longer holds
    // that name (another copy of the program changed the file), or the name is not listed and the file has
    // changed, `listed` is read again and the search repeated. Overwrites the buffer with the record found,
    // or, when none is, with the last record.
    Found find(const TemplateFile& file, TemplateFile::Listing& listed, QStringView entryText);
};

} // namespace model
