// The underlay module: UnderlayModule.h done by qpdf.

#include "underlay/UnderlayModule.h"

#include "underlay/JpegLayout.h"
#include "underlay/PdfUpdate.h"
#include "underlay/StandIn.h"

#include <QFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <stdexcept>
#include <vector>

// C linkage gives the module's entry point an unmangled name; it returns the one module object
// defined at the end.
extern "C" const void* brevaroUnderlayModule();

namespace underlay {

// Either jpeg is set and pdf is null, or jpeg is empty and pdf reads the page's PDF over bytes.
// Since bytes is declared first, it is destroyed after pdf.
struct Underlay {
    QByteArray bytes;
    std::optional<JpegLayout> jpeg;  // a JPEG
    std::shared_ptr<QPDF> pdf;       // else a PDF, read over `bytes`
    // A zero-based page number, checked against the page count in pdfPagePicture.
    int pageIndex = 0;
};

namespace {

// The unit square's corners are the page's as it is shown: the crop box turned by the page's /Rotate
// (clockwise), stretched to 1 by 1, as the page is drawn into the stand-in's rectangle.
QPDFObjectHandle::Matrix pageToUnitSquare(const QPDFObjectHandle::Rectangle& box, int rotate)
{
    const double w = box.urx - box.llx;
    const double h = box.ury - box.lly;
    // The turn is brought into 0 to 359, so -90 becomes 270; any value that is not 90, 180 or 270
    // draws unturned.
    switch (((rotate % 360) + 360) % 360) {
    // Here x' = (y - lly) / h and y' = 1 - (x - llx) / w. With box 0 0 612 792, the page's
    // lower-left (0,0) goes to (0,1), the unit square's top-left, as a clockwise quarter turn
    // shows it.
    case 90: return {0.0, -1.0 / w, 1.0 / h, 0.0, -box.lly / h, 1.0 + box.llx / w};
    case 180: return {-1.0 / w, 0.0, 0.0, -1.0 / h, 1.0 + box.llx / w, 1.0 + box.lly / h};
    case 270: return {0.0, 1.0 / w, -1.0 / h, 0.0, 1.0 + box.lly / h, -box.llx / w};
    // Unturned: x' = (x - llx) / w and y' = (y - lly) / h.
    default: return {1.0 / w, 0.0, 0.0, 1.0 / h, -box.llx / w, -box.lly / h};
    }
}

QPDFObjectHandle::Rectangle normalised(const QPDFObjectHandle::Rectangle& box)
{
    // A box's corners may be written in either order; this gives llx < urx and lly < ury.
    return {std::min(box.llx, box.urx), std::min(box.lly, box.ury), std::max(box.llx, box.urx),
            std::max(box.lly, box.ury)};
}

QPDFObjectHandle embedJpeg(QPDF& into, const JpegLayout& layout)
{
    // The stream's data are written from the JPEG's bytes themselves (PdfUpdate::addObject).
    QPDFObjectHandle image = QPDFObjectHandle::newStream(&into);
    QPDFObjectHandle dict = image.getDict();
    // /DCTDecode lets the reader decode the JPEG bytes themselves; the stream made here stays
    // empty until it is written.
    dict.replaceKey("/Filter", QPDFObjectHandle::newName("/DCTDecode"));
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(layout.width));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(layout.height));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    // passableJpeg yields only 1, 3 or 4 components, so the last choice means four.
    const char* space = layout.components == 1 ? "/DeviceGray" : layout.components == 3 ? "/DeviceRGB" : "/DeviceCMYK";
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(space));
    if (layout.inverted) {
        // Each of the four components is read inverted, matching a JPEG that stores CMYK inverted.
        dict.replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
    }
    return image;
}

QPDFObjectHandle embedPage(QPDF& into, QPDF& from, int pageIndex)
{
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(from).getAllPages().at(static_cast<std::size_t>(pageIndex));
    const QPDFObjectHandle::Rectangle box = normalised(page.getCropBox().getArrayAsRectangle());
    // A missing or non-integer /Rotate counts as no turn.
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    // The page becomes a form XObject, copied with what it refers to into the document being
    // written; its /BBox and /Matrix are then set here.
    QPDFObjectHandle form = into.copyForeignObject(page.getFormXObjectForPage(false));
    QPDFObjectHandle dict = form.getDict();
    dict.replaceKey("/BBox", QPDFObjectHandle::newArray(box));
    const int turned = rotate.isInteger() ? rotate.getIntValueAsInt() : 0;
    dict.replaceKey("/Matrix", QPDFObjectHandle::newArray(pageToUnitSquare(box, turned)));
    return form;
}

