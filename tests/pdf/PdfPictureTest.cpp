// A page of a PDF as the picture under the fields: how a template's path names the page, what the page
// looks like drawn, and the PDFs that cannot be read.
#include "pdf/PdfPage.h"
#include "pdf/PictureFile.h"

#include "tests/pdf/PdfFixtures.h"
#include "tests/printing/PdfReadback.h"
#include "tests/support/CaseName.h"
#include "toolkit/events/Error.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using pdf::PicturePath;

struct PathCase {
    const char* name;
    const char* stored;
    const char* file;
    int page;
};

class StoredPath : public ::testing::TestWithParam<PathCase> {};

// Only a number after "#" at the end of a name ending in ".pdf" is a page; anything else is the file's name.
TEST_P(StoredPath, NamesTheFileAndThePage)
{
    const PathCase& c = GetParam();
    const PicturePath path = pdf::splitPicturePath(QString::fromUtf8(c.stored));
    EXPECT_EQ(path, (PicturePath{QString::fromUtf8(c.file), c.page}));
    // Joined again, the path is the one stored.
    EXPECT_EQ(pdf::joinPicturePath(path.file, path.page), QString::fromUtf8(c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredPath,
    ::testing::Values(PathCase{"PdfAlone", "/nyomtatvanyok/kerelem.pdf", "/nyomtatvanyok/kerelem.pdf", 1},
                      PathCase{"PageThree", "/nyomtatvanyok/kerelem.pdf#3", "/nyomtatvanyok/kerelem.pdf", 3},
                      PathCase{"UpperCaseName", "/a/B.PDF#12", "/a/B.PDF", 12},
                      PathCase{"JpegWithHash", "/a/csekk.jpg#3", "/a/csekk.jpg#3", 1},
                      PathCase{"PageZero", "/a/b.pdf#0", "/a/b.pdf#0", 1},
                      PathCase{"LeadingZero", "/a/b.pdf#03", "/a/b.pdf#03", 1},
                      PathCase{"HashInFolder", "/a#2/b.pdf", "/a#2/b.pdf", 1},
                      PathCase{"NotANumber", "/a/b.pdf#x", "/a/b.pdf#x", 1}),
    testsupport::CaseName());

// The first page is stored as the file alone, so that a template made before pages were told reads the same.
TEST(StoredPathOfFirstPage, IsTheFileAlone)
{
    EXPECT_EQ(pdf::joinPicturePath(QStringLiteral("/a/b.pdf"), 1), QStringLiteral("/a/b.pdf"));
}

class PdfPicture : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    // A4, three pages, a 50 x 20 mm box at (20, 30) moved 10 mm down on each further page.
    QString threePages()
    {
        const QString file = path(QStringLiteral("három oldal.pdf"));
        pdftest::writeFile(file, pdftest::boxesPdf(QSizeF(210.0, 297.0), {QRectF(20.0, 30.0, 50.0, 20.0)}, 3));
        return file;
    }

    QTemporaryDir folder_;
};

// The box's frame, found in a rendering of the whole page at 10 pixels to the millimetre.
QRect frameAt10PerMm(const toolkit::Picture& picture)
{
    const QImage page = picture.drawn()->render(QSize(2100, 2970), QRect(0, 0, 2100, 2970));
    return printingtest::inkBounds(page.convertToFormat(QImage::Format_Grayscale8), 128);
}

// The page named after "#" is the one drawn, at whatever size it is asked for.
TEST_F(PdfPicture, ThePageNamedIsDrawnWhereItsBoxesAre)
{
    const QString file = threePages();
    for (int page = 1; page <= 3; ++page) {
        const toolkit::Picture picture = pdf::loadPictureFile(pdf::joinPicturePath(file, page));
        ASSERT_NE(picture.drawn(), nullptr);
        EXPECT_TRUE(picture.image().isNull());
        // A4 in whole points, as Qt's PDF writer gives it.
        EXPECT_EQ(picture.drawn()->sizePoints(), QSizeF(595.0, 842.0));
        const QRect frame = frameAt10PerMm(picture);
        // The frame's 0.3 mm line lies across the box's edges: 1.5 pixels either side.
        const int top = 300 + 100 * (page - 1);
        EXPECT_NEAR(frame.left(), 199, 1) << page;
        EXPECT_NEAR(frame.top(), top - 1, 1) << page;
        EXPECT_NEAR(frame.right(), 701, 1) << page;
        EXPECT_NEAR(frame.bottom(), top + 201, 1) << page;
    }
    EXPECT_EQ(pdf::pdfPageCount(file), 3);
}

// A part drawn alone is that part of the whole: the screen draws only what its frame shows.
TEST_F(PdfPicture, APartIsDrawnAsTheSameRegionOfTheWhole)
{
    const toolkit::Picture picture = pdf::loadPictureFile(threePages());
    const QSize size(1050, 1485);
    const QRect part(80, 120, 300, 200);
    const QImage whole = picture.drawn()->render(size, QRect(QPoint(0, 0), size));
    const QImage alone = picture.drawn()->render(size, part);
    ASSERT_EQ(alone.size(), part.size());
    EXPECT_EQ(alone.convertToFormat(QImage::Format_RGB32), whole.copy(part).convertToFormat(QImage::Format_RGB32));
}

// Drawn as shapes onto a painter that moves and scales; one that turns what it draws gets none, and the
// printer then draws the page into pixels.
TEST_F(PdfPicture, IsDrawnAsShapesOnlyWhereThePainterMovesAndScales)
{
    const toolkit::Picture picture = pdf::loadPictureFile(threePages());
    QImage device(200, 300, QImage::Format_RGB32);
    device.fill(Qt::white);
    QPainter painter(&device);
    painter.translate(10.0, 5.0);
    painter.scale(0.5, 0.5);
    EXPECT_TRUE(picture.drawn()->paint(painter, QRectF(0.0, 0.0, 210.0, 297.0)));
    painter.rotate(1.0);
    EXPECT_FALSE(picture.drawn()->paint(painter, QRectF(0.0, 0.0, 210.0, 297.0)));
    painter.end();
    // The first drawing's frame, a thin grey line at this size: the box at 20 mm of 210 lies 10 + 0.5 x 20
    // pixels across.
    const QRect frame = printingtest::inkBounds(device.convertToFormat(QImage::Format_Grayscale8), 250);
    ASSERT_FALSE(frame.isNull());
    EXPECT_NEAR(frame.left(), 20, 1);
    EXPECT_NEAR(frame.top(), 20, 1);
}

// A PDF is known by its content: one named otherwise is still a PDF, and a JPEG is still a decoded picture.
TEST_F(PdfPicture, APdfIsKnownByItsContentWhateverItsName)
{
    const QString oddlyNamed = path(QStringLiteral("nyomtatvány.dat"));
    pdftest::writeFile(oddlyNamed, pdftest::boxesPdf(QSizeF(148.0, 210.0), {QRectF(10.0, 10.0, 20.0, 20.0)}));
    EXPECT_NE(pdf::loadPictureFile(oddlyNamed).drawn(), nullptr);

    const QString jpeg = path(QStringLiteral("szken.pdf.jpg"));
    QImage scan(40, 60, QImage::Format_RGB32);
    scan.fill(Qt::gray);
    ASSERT_TRUE(scan.save(jpeg, "JPG"));
    const toolkit::Picture decoded = pdf::loadPictureFile(jpeg);
    EXPECT_EQ(decoded.drawn(), nullptr);
    EXPECT_EQ(decoded.image().size(), QSize(40, 60));
}

enum class Broken { Missing, ZeroBytes, NotPdf, NotPdfWithPage, Damaged, Encrypted, PageBeyond, Folder };

struct BrokenCase {
    const char* name;
    Broken broken;
    const char* reason;
};

class BrokenPdf : public PdfPicture, public ::testing::WithParamInterface<BrokenCase> {};

// Each is refused with the same kind of message as a picture that cannot be read: the path, then the reason.
TEST_P(BrokenPdf, IsRefusedNamingTheFile)
{
    const BrokenCase& c = GetParam();
    QString stored = path(QStringLiteral("űrlap.pdf"));
    switch (c.broken) {
    case Broken::Missing: break;
    case Broken::ZeroBytes: pdftest::writeFile(stored, {}); break;
    case Broken::NotPdf: pdftest::writeFile(stored, "Ez egy szövegfájl, nem PDF."); break;
    case Broken::NotPdfWithPage:
        pdftest::writeFile(stored, "Ez egy szövegfájl, nem PDF.");
        stored += QStringLiteral("#2");
        break;
    case Broken::Damaged: pdftest::writeFile(stored, pdftest::damagedPdf()); break;
    case Broken::Encrypted:
        pdftest::writeFile(stored, pdftest::encryptedPdf(pdftest::boxesPdf(QSizeF(210.0, 297.0), {QRectF(1, 1, 5, 5)})));
        break;
    case Broken::PageBeyond: stored = pdf::joinPicturePath(threePages(), 4); break;
    case Broken::Folder: ASSERT_TRUE(QDir().mkdir(stored)); break;
    }
    try {
        pdf::loadPictureFile(stored);
        FAIL() << "loaded";
    } catch (const toolkit::Error& error) {
        const QString message = QString::fromStdString(error.what());
        EXPECT_TRUE(message.startsWith(QStringLiteral("A kép nem tölthető be: ") + stored + QLatin1Char('\n')))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenPdf,
    ::testing::Values(BrokenCase{"Missing", Broken::Missing, "nem található"},
                      BrokenCase{"ZeroBytes", Broken::ZeroBytes, "nem kép"},
                      BrokenCase{"NotPdf", Broken::NotPdf, "nem kép"},
                      BrokenCase{"NotPdfWithPage", Broken::NotPdfWithPage, "nem PDF"},
                      BrokenCase{"Damaged", Broken::Damaged, "sérült"},
                      BrokenCase{"Encrypted", Broken::Encrypted, "jelszóval védett"},
                      BrokenCase{"PageBeyond", Broken::PageBeyond, "3 oldala van, 4. oldala nincs"},
                      BrokenCase{"Folder", Broken::Folder, "mappa"}),
    testsupport::CaseName());

} // namespace
