/*
 * Loads a PDF with qpdf and collects the image and form XObjects that its pages list under
 * /Resources /XObject, keeping each stream's dictionary entries and its raw, still-encoded bytes.
 * embeddedXObjects walks the pages in order and merges streams by object and generation number, so
 * a stream shared by several pages yields one entry whose pages count rises with each naming.
 * ofSubtype then filters that list by subtype. qpdf errors are reported through gtest rather than
 * passed on, so callers still get the objects collected before the error.
 */
#include "tests/printing/PdfObjects.h"

#include <QFile>

#include <gtest/gtest.h>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <map>

namespace printingtest {

namespace {

QString nameOf(QPDFObjectHandle object)
{
    // A value that is not a name, such as the null qpdf returns for a missing key, gives an empty
    // string; the struct uses that to mark an absent filter or colour space.
    return object.isName() ? QString::fromStdString(object.getName()) : QString();
}

EmbeddedXObject read(QPDFObjectHandle stream)
{
    QPDFObjectHandle dict = stream.getDict();
    EmbeddedXObject object;
    object.subtype = nameOf(dict.getKey("/Subtype"));
    object.filter = nameOf(dict.getKey("/Filter"));
    object.colourSpace = nameOf(dict.getKey("/ColorSpace"));
    if (dict.hasKey("/Decode")) {
        object.decode = QString::fromStdString(dict.getKey("/Decode").unparse());
    }
    // Raw data skips qpdf's filter decoding, so a /DCTDecode image keeps its JPEG bytes unchanged.
    const std::shared_ptr<Buffer> data = stream.getRawStreamData();
    object.data = QByteArray(reinterpret_cast<const char*>(data->getBuffer()), static_cast<qsizetype>(data->getSize()));
    return object;
}

} // namespace

std::vector<EmbeddedXObject> embeddedXObjects(const QString& pdfPath)
{
    QFile file(pdfPath);
    // A failed open only records a failure; readAll then returns nothing, and qpdf's parse of the
    // empty buffer is reported in the catch below.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pdfPath.toStdString();
    const QByteArray bytes = file.readAll();
    std::vector<EmbeddedXObject> objects;
    try {
        QPDF pdf;
        // "printed" is only the description qpdf uses in its messages; the bytes stay owned by
        // `bytes`, which outlives the QPDF object.
        pdf.processMemoryFile("printed", bytes.constData(), static_cast<std::size_t>(bytes.size()));
        std::map<QPDFObjGen, std::size_t> seen;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            // Looks up /Resources, including resources inherited from the page tree, without
            // making a private copy; a page with no XObject dictionary is skipped.
            QPDFObjectHandle xObjects = page.getAttribute("/Resources", false).getKey("/XObject");
            if (!xObjects.isDictionary()) {
                continue;
            }
            for (auto [name, stream] : xObjects.ditems()) {
                // Keyed by object and generation, so the same stream on several pages maps to one
                // index; try_emplace stores the next free index only for a new key.
                auto [known, added] = seen.try_emplace(stream.getObjGen(), objects.size());
                if (added) {
                    objects.push_back(read(stream));
                }
                // Counts every naming, the first included: a stream on pages 1 and 3 ends with
                // pages == 2, and a stream named twice on one page counts twice.
                ++objects[known->second].pages;
            }
        }
    } catch (const std::exception& error) {
        // qpdf reports bad input by throwing; the test fails here and the objects gathered so far
        // are still returned.
        ADD_FAILURE() << "qpdf cannot read " << pdfPath.toStdString() << ": " << error.what();
    }
    return objects;
}

std::vector<EmbeddedXObject> ofSubtype(const std::vector<EmbeddedXObject>& objects, const QString& subtype)
{
    std::vector<EmbeddedXObject> found;
    for (const EmbeddedXObject& object : objects) {
        if (object.subtype == subtype) {
            found.push_back(object);
        }
    }
    return found;
}

} // namespace printingtest
