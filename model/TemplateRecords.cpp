/*
 * Reads fixed-size template records from an open file with positioned reads. read() fetches one
 * record; walk() reads up to kRecordsPerChunk records at a time into one reused buffer and hands
 * each to a callback in file order; findFirst() uses walk and stops at the first match. Record
 * numbers count from 1, and count() comes from the length given at construction.
 */
#include "model/TemplateRecords.h"

#include "model/TemplateFile.h"

#include <algorithm>
#include <utility>

namespace model {
namespace {

constexpr auto kRecordSize = static_cast<qsizetype>(Nyomtatvany::kSize);
// Records read at a time when walking the file: large reads, with memory that does not grow with the file.
constexpr int kRecordsPerChunk = 64;

} // namespace

TemplateRecords::TemplateRecords(const OpenFile& file, QByteArray path, qsizetype length)
    : file_(file), path_(std::move(path)), length_(length)
{
}

int TemplateRecords::count() const
{
    return TemplateFile::recordCountOf(length_);
}

qsizetype TemplateRecords::startOf(int recordNumber)
{
    // Record 1 starts at 0 and record 3 at 2 × kRecordSize; casting before multiplying keeps large
    // record numbers from overflowing int.
    return static_cast<qsizetype>(recordNumber - 1) * kRecordSize;
}

RecordBytes TemplateRecords::read(int recordNumber) const
{
    Q_ASSERT(recordNumber >= 1 && recordNumber <= count());
    RecordBytes bytes{};
    readFully(file_, bytes.data(), kRecordSize, startOf(recordNumber), path_);
    return bytes;
}

void TemplateRecords::walk(int last, const std::function<bool(int recordNumber, Record record)>& visit) const
{
    Q_ASSERT(last <= count());
    // Sized for the first chunk, the largest any read needs; with last 0 it is empty and the loop
    // never runs.
    QByteArray chunk(static_cast<qsizetype>(std::min(last, kRecordsPerChunk)) * kRecordSize, Qt::Uninitialized);
    for (int first = 1; first <= last; first += kRecordsPerChunk) {
        const int records = std::min(kRecordsPerChunk, last - first + 1);
        readFully(file_, chunk.data(), records * kRecordSize, startOf(first), path_);
        for (int k = 0; k < records; ++k) {
            // Each Record views the shared chunk, so it is valid only until the next chunk is read
            // over it.
            if (!visit(first + k, Record(chunk.constData() + k * kRecordSize, Nyomtatvany::kSize)))
                return;
        }
    }
}

int TemplateRecords::findFirst(const std::function<bool(Record record)>& matches) const
{
    int found = 0;
    walk(count(), [&](int recordNumber, Record record) {
        if (matches(record))
            found = recordNumber;
        // Returning false once a match is found ends the walk early.
        return found == 0;
    });
    return found;
}

} // namespace model
