#include "underlay/Underlay.h"

#include "underlay/JpegLayout.h"
#include "underlay/StandIn.h"

#include <QFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <stdexcept>
#include <vector>

namespace underlay {

struct Underlay {
    QByteArray bytes;
    std::optional<JpegLayout> jpeg;  // a JPEG
    std::shared_ptr<QPDF> pdf;       // else a PDF, read over `bytes`
    int pageIndex = 0;
};

namespace {

std::string toStd(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The unit square's corners are the page's as it is shown: the crop box turned by the page's /Rotate
// (clockwise), stretched to 1 by 1, as the page is drawn into the stand-in's rectangle.
QPDFObjectHandle::Matrix pageToUnitSquare(const QPDFObjectHandle::Rectangle& box, int rotate)
{
    const double w = box.urx - box.llx;
    const double h = box.ury - box.lly;
    switch (((rotate % 360) + 360) % 360) {
    case 90: return {0.0, -1.0 / w, 1.0 / h, 0.0, -box.lly / h, 1.0 + box.llx / w};
    case 180: return {-1.0 / w, 0.0, 0.0, -1.0 / h, 1.0 + box.llx / w, 1.0 + box.lly / h};
    case 270: return {0.0, 1.0 / w, -1.0 / h, 0.0, 1.0 + box.lly / h, -box.llx / w};
    default: return {1.0 / w, 0.0, 0.0, 1.0 / h, -box.llx / w, -box.lly / h};
    }
}

QPDFObjectHandle::Rectangle normalised(const QPDFObjectHandle::Rectangle& box)
{
    return {std::min(box.llx, box.urx), std::min(box.lly, box.ury), std::max(box.llx, box.urx),
            std::max(box.lly, box.ury)};
}

QPDFObjectHandle embedJpeg(QPDF& into, const QByteArray& bytes, const JpegLayout& layout)
{
    QPDFObjectHandle image = QPDFObjectHandle::newStream(&into);
    image.replaceStreamData(toStd(bytes), QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
    QPDFObjectHandle dict = image.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(layout.width));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(layout.height));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    const char* space = layout.components == 1 ? "/DeviceGray" : layout.components == 3 ? "/DeviceRGB" : "/DeviceCMYK";
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(space));
    if (layout.inverted) {
        dict.replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
    }
    return image;
}

QPDFObjectHandle embedPage(QPDF& into, QPDF& from, int pageIndex)
{
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(from).getAllPages().at(static_cast<std::size_t>(pageIndex));
    const QPDFObjectHandle::Rectangle box = normalised(page.getCropBox().getArrayAsRectangle());
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    QPDFObjectHandle form = into.copyForeignObject(page.getFormXObjectForPage(false));
    QPDFObjectHandle dict = form.getDict();
    dict.replaceKey("/BBox", QPDFObjectHandle::newArray(box));
    dict.replaceKey("/Matrix",
                    QPDFObjectHandle::newArray(pageToUnitSquare(box, rotate.isInteger() ? rotate.getIntValueAsInt() : 0)));
    return form;
}

QPDFObjectHandle embed(QPDF& into, const Underlay& picture)
{
    if (picture.jpeg) {
        return embedJpeg(into, picture.bytes, *picture.jpeg);
    }
    return embedPage(into, *picture.pdf, picture.pageIndex);
}

// The number of the stand-in `object` is, if it is one.
std::optional<int> standInOf(QPDFObjectHandle object)
{
    if (!object.isStream()) {
        return std::nullopt;
    }
    QPDFObjectHandle dict = object.getDict();
    const auto isInteger = [&dict](const char* key, int value) {
        QPDFObjectHandle number = dict.getKey(key);
        return number.isInteger() && number.getIntValue() == value;
    };
    if (!dict.getKey("/Subtype").isNameAndEquals("/Image") || !isInteger("/Width", StandInWidth)
        || !isInteger("/Height", StandInHeight) || !isInteger("/BitsPerComponent", 1)) {
        return std::nullopt;
    }
    const std::shared_ptr<Buffer> row = object.getStreamData(qpdf_dl_generalized);
    return standInNumber(
        QByteArray(reinterpret_cast<const char*>(row->getBuffer()), static_cast<qsizetype>(row->getSize())));
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("a megírt PDF-fájl nem olvasható vissza");
    }
    return file.readAll();
}