QPDFObjectHandle embed(QPDF& into, const Underlay& picture)
{
    if (picture.jpeg) {
        return embedJpeg(into, *picture.jpeg);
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
    // The data are decoded through general filters before standInNumber reads them; a decoding
    // failure throws to putPictures.
    const std::shared_ptr<Buffer> row = object.getStreamData(qpdf_dl_generalized);
    return standInNumber(
        QByteArray(reinterpret_cast<const char*>(row->getBuffer()), static_cast<qsizetype>(row->getSize())));
}

// The dictionary that holds `xObjects` as written in the file: itself when it is an object of its own, else
// the resources or the page it lies in.
QPDFObjectHandle ownerOf(QPDFObjectHandle xObjects, QPDFObjectHandle resources, QPDFObjectHandle page)
{
    // A direct dictionary is written as part of the object that holds it, so that object is the
    // one to write again.
    if (xObjects.isIndirect()) {
        return xObjects;
    }
    return resources.isIndirect() ? resources : page;
}

std::shared_ptr<const Underlay> jpegPicture(const QByteArray& jpeg)
{
    std::optional<JpegLayout> layout = passableJpeg(jpeg);
    if (!layout) {
        return nullptr;
    }
    return std::make_shared<const Underlay>(Underlay{jpeg, layout, nullptr, 0});
}

std::shared_ptr<const Underlay> pdfPagePicture(const QByteArray& pdf, int pageIndex)
{
    try {
        auto document = std::make_shared<QPDF>();
        document->setSuppressWarnings(true);
        // qpdf reads the bytes where they lie; the underlay keeps them.
        document->processMemoryFile("picture", pdf.constData(), static_cast<std::size_t>(pdf.size()));
        const int pages = static_cast<int>(QPDFPageDocumentHelper(*document).getAllPages().size());
        // A page outside the document gives no underlay, as does any read error caught below.
        if (pageIndex < 0 || pageIndex >= pages) {
            return nullptr;
        }
        return std::make_shared<const Underlay>(Underlay{pdf, std::nullopt, std::move(document), pageIndex});
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The pictures put in the place of their stand-ins in the written PDF, not yet written.
struct Placed {
    // Objects numbered above this were made while placing the pictures.
    int largestWritten = 0;                             // the largest object number the file had
    // Pointers into the underlays' bytes, valid while the pictures passed to putPictures live.
    std::map<QPDFObjGen, const QByteArray*> jpegBytes; // the data of each JPEG image
    // Keyed by object number and generation, so an owner shared by several pages is written once.
    std::map<QPDFObjGen, QPDFObjectHandle> changed;     // the file's objects that now name the pictures
};

Placed placePictures(QPDF& pdf, std::span<const std::shared_ptr<const Underlay>> pictures)
{
    Placed placed;
    std::vector<QPDFObjectHandle> embedded(pictures.size());
    std::map<QPDFObjGen, QPDFObjectHandle> inPlaceOf;
    // getAllObjects returns a list taken before any picture is embedded, so largestWritten counts
    // only the file's own objects.
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        placed.largestWritten = std::max(placed.largestWritten, object.getObjectID());
        const std::optional<int> number = standInOf(object);
        const auto index = static_cast<std::size_t>(number.value_or(0));
        if (!number || index >= pictures.size() || !pictures[index]) {
            continue;
        }
        QPDFObjectHandle& picture = embedded[index];
        if (!picture.isInitialized()) {
            picture = embed(pdf, *pictures[index]);
            if (pictures[index]->jpeg) {
                placed.jpegBytes[picture.getObjGen()] = &pictures[index]->bytes;
            }
        }
        inPlaceOf[object.getObjGen()] = picture;
    }
    // The pages name the stand-ins among their resources; they name the pictures instead.
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle resources = page.getAttribute("/Resources", false);
        QPDFObjectHandle xObjects = resources.getKey("/XObject");
        if (!xObjects.isDictionary()) {
            continue;
        }
        std::vector<std::pair<std::string, QPDFObjectHandle>> renamed;
        for (const auto& [name, object] : xObjects.ditems()) {
            const auto found = inPlaceOf.find(object.getObjGen());
            if (object.isIndirect() && found != inPlaceOf.end()) {
                renamed.emplace_back(name, found->second);
            }
        }
        for (const auto& [name, picture] : renamed) {
            xObjects.replaceKey(name, picture);
        }
        if (!renamed.empty()) {
            // The changed /XObject dictionary is written again through whichever object holds it.
            QPDFObjectHandle owner = ownerOf(xObjects, resources, page.getObjectHandle());
            placed.changed.emplace(owner.getObjGen(), owner);
        }
    }
    return placed;
}

// Writes the objects made (numbered past the file's own) and the ones changed after the file.
void appendUpdate(QFile& file, qint64 size, QPDF& pdf, const Placed& placed, qint64 previousCrossReference)
{
    // Offsets continue from the file's current end.
    PdfUpdate update(file, size);
    int largest = placed.largestWritten;
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        // Objects past the file's own are the embedded pictures and everything copied with them.
        if (object.getObjectID() > placed.largestWritten) {
            const auto jpeg = placed.jpegBytes.find(object.getObjGen());
            // A JPEG image gets its data from the JPEG's bytes in place of the empty stream.
            update.addObject(object, jpeg == placed.jpegBytes.end() ? nullptr : jpeg->second);
            largest = std::max(largest, object.getObjectID());
        }
    }
    // Changed objects keep their numbers, so this later version is the one readers take.
    for (const auto& [objGen, object] : placed.changed) {
        update.addObject(object, nullptr);
    }
    // /Size is one past the largest number: a largest of 57 gives 58.
    update.finish(pdf.getTrailer(), previousCrossReference, largest + 1);
}

