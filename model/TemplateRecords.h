#pragma once

#include "model/Nyomtatvany.h"
#include "model/SafeFile.h"

#include <QByteArray>

#include <functional>
#include <span>

namespace model {

// The records of an open template file, read as they are needed: one alone at its place, or all of them in
// file order a chunk at a time, so that memory does not grow with the file. Only whole records count.
// Reading errors throw model::Error naming the file and the reason.
class TemplateRecords {
public:
    using Record = std::span<const char, Nyomtatvany::kSize>;

    // `file` as it is `length` bytes long (0 when it is missing, fd -1).
    TemplateRecords(const OpenFile& file, QByteArray path, qsizetype length);

    qsizetype length() const { return length_; }
    int count() const;
    // Where record `recordNumber` (counted from 1) starts.
    static qsizetype startOf(int recordNumber);

    // Record `recordNumber`, 1 to count(), in one positioned read.
    RecordBytes read(int recordNumber) const;
    // Calls `visit` with records 1 to `last` in order until it returns false.
    void walk(int last, const std::function<bool(int recordNumber, Record record)>& visit) const;
    // The number of the first record that `matches`, 0 for none.
    int findFirst(const std::function<bool(Record record)>& matches) const;

private:
    const OpenFile& file_;
    QByteArray path_;
    qsizetype length_;
};

} // namespace model
