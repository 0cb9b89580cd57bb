#pragma once

// Only the underlay library sees qpdf: this header is its own.

#include <QByteArray>
#include <QFile>

#include <qpdf/QPDFObjectHandle.hh>

#include <utility>
#include <vector>

namespace underlay {

// Where a PDF file's last cross-reference section starts, read from `tail`, the file's last bytes holding its
// "startxref". Throws std::runtime_error when it says none.
qint64 lastCrossReference(const QByteArray& tail);

// Objects written after a PDF file as an update of it: new ones, and new versions of the file's own, then a
// cross-reference section for them and a trailer pointing back to the file's own. PDF readers take the last
// word on each object, so the file as it was stays untouched before the update. Throws std::runtime_error
// with a Hungarian reason when the file takes less than it is given.
class PdfUpdate {
public:
    // `file` is open for appending, `fileSize` bytes long.
    PdfUpdate(QFile& file, qint64 fileSize) : file_(file), offset_(fileSize) {}

    // Writes `object` as it stands now; a stream with its data as stored, or with `rawData` instead when given.
    void addObject(QPDFObjectHandle object, const QByteArray* rawData);
    // Ends the update: the objects' cross-reference section and the trailer, `trailer` with the file's
    // previous section and `size` (one past the largest object number) in it.
    void finish(QPDFObjectHandle trailer, qint64 previousCrossReference, int size);

private:
    void write(const QByteArray& bytes);

    QFile& file_;
    qint64 offset_;
    std::vector<std::pair<QPDFObjGen, qint64>> offsets_;
};

} // namespace underlay