void putPictures(const QString& pdfPath, std::span<const std::shared_ptr<const Underlay>> pictures)
{
    QFile file(pdfPath);
    // Appended writes go to the end. A failed open or an empty file leaves size 0, which is
    // refused below.
    const qint64 size = file.open(QIODevice::ReadWrite | QIODevice::Append) ? file.size() : 0;
    // Read where it lies, in the page cache.
    const uchar* written = size > 0 ? file.map(0, size) : nullptr;
    if (written == nullptr) {
        throw std::runtime_error("a megírt PDF-fájl nem olvasható vissza");
    }
    QPDF pdf;
    Placed placed;
    qint64 previousCrossReference = 0;
    try {
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("page", reinterpret_cast<const char*>(written), static_cast<std::size_t>(size));
        constexpr qint64 TailLength = 1024;
        const qint64 tail = std::min(size, TailLength);
        // Only the last 1024 bytes, or the whole file if it is shorter, are searched for
        // startxref.
        previousCrossReference = lastCrossReference(QByteArray::fromRawData(
            reinterpret_cast<const char*>(written + size - tail), static_cast<qsizetype>(tail)));
        placed = placePictures(pdf, pictures);
    } catch (const std::exception&) {
        // Any parse or placing failure becomes this single error.
        throw std::runtime_error("a megírt PDF-fájl nem dolgozható fel");
    }
    try {
        appendUpdate(file, size, pdf, placed, previousCrossReference);
    } catch (const std::exception&) {
        // The file goes back to what was written, with nothing half added.
        file.resize(size);
        throw;
    }
}

// Each call forwards to the functions above.
class QpdfUnderlayModule final : public UnderlayModule {
public:
    std::shared_ptr<const Underlay> jpegUnderlay(const QByteArray& jpeg) const override
    {
        return jpegPicture(jpeg);
    }
    std::shared_ptr<const Underlay> pdfPageUnderlay(const QByteArray& pdf, int pageIndex) const override
    {
        return pdfPagePicture(pdf, pageIndex);
    }
    void putUnderlays(const QString& pdfPath, std::span<const std::shared_ptr<const Underlay>> pictures) const override
    {
        putPictures(pdfPath, pictures);
    }
};

} // namespace
} // namespace underlay

const void* brevaroUnderlayModule()
{
    // A function-local static: the one module is made at the first call and its address stays
    // valid for the program's life.
    static const underlay::QpdfUnderlayModule module;
    return &module;
}