void writeWhole(const QString& path, const Buffer& bytes)
{
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.getSize());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(bytes.getBuffer()), size) != size || !file.flush()) {
        throw std::runtime_error("a PDF-fájl nem íródott ki teljesen (megtelt a lemez?)");
    }
}

} // namespace

std::shared_ptr<const Underlay> jpegUnderlay(const QByteArray& jpeg)
{
    std::optional<JpegLayout> layout = passableJpeg(jpeg);
    if (!layout) {
        return nullptr;
    }
    return std::make_shared<const Underlay>(Underlay{jpeg, layout, nullptr, 0});
}

std::shared_ptr<const Underlay> pdfPageUnderlay(const QByteArray& pdf, int pageIndex)
{
    try {
        auto document = std::make_shared<QPDF>();
        document->setSuppressWarnings(true);
        // qpdf reads the bytes where they lie; the underlay keeps them.
        document->processMemoryFile("picture", pdf.constData(), static_cast<std::size_t>(pdf.size()));
        const int pages = static_cast<int>(QPDFPageDocumentHelper(*document).getAllPages().size());
        if (pageIndex < 0 || pageIndex >= pages) {
            return nullptr;
        }
        return std::make_shared<const Underlay>(Underlay{pdf, std::nullopt, std::move(document), pageIndex});
    } catch (const std::exception&) {
        return nullptr;
    }
}

namespace {

// The PDF `written` with the pictures in place of their stand-ins.
std::shared_ptr<Buffer> withPictures(const QByteArray& written, std::span<const std::shared_ptr<const Underlay>> pictures)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("page", written.constData(), static_cast<std::size_t>(written.size()));

    std::vector<QPDFObjectHandle> embedded(pictures.size());
    std::map<QPDFObjGen, QPDFObjectHandle> inPlaceOf;
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        const std::optional<int> number = standInOf(object);
        const auto index = static_cast<std::size_t>(number.value_or(0));
        if (!number || index >= pictures.size() || !pictures[index]) {
            continue;
        }
        QPDFObjectHandle& picture = embedded[index];
        if (!picture.isInitialized()) {
            picture = embed(pdf, *pictures[index]);
        }
        inPlaceOf[object.getObjGen()] = picture;
    }
    // The pages name the stand-ins among their resources; naming the pictures instead leaves the stand-ins
    // unused, and the writer writes only what is used.
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle xObjects = page.getAttribute("/Resources", false).getKey("/XObject");
        if (!xObjects.isDictionary()) {
            continue;
        }
        std::vector<std::pair<std::string, QPDFObjectHandle>> renamed;
        for (const auto& [name, object] : xObjects.ditems()) {
            if (const auto found = inPlaceOf.find(object.getObjGen()); object.isIndirect() && found != inPlaceOf.end()) {
                renamed.emplace_back(name, found->second);
            }
        }
        for (const auto& [name, picture] : renamed) {
            xObjects.replaceKey(name, picture);
        }
    }

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // Every stream stays as it was: the JPEG's bytes above all, and the writer's compressed drawing.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
    return writer.getBufferSharedPointer();
}

} // namespace

void putUnderlays(const QString& pdfPath, std::span<const std::shared_ptr<const Underlay>> pictures)
{
    const QByteArray written = readWhole(pdfPath);
    std::shared_ptr<Buffer> whole;
    try {
        whole = withPictures(written, pictures);
    } catch (const std::exception&) {
        throw std::runtime_error("a megírt PDF-fájl nem dolgozható fel");
    }
    writeWhole(pdfPath, *whole);
}

} // namespace underlay
