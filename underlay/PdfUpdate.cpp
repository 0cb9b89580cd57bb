/*
 * Appends objects to an open PDF file as an incremental update. Each addObject records the
 * object's number and the offset where its text begins, and write keeps that running offset in
 * step with the bytes the file accepted. finish then writes a cross-reference table of those
 * offsets and a trailer whose /Prev points at the file's earlier section. A short write or failed
 * flush throws through notWhole. lastCrossReference reads the earlier section's offset from the
 * file's tail.
 */
#include "underlay/PdfUpdate.h"

#include <qpdf/Buffer.hh>

#include <stdexcept>

namespace underlay {

namespace {

[[noreturn]] void notWhole()
{
    throw std::runtime_error("a PDF-fájl nem íródott ki teljesen (megtelt a lemez?)");
}

} // namespace

qint64 lastCrossReference(const QByteArray& tail)
{
    const QByteArray keyword("startxref");
    const qsizetype at = tail.lastIndexOf(keyword);
    bool read = false;
    // For example a tail ending "startxref\n1234\n%%EOF" gives 1234; with no keyword, read stays
    // false and the call throws.
    const qint64 offset =
        at < 0 ? 0 : tail.mid(at + keyword.size()).trimmed().split('\n').value(0).trimmed().toLongLong(&read);
    if (!read) {
        throw std::runtime_error("a PDF-fájl vége sérült");
    }
    return offset;
}

void PdfUpdate::addObject(QPDFObjectHandle object, const QByteArray* rawData)
{
    // The offset is recorded before anything is written, so it points at the first byte of "N G
    // obj".
    offsets_.emplace_back(object.getObjGen(), offset_);
    const QByteArray opening =
        QByteArray::number(object.getObjectID()) + ' ' + QByteArray::number(object.getGeneration()) + " obj\n";
    if (!object.isStream()) {
        write(opening + QByteArray::fromStdString(object.unparseResolved()) + "\nendobj\n");
        return;
    }
    QByteArray stored;
    if (rawData == nullptr) {
        const std::shared_ptr<Buffer> raw = object.getRawStreamData();
        stored = QByteArray(reinterpret_cast<const char*>(raw->getBuffer()), static_cast<qsizetype>(raw->getSize()));
        rawData = &stored;
    }
    // A shallow copy keeps the object's own dictionary unchanged, while /Length always matches the
    // bytes actually written, even when rawData replaces the stored data.
    QPDFObjectHandle dict = object.getDict().shallowCopy();
    dict.replaceKey("/Length", QPDFObjectHandle::newInteger(rawData->size()));
    write(opening + QByteArray::fromStdString(dict.unparse()) + "\nstream\n");
    write(*rawData);
    write("\nendstream\nendobj\n");
}

void PdfUpdate::finish(QPDFObjectHandle trailer, qint64 previousCrossReference, int size)
{
    const qint64 crossReference = offset_;
    QByteArray section("xref\n");
    for (const auto& [object, offset] : offsets_) {
        // One subsection an object: each entry is 20 bytes, its line ending two.
        section += QByteArray::number(object.getObj()) + " 1\n";
        section += QByteArray::number(offset).rightJustified(10, '0') + ' '
                   + QByteArray::number(object.getGen()).rightJustified(5, '0') + " n\r\n";
    }
    QPDFObjectHandle last = trailer.shallowCopy();
    // The trailer links only to the earlier section through /Prev.
    last.removeKey("/XRefStm");
    last.replaceKey("/Size", QPDFObjectHandle::newInteger(size));
    last.replaceKey("/Prev", QPDFObjectHandle::newInteger(previousCrossReference));
    write(section + "trailer\n" + QByteArray::fromStdString(last.unparse()) + "\nstartxref\n"
          + QByteArray::number(crossReference) + "\n%%EOF\n");
    if (!file_.flush()) {
        notWhole();
    }
}

void PdfUpdate::write(const QByteArray& bytes)
{
    if (file_.write(bytes) != bytes.size()) {
        notWhole();
    }
    // The offset advances only after a full write, so the next recorded offset is exact.
    offset_ += bytes.size();
}

} // namespace underlay
