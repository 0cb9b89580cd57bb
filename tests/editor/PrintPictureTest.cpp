// The picture box on the real window: a scan loaded through the file dialog prints beneath the
// texts when chkLogo is ticked, stretched into the paper size and moved by the picture corrections.
#include "tests/editor/PrintWindow.h"
#include "tests/support/CaseName.h"

#include <QImage>
#include <QTest>

namespace {

using printingtest::PdfSheet;
using editortest::PrintWindowFixture;

constexpr double ToleranceMm = 0.1;
const QSize ScanPixels(300, 420);

class PrintPicture : public PrintWindowFixture {
protected:
    // Loads an all-black JPEG of ScanPixels through the file-open dialog.
    void browseBlackScan()
    {
        QImage scan(ScanPixels, QImage::Format_RGB32);
        scan.fill(Qt::black);
        const QString path = folder_.filePath(QStringLiteral("urlap.jpg"));
        ASSERT_TRUE(scan.save(path, "JPG"));
        dialogs_.answerOpenFile(path);
        QTest::mouseClick(start().cmdNyomtatvany.widget(), Qt::LeftButton);
        ASSERT_EQ(start().Image1.Picture().image().size(), ScanPixels);
    }

    void tickLogo()
    {
        QTest::mouseClick(start().chkLogo.widget(), Qt::LeftButton);
        ASSERT_EQ(start().chkLogo.Value(), 1);
    }

    void typeFieldAt50And100(const QString& text)
    {
        typeField(5, text);
        place(5, 1815.0F, 3631.0F);
    }
};

enum class Paper { A4, A5, Custom };

struct RectangleCase {
    const char* name;
    const char* xKepKorrekcio;
    const char* yKepKorrekcio;
    Paper paper;
    QRectF rectangleMm; // from the printable origin
};

void PrintTo(const RectangleCase& c, std::ostream* out)
{
    *out << c.name;
}

class PictureRectangle : public PrintPicture, public ::testing::WithParamInterface<RectangleCase> {};

// The picture alone is something to print: it covers its rectangle, drawn from the file's pixels.
TEST_P(PictureRectangle, FollowsThePaperSizeAndThePictureCorrections)
{
    editor::Start& window = openShown();
    browseBlackScan();
    tickLogo();
    retype(window.txtXKepKorrekcio, QString::fromUtf8(GetParam().xKepKorrekcio));
    retype(window.txtYKepKorrekcio, QString::fromUtf8(GetParam().yKepKorrekcio));
    switch (GetParam().paper) {
    case Paper::A4: break;
    case Paper::A5: QTest::mouseClick(window.opA5.widget(), Qt::LeftButton); break;
    case Paper::Custom:
        QTest::mouseClick(window.opEgyedi.widget(), Qt::LeftButton);
        retype(window.txtSzeles, QStringLiteral("150"));
        retype(window.txtMagas, QStringLiteral("200,5"));
        QTest::mouseClick(window.cmdPapirMeret.widget(), Qt::LeftButton);
        break;
    }

    // A3 with wide margins keeps every rectangle on the sheet.
    PdfSheet sheet(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    pressPrintOn(sheet);

    EXPECT_TRUE(dialogs_.messages().empty());
    const std::vector<printingtest::PdfImage> images = printingtest::listPdfImages(sheet.path());
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(QSize(images[0].width, images[0].height), ScanPixels);
    const QPointF origin = sheet.printableOriginMm();
    const QRectF expected = GetParam().rectangleMm;
    const QRectF found = printingtest::findInkRectangleMm(sheet.path(), expected.translated(origin));
    ASSERT_FALSE(found.isNull());
    EXPECT_NEAR(found.left() - origin.x(), expected.left(), ToleranceMm);
    EXPECT_NEAR(found.top() - origin.y(), expected.top(), ToleranceMm);
    EXPECT_NEAR(found.width(), expected.width(), ToleranceMm);
    EXPECT_NEAR(found.height(), expected.height(), ToleranceMm);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureRectangle,
    ::testing::Values(RectangleCase{"StartValues", "0", "0", Paper::A4, QRectF(-7.0, -4.0, 210.0, 296.0)},
                      RectangleCase{"A5", "0", "0", Paper::A5, QRectF(-7.0, -4.0, 210.0, 148.0)},
                      // The picture's corrections are locale numbers: "3,7" moves it 3.7 mm.
                      RectangleCase{"CustomSizeAndCorrections", "2", "3,7", Paper::Custom,
                                    QRectF(-5.0, -0.3, 150.0, 200.5)}),
    testsupport::CaseName());

// Ticked before any picture is loaded: the texts print alone, without a message.
TEST_F(PrintPicture, TickedWithoutAPictureTheTextsPrintAlone)
{
    openShown();
    tickLogo();
    typeFieldAt50And100(QStringLiteral("Egyedul"));

    PdfSheet sheet;
    pressPrintOn(sheet);

    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_TRUE(printingtest::listPdfImages(sheet.path()).empty());
    const QPointF cell = sheet.onlyWordCellMm(QStringLiteral("Egyedul"), Face, 12.0);
    EXPECT_NEAR(cell.x(), 44.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 94.0, ToleranceMm);
}

// A loaded picture stays off the sheet while chkLogo is not ticked: the paper form is in the printer.
TEST_F(PrintPicture, ALoadedPictureIsNotPrintedUnticked)
{
    editor::Start& window = openShown();
    browseBlackScan();
    ASSERT_EQ(window.chkLogo.Value(), 0);
    typeFieldAt50And100(QStringLiteral("Szoveg"));

    PdfSheet sheet;
    pressPrintOn(sheet);

    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_TRUE(printingtest::listPdfImages(sheet.path()).empty());
    EXPECT_EQ(printingtest::wordsWithText(printingtest::readPdfText(sheet.path()), QStringLiteral("Szoveg")).size(),
              1U);
}

} // namespace
