// A scan's JPEG printed into a PDF file goes in as the file holds it: its bytes are the image's data, grey
// stays grey, one image serves every page, and it lands where the decoded picture would.
#include "printing/PdfExport.h"
#include "tests/printing/PdfObjects.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"
#include "tests/support/CaseName.h"
#include "tests/support/FullDisk.h"
#include "toolkit/events/Error.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace printingtest;

// Placement found in a PDF must match the intended rectangle to within 0.1 mm.
constexpr double ToleranceMm = 0.1;
// The picture's rectangle in millimetres from the printable origin. It starts at negative offsets,
// so tests that check placement use an A3 sheet with wide margins.
const QRectF PlaceMm(-7.0, -4.0, 210.0, 296.0);
// Size of every scan written here; comparing it with the PDF image's size shows the pixels were
// not resampled.
const QSize ScanPixels(413, 583);

// A black scan with a white patch inside, so that its outer edges are the picture's rectangle.
QImage blackScan(QImage::Format format)
{
    // Drawn in RGB32 first and converted at the end, so colour and grey scans hold the same
    // picture.
    QImage scan(ScanPixels, QImage::Format_RGB32);
    scan.fill(Qt::black);
    // The temporary QPainter ends at this statement's end, finishing the patch before
    // convertToFormat reads the image. The patch stays inside, leaving a black frame whose outer
    // edge is the scan's edge.
    QPainter(&scan).fillRect(QRect(100, 100, 200, 300), Qt::white);
    return scan.convertToFormat(format);
}

// Returns an empty array when the file cannot be opened, so a comparison with embedded data then
// fails instead of throwing.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PassedPicture : public ::testing::Test {
protected:
    // The file is named "urlap." plus the lower-cased format, so "JPG" writes urlap.jpg. The
    // folder-listing checks below expect exactly that name.
    QString writeScan(const char* format, QImage::Format pixels = QImage::Format_RGB32, bool progressive = false)
    {
        const QString path = folder_.filePath(QStringLiteral("urlap.%1").arg(QString::fromLatin1(format).toLower()));
        QImageWriter writer(path, format);
        writer.setProgressiveScanWrite(progressive);
        // A failed write is reported but the path is still returned, so the test goes on and fails
        // later at the comparisons.
        EXPECT_TRUE(writer.write(blackScan(pixels))) << writer.errorString().toStdString();
        return path;
    }

    // Prints the picture alone at PlaceMm on an A3 sheet, which holds the whole rectangle.
    static void printAlone(const PdfSheet& sheet, const toolkit::Picture& picture, double opacity = 1.0,
                           const QTransform& pageTransform = {})
    {
        toolkit::Printer printer(sheet.target());
        printer.setScaleMode(toolkit::vbMillimeters);
        printer.setPageTransform(pageTransform);
        printer.setOpacity(opacity);
        printer.PaintPicture(picture, static_cast<float>(PlaceMm.x()), static_cast<float>(PlaceMm.y()),
                             static_cast<float>(PlaceMm.width()), static_cast<float>(PlaceMm.height()));
        printer.EndDoc();
    }

    // Looks for ink inside PlaceMm moved into sheet coordinates, then moves the found edges back
    // to the printable origin to compare them with PlaceMm.
    static void expectAtPlace(const PdfSheet& sheet)
    {
        const QPointF origin = sheet.printableOriginMm();
        const QRectF found = findInkRectangleMm(sheet.path(), PlaceMm.translated(origin));
        ASSERT_FALSE(found.isNull());
        EXPECT_NEAR(found.left() - origin.x(), PlaceMm.left(), ToleranceMm);
        EXPECT_NEAR(found.top() - origin.y(), PlaceMm.top(), ToleranceMm);
        EXPECT_NEAR(found.width(), PlaceMm.width(), ToleranceMm);
        EXPECT_NEAR(found.height(), PlaceMm.height(), ToleranceMm);
    }

    QTemporaryDir folder_;
};

struct JpegCase {
    const char* name;
    QImage::Format pixels;
    bool progressive;
    // The colour space the embedded image must declare in the PDF.
    const char* colourSpace;
};

class PassedJpeg : public PassedPicture, public ::testing::WithParamInterface<JpegCase> {};

// A JPEG scan must be embedded with the DCT filter and the file's own bytes, keep its colour space
// and pixel size, and cover PlaceMm.
TEST_P(PassedJpeg, TheImageHoldsTheFilesBytesAtThePicturesRectangle)
{
    const QString scan = writeScan("JPG", GetParam().pixels, GetParam().progressive);
    PdfSheet sheet(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    printAlone(sheet, toolkit::LoadPicture(scan));

    const std::vector<EmbeddedXObject> images = ofSubtype(embeddedXObjects(sheet.path()), QStringLiteral("/Image"));
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].filter, QStringLiteral("/DCTDecode"));
    EXPECT_EQ(images[0].colourSpace, QString::fromLatin1(GetParam().colourSpace));
    // Byte-for-byte equality is what shows the JPEG went into the PDF without being decoded and
    // encoded again.
    EXPECT_TRUE(images[0].data == bytesOf(scan)) << "the JPEG was encoded again";
    const std::vector<PdfImage> listed = listPdfImages(sheet.path());
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(QSize(listed[0].width, listed[0].height), ScanPixels);
    expectAtPlace(sheet);
}

// Greyscale must stay /DeviceGray rather than widen to RGB; a progressive JPEG must pass through
// as well.
INSTANTIATE_TEST_SUITE_P(Table, PassedJpeg,
                         ::testing::Values(JpegCase{"Colour", QImage::Format_RGB32, false, "/DeviceRGB"},
                                           JpegCase{"Grey", QImage::Format_Grayscale8, false, "/DeviceGray"},
                                           JpegCase{"ProgressiveColour", QImage::Format_RGB32, true, "/DeviceRGB"}),
                         testsupport::CaseName());

// What cannot go in as its file holds it is drawn as before: the picture's pixels, where they belong.
struct DrawnCase {
    const char* name;
    const char* format;
    // At 0.5 the picture is drawn faint, so it cannot go in as the JPEG file.
    double opacity;
};

class DrawnAsBefore : public PassedPicture, public ::testing::WithParamInterface<DrawnCase> {};

// The image's data must differ from the file's bytes while its pixel size stays 413 × 583.
TEST_P(DrawnAsBefore, ThePixelsGoInAtThePicturesRectangle)
{
    const QString scan = writeScan(GetParam().format);
    PdfSheet sheet(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    printAlone(sheet, toolkit::LoadPicture(scan), GetParam().opacity);

    const std::vector<EmbeddedXObject> images = ofSubtype(embeddedXObjects(sheet.path()), QStringLiteral("/Image"));
    ASSERT_EQ(images.size(), 1U);
    EXPECT_FALSE(images[0].data == bytesOf(scan));
    const std::vector<PdfImage> listed = listPdfImages(sheet.path());
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(QSize(listed[0].width, listed[0].height), ScanPixels);
    // Placement is checked only for the opaque case; the faint case checks only how the image went
    // in.
    if (GetParam().opacity == 1.0) {
        expectAtPlace(sheet);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DrawnAsBefore,
                         ::testing::Values(DrawnCase{"Png", "PNG", 1.0},
                                           // Faint, as the preview draws a scan: the PDF's image has no opacity.
                                           DrawnCase{"FaintJpeg", "JPG", 0.5}),
                         testsupport::CaseName());

// Five pages paint the same picture and a caption each. The PDF must hold one image object used on
// all five pages, with the file's bytes.
TEST_F(PassedPicture, ManyPagesEmbedTheScanOnce)
{
    const QString scan = writeScan("JPG");
    const toolkit::Picture picture = toolkit::LoadPicture(scan);
    PdfSheet sheet;
    constexpr int Pages = 5;
    {
        toolkit::Printer printer(sheet.target());
        printer.setScaleMode(toolkit::vbMillimeters);
        for (int page = 0; page < Pages; ++page) {
            // NewPage runs only before the second and later pages, so the document has exactly
            // Pages pages.
            if (page > 0) {
                printer.NewPage();
            }
            printer.PaintPicture(picture, 0.0F, 0.0F, 100.0F, 140.0F);
            printer.Print(QStringLiteral("Lap %1").arg(page + 1));
        }
        printer.EndDoc();
    }

    ASSERT_EQ(printingtest::pdfPageCount(sheet.path()), Pages);
    const std::vector<EmbeddedXObject> images = ofSubtype(embeddedXObjects(sheet.path()), QStringLiteral("/Image"));
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].pages, Pages);
    EXPECT_TRUE(images[0].data == bytesOf(scan));
    // Of the captions "Lap 1" to "Lap 5", only the last yields the word "5", so exactly one match
    // shows every page's text was read.
    EXPECT_EQ(wordsWithText(readPdfText(sheet.path(), Pages), QStringLiteral("5")).size(), 1U);
}

// A printer profile's map (moved, a little longer, turned by 0.2 degrees) places the scan as it places the
// decoded picture: the same rectangle on the paper.
TEST_F(PassedPicture, UnderAPageTransformItLandsWhereTheDecodedPictureDoes)
{
    QTransform profile;
    profile.translate(1.7, -0.8);
    profile.rotate(0.2);
    profile.scale(1.0, 1.004);
    const toolkit::Picture loaded = toolkit::LoadPicture(writeScan("JPG"));
    PdfSheet passed(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    PdfSheet decoded(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    printAlone(passed, loaded, 1.0, profile);
    // A Picture rebuilt from the decoded image gives the reference placement, drawn from pixels
    // under the same transform.
    printAlone(decoded, toolkit::Picture(loaded.image()), 1.0, profile);
    // Confirms that the first sheet really took the JPEG path; otherwise the two sheets would be
    // drawn the same way and the comparison would prove nothing.
    ASSERT_EQ(ofSubtype(embeddedXObjects(passed.path()), QStringLiteral("/Image")).at(0).filter,
              QStringLiteral("/DCTDecode"));

    // The search window is the bounding box of PlaceMm under the transform, in sheet coordinates,
    // and both sheets are searched in it.
    const QRectF around = profile.mapRect(PlaceMm).translated(passed.printableOriginMm());
    const QRectF fromPassed = findInkRectangleMm(passed.path(), around);
    const QRectF fromDecoded = findInkRectangleMm(decoded.path(), around);
    ASSERT_FALSE(fromPassed.isNull());
    ASSERT_FALSE(fromDecoded.isNull());
    EXPECT_NEAR(fromPassed.left(), fromDecoded.left(), ToleranceMm);
    EXPECT_NEAR(fromPassed.top(), fromDecoded.top(), ToleranceMm);
    EXPECT_NEAR(fromPassed.right(), fromDecoded.right(), ToleranceMm);
    EXPECT_NEAR(fromPassed.bottom(), fromDecoded.bottom(), ToleranceMm);
}

// Saving through exportPdf on a margin-free A4 page must keep the grey scan's bytes and
// /DeviceGray, and still hold the printed text.
TEST_F(PassedPicture, TheSavedPdfHoldsTheScanAsItIs)
{
    const QString scan = writeScan("JPG", QImage::Format_Grayscale8);
    const toolkit::Picture picture = toolkit::LoadPicture(scan);
    const QString saved = folder_.filePath(QStringLiteral("mentett.pdf"));
    printing::exportPdf(saved, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                        [&picture](toolkit::Printer& printer) {
                            printer.setScaleMode(toolkit::vbMillimeters);
                            printer.PaintPicture(picture, 0.0F, 0.0F, 210.0F, 296.0F);
                            printer.Print(QStringLiteral("Szoveg"));
                            printer.EndDoc();
                        });

    const std::vector<EmbeddedXObject> images = ofSubtype(embeddedXObjects(saved), QStringLiteral("/Image"));
    ASSERT_EQ(images.size(), 1U);
    EXPECT_TRUE(images[0].data == bytesOf(scan));
    EXPECT_EQ(images[0].colourSpace, QStringLiteral("/DeviceGray"));
    EXPECT_EQ(wordsWithText(readPdfText(saved), QStringLiteral("Szoveg")).size(), 1U);
}

// A drawing that fails after the scan went in leaves no file, whole or half written.
TEST_F(PassedPicture, AFailedSaveLeavesNoFile)
{
    const QString scan = writeScan("JPG");
    const toolkit::Picture picture = toolkit::LoadPicture(scan);
    const QString saved = folder_.filePath(QStringLiteral("mentett.pdf"));
    EXPECT_THROW(printing::exportPdf(saved, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                                     [&picture](toolkit::Printer& printer) {
                                         printer.PaintPicture(picture, 0.0F, 0.0F, 2000.0F, 2000.0F);
                                         printer.PaintPicture(toolkit::Picture(), 0.0F, 0.0F, 10.0F, 10.0F);
                                     }),
                 toolkit::Error);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("urlap.jpg")});
}

// The disk fills up while the scan goes in after the page: the message says so, and no file is left.
TEST_F(PassedPicture, ADiskFillingUpWhileTheScanGoesInLeavesNoFile)
{
    // Every pixel differs from its neighbours, so the JPEG at quality 95 stays large; the
    // assertion below requires it to exceed DiskRoom.
    QImage noise(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x + 3 * y) % 255));
        }
    }
    const QString scan = folder_.filePath(QStringLiteral("urlap.jpg"));
    ASSERT_TRUE(noise.save(scan, "JPG", 95));
    // 100 KiB: enough for the page but less than the scan, so writing fails while the scan's bytes
    // go in.
    constexpr qint64 DiskRoom = 100 * 1024; // room for the page, not for the scan
    ASSERT_GT(QFileInfo(scan).size(), DiskRoom);
    const toolkit::Picture picture = toolkit::LoadPicture(scan);
    const QString saved = folder_.filePath(QStringLiteral("mentett.pdf"));

    QString message;
    {
        // The disk limit holds only within this block; it ends before the folder is listed.
        const testsupport::FullDisk fullDisk(DiskRoom);
        try {
            printing::exportPdf(saved, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                                [&picture](toolkit::Printer& printer) {
                                    printer.PaintPicture(picture, 0.0F, 0.0F, 2000.0F, 2000.0F);
                                    printer.Print(QStringLiteral("Szoveg"));
                                    printer.EndDoc();
                                });
        } catch (const toolkit::Error& error) {
            message = QString::fromStdString(error.what());
        }
    }
    // The message must name both the step that failed and the full disk; each is checked as a
    // fragment of the text.
    EXPECT_TRUE(message.contains(QStringLiteral("A kép nem tehető a PDF-fájlba"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("megtelt a lemez"))) << message.toStdString();
    // After the failure the folder holds only the scan: no output file and no hidden leftovers.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("urlap.jpg")});
}

} // namespace
