// The print menu on the real window, with the program's printer printing onto a PDF sheet of the
// test's own (A4, margins 5 left, 8 top): where the menu stands, saving the page as PDF, the paper a
// printer is asked for, the preview against the PDF, its zoom and the faint scan, and the calibration
// sheet.
#include "tests/editor/PrintWindow.h"
#include "tests/support/CaseName.h"

#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"
#include "editor/PrinterChoice.h"
#include "tests/printing/PrintedCell.h"
#include "tests/support/FullDisk.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

namespace {

using printingtest::PdfSheet;
using editortest::SheetPrintWindowFixture;

constexpr double ToleranceMm = 0.1;
constexpr int ComparedDpi = 150;
const QMarginsF SheetMarginsMm(5.0, 8.0, 3.0, 6.0);

class PrintMenu : public SheetPrintWindowFixture {
protected:
    // Saves the page through "Mentés PDF-be..." under `name` typed without ".pdf"; returns the file.
    QString exportPdf(const QString& name = QStringLiteral("kimenet"))
    {
        dialogs_.answerSaveFile(folder_.filePath(name));
        Q_EMIT start().mnuPdf->Click();
        return folder_.filePath(name + QStringLiteral(".pdf"));
    }

    editor::PrintPreview& openPreview()
    {
        Q_EMIT start().mnuNyomtatasiKep->Click();
        EXPECT_NE(start().printing().printPreview(), nullptr);
        return *start().printing().printPreview();
    }

    // A JPEG of 8 pixels to the millimetre (as fine as a scan, so that smoothing blurs no edge by a
    // pixel at 150 dpi) for a 210 x 296 mm picture: white, with a black block at 150..190 mm across
    // and 20..60 mm down the picture.
    void loadScanWithBlock()
    {
        QImage scan(1680, 2368, QImage::Format_RGB32);
        scan.fill(Qt::white);
        QPainter(&scan).fillRect(1200, 160, 320, 320, Qt::black);
        const QString path = folder_.filePath(QStringLiteral("urlap.jpg"));
        ASSERT_TRUE(scan.save(path, "JPG", 95));
        dialogs_.answerOpenFile(path);
        QTest::mouseClick(start().cmdNyomtatvany.widget(), Qt::LeftButton);
        ASSERT_FALSE(start().Image1.Picture().isEmpty());
    }

    // Where the scan's block lies on the sheet, from its corner: the picture's corner is at -7, -4 mm
    // from the printable origin.
    QRectF scanBlockOnSheetMm() const
    {
        return {150.0 - 7.0 + SheetMarginsMm.left(), 20.0 - 4.0 + SheetMarginsMm.top(), 40.0, 40.0};
    }
};

QRect pixelsOf(const QRectF& mm, int dotsPerInch)
{
    const double scale = dotsPerInch / 25.4;
    return QRectF(mm.topLeft() * scale, mm.size() * scale).toAlignedRect();
}

TEST_F(PrintMenu, StandsBetweenExitAndAboutWithAnAccessKeyOfItsOwn)
{
    editor::Start& window = open();
    auto* main = qobject_cast<QMainWindow*>(window.window());
    ASSERT_NE(main, nullptr);
    QStringList bar;
    for (const QAction* action : main->menuBar()->actions()) {
        bar.append(action->text());
    }
    EXPECT_EQ(bar, (QStringList{QStringLiteral("&Kilépés"), QStringLiteral("Sz&erkesztés"), QStringLiteral("Né&zet"),
                                QStringLiteral("N&yomtatvány"), QStringLiteral("Nyomtatá&s"), QStringLiteral("Sú&gó"), QStringLiteral("Né&vjegy")}));
    QStringList items;
    for (const QAction* action : window.mnuNyomtatas->menu()->actions()) {
        if (!action->isSeparator()) {
            items.append(action->text().remove(u'&'));
        }
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("Nyomtatási kép..."), QStringLiteral("Nyomtató kiválasztása..."),
                                  QStringLiteral("Mentés PDF-be..."), QStringLiteral("Kitöltés táblázatból..."),
                                  QStringLiteral("Kalibráló lap"), QStringLiteral("Nyomtató kalibrálása...")}));
}

TEST_F(PrintMenu, SavesThePageAsPdfWithTheTextsAtTheirPlaces)
{
    editor::Start& window = openShown();
    typeField(5, QStringLiteral("Mezo"));
    place(5, 1815.0F, 3631.0F); // 50,0 and 100,0 mm
    retype(window.txtXkorrekcio, QStringLiteral("-2"));

    const QString pdf = exportPdf();

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_EQ(dialogs_.saveRequests().size(), 1U);
    EXPECT_TRUE(dialogs_.saveRequests()[0].filter.contains(QStringLiteral("*.pdf")));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_FALSE(printerSheet_.printed()) << "saving as PDF sends nothing to the printer";
    const printingtest::PdfTextPage page = printingtest::readPdfText(pdf);
    const std::vector<printingtest::PdfWord> words = printingtest::wordsWithText(page, QStringLiteral("Mezo"));
    ASSERT_EQ(words.size(), 1U);
    const QPointF cell = printingtest::cellTopLeftMm(words[0], pdf, *printerSheet_.target(), Face, 12.0);
    EXPECT_NEAR(cell.x(), 42.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 94.0, ToleranceMm);
}

TEST_F(PrintMenu, SavingAsPdfKeepsANameEndingInPdfAndCancelWritesNothing)
{
    openShown();
    typeField(5, QStringLiteral("Mezo"));
    dialogs_.answerSaveFile(folder_.filePath(QStringLiteral("lap.PDF")));
    Q_EMIT start().mnuPdf->Click();
    EXPECT_TRUE(QFileInfo::exists(folder_.filePath(QStringLiteral("lap.PDF"))));
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("lap.PDF.pdf"))));

    const QStringList before = folderEntries();
    dialogs_.answerSaveFile(std::nullopt);
    Q_EMIT start().mnuPdf->Click();
    EXPECT_EQ(folderEntries(), before);
    EXPECT_TRUE(dialogs_.messages().empty());
}

// On a disk that fills up the PDF writer leaves a short file without a word: the page and the calibration
// sheet are then not saved at all, and a message names the file.
TEST_F(PrintMenu, AFullDiskLeavesNoPdfAndAMessageNamingIt)
{
    editor::Start& window = openShown();
    typeField(5, QStringLiteral("Mezo"));
    for (toolkit::MenuCommand* command : {window.mnuPdf, window.mnuKalibraloPdf}) {
        SCOPED_TRACE(command->Caption().toStdString());
        const QStringList before = folderEntries();
        const std::size_t shown = dialogs_.messages().size();
        dialogs_.answerSaveFile(folder_.filePath(QStringLiteral("kimenet.pdf")));
        {
            const testsupport::FullDisk fullDisk(1024);
            Q_EMIT command->Click();
        }
        EXPECT_EQ(folderEntries(), before);
        ASSERT_EQ(dialogs_.messages().size(), shown + 1);
        const QString message = dialogs_.messages().back().prompt;
        EXPECT_TRUE(message.contains(QStringLiteral("„%1” PDF-fájl nem menthető").arg(folder_.filePath("kimenet.pdf"))))
            << message.toStdString();
    }
}

TEST_F(PrintMenu, ABadBoxStopsThePdfBeforeTheSaveDialog)
{
    editor::Start& window = openShown();
    typeField(5, QStringLiteral("Mezo"));
    retype(window.txtSzeles, QStringLiteral("210.5"));
    Q_EMIT window.mnuPdf->Click();
    EXPECT_TRUE(dialogs_.saveRequests().empty());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("210.5")));
}

enum class Paper { A4, A5, Custom210x99 };

struct PaperCase {
    const char* name;
    bool templatePaper;
    Paper paper;
    bool landscape;
    QSizeF pageMm;
};

void PrintTo(const PaperCase& c, std::ostream* out)
{
    *out << c.name;
}

class PaperAsked : public PrintMenu, public ::testing::WithParamInterface<PaperCase> {};

// By default the printer's own paper (the sheet's A4) whatever the template says; with "a nyomtatvány
// mérete" the template's paper in the window's orientation. The texts stay at their places.
TEST_P(PaperAsked, ThePdfPageBoxIsThePaperTheChoiceAsksFor)
{
    editor::rememberPrinterChoice({QString(), GetParam().templatePaper, QString()});
    editor::Start& window = openShown();
    typeField(5, QStringLiteral("Mezo"));
    place(5, 1815.0F, 1815.0F); // 50,0 and 50,0 mm
    switch (GetParam().paper) {
    case Paper::A4: break;
    case Paper::A5: QTest::mouseClick(window.opA5.widget(), Qt::LeftButton); break;
    case Paper::Custom210x99:
        QTest::mouseClick(window.opEgyedi.widget(), Qt::LeftButton);
        retype(window.txtSzeles, QStringLiteral("210"));
        retype(window.txtMagas, QStringLiteral("99"));
        QTest::mouseClick(window.cmdPapirMeret.widget(), Qt::LeftButton);
        break;
    }
    if (GetParam().landscape) {
        QTest::mouseClick(window.opOrientacio(0).widget(), Qt::LeftButton);
    }

    const QString pdf = exportPdf();

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    const printingtest::PdfTextPage page = printingtest::readPdfText(pdf);
    EXPECT_NEAR(printingtest::pointsToMm(page.widthPt), GetParam().pageMm.width(), 0.5);
    EXPECT_NEAR(printingtest::pointsToMm(page.heightPt), GetParam().pageMm.height(), 0.5);
    const std::vector<printingtest::PdfWord> words = printingtest::wordsWithText(page, QStringLiteral("Mezo"));
    ASSERT_EQ(words.size(), 1U);
    const toolkit::PageOrientation orientation = GetParam().landscape ? toolkit::vbPRORLandscape : toolkit::vbPRORPortrait;
    // The sheet as exported: the paper upright with the printer sheet's margins.
    const QSizeF pageMm = GetParam().pageMm;
    const QSizeF uprightMm = GetParam().landscape ? pageMm.transposed() : pageMm;
    const toolkit::PdfFileTarget exported(pdf, QPageSize(uprightMm, QPageSize::Millimeter), SheetMarginsMm);
    const QPointF cell = printingtest::cellTopLeftMm(words[0], pdf, exported, Face, 12.0, orientation);
    EXPECT_NEAR(cell.x(), 44.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 44.0, ToleranceMm);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PaperAsked,
    ::testing::Values(PaperCase{"PrintersOwnPaperForAnA5Template", false, Paper::A5, false, {210.0, 297.0}},
                      PaperCase{"A5Portrait", true, Paper::A5, false, {148.0, 210.0}},
                      PaperCase{"A5Landscape", true, Paper::A5, true, {210.0, 148.0}},
                      PaperCase{"A4Portrait", true, Paper::A4, false, {210.0, 297.0}},
                      PaperCase{"Custom210x99", true, Paper::Custom210x99, false, {210.0, 99.0}}),
    testsupport::CaseName());

// Preview against PDF: the same page drawn twice through the same layout, once onto the preview's
// image and once into the PDF that poppler renders, both at 150 dpi. Every text's ink box, and the
// scan's block when the scan prints, stand within one pixel of each other.
struct InkRegion {
    const char* what;
    QRectF sheetMm; // where to look, mm from the sheet's corner; holds that ink alone
};

class PreviewAgainstPdf : public PrintMenu, public ::testing::WithParamInterface<bool> {
protected:
    void typeTexts()
    {
        typeField(2, QStringLiteral("Elso szoveg"));
        place(2, 1815.0F, 1500.0F);   // 50,0 and 41,3 mm
        typeField(30, QStringLiteral("Masodik"));
        place(30, 4000.0F, 6000.0F);  // 110,2 and 165,2 mm
        typeField(23, QStringLiteral("Egy"));
        QTest::keyClick(start().Text1(23).widget(), Qt::Key_Return);
        editortest::typeText(start().Text1(23).widget(), QStringLiteral("Ketto"));
        place(23, 1815.0F, 8000.0F);  // 50,0 and 220,3 mm
    }
};

TEST_P(PreviewAgainstPdf, InkBoxesMatchWithinOnePixel)
{
    const bool withScan = GetParam();
    editor::Start& window = openShown();
    typeTexts();
    if (withScan) {
        loadScanWithBlock();
        QTest::mouseClick(window.chkLogo.widget(), Qt::LeftButton);
    }

    editor::PrintPreview& preview = openPreview();
    preview.view().setDotsPerInch(ComparedDpi);
    const QImage shown = preview.view().pageImage().convertToFormat(QImage::Format_Grayscale8);
    const QString pdf = exportPdf();
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    const printingtest::RenderedRegion rendered =
        printingtest::renderPdfRegion(pdf, QRectF(0.0, 0.0, 210.0, 297.0), ComparedDpi);
    ASSERT_LE(std::abs(shown.width() - rendered.grey.width()), 1);
    ASSERT_LE(std::abs(shown.height() - rendered.grey.height()), 1);

    std::vector<InkRegion> regions = {
        {"Elso szoveg", {46.0, 40.0, 60.0, 12.0}},
        {"Masodik", {106.0, 164.0, 40.0, 12.0}},
        {"Egy / Ketto", {46.0, 219.0, 40.0, 20.0}},
    };
    if (withScan) {
        regions.push_back({"the scan's block", scanBlockOnSheetMm().adjusted(-3.0, -3.0, 3.0, 3.0)});
    }
    for (const InkRegion& region : regions) {
        const QRect pixels = pixelsOf(region.sheetMm, ComparedDpi);
        const QRect inPreview = printingtest::inkBounds(shown.copy(pixels), 128);
        const QRect inPdf = printingtest::inkBounds(rendered.grey.copy(pixels), 128);
        ASSERT_FALSE(inPreview.isNull()) << region.what;
        ASSERT_FALSE(inPdf.isNull()) << region.what;
        EXPECT_LE(std::abs(inPreview.left() - inPdf.left()), 1) << region.what;
        EXPECT_LE(std::abs(inPreview.top() - inPdf.top()), 1) << region.what;
        EXPECT_LE(std::abs(inPreview.right() - inPdf.right()), 1) << region.what;
        EXPECT_LE(std::abs(inPreview.bottom() - inPdf.bottom()), 1) << region.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Scan, PreviewAgainstPdf, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "WithTheScan" : "TextsAlone"; });

TEST_F(PrintMenu, PreviewShowsThePrintersSheetAndZooms)
{
    openShown();
    typeField(5, QStringLiteral("Mezo"));
    editor::PrintPreview& preview = openPreview();
    toolkit::PageView& view = preview.view();

    // The sheet of the program's printer: A4 with its margins.
    EXPECT_EQ(view.sheet().fullRect(QPageLayout::Millimeter).size().toSize(), QSize(210, 297));
    EXPECT_NEAR(view.sheet().paintRect(QPageLayout::Millimeter).left(), 5.0, 0.01);
    EXPECT_NEAR(view.sheet().paintRect(QPageLayout::Millimeter).top(), 8.0, 0.01);

    // Fit: the whole page in the view, at most one step short of it.
    const int fitting = view.dotsPerInch();
    EXPECT_LE(view.pageImage().height(), view.maximumViewportSize().height());
    EXPECT_LE(view.pageImage().width(), view.maximumViewportSize().width());

    QTest::mouseClick(&preview.actualSizeButton(), Qt::LeftButton);
    EXPECT_EQ(view.dotsPerInch(), view.logicalDpiX());
    // The sheet at its real size: 210 mm at the screen's dots per inch, to the pixel.
    EXPECT_NEAR(view.pageImage().width(), 210.0 / 25.4 * view.logicalDpiX(), 1.0);

    const int before = view.dotsPerInch();
    const QPointF centre(view.viewport()->rect().center());
    QWheelEvent zoomIn(centre, view.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &zoomIn);
    EXPECT_EQ(view.dotsPerInch(), qRound(before * 1.25));
    QWheelEvent scroll(centre, view.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &scroll);
    EXPECT_EQ(view.dotsPerInch(), qRound(before * 1.25)) << "the wheel alone scrolls";

    QTest::mouseClick(&preview.fitButton(), Qt::LeftButton);
    EXPECT_EQ(view.dotsPerInch(), fitting);
}

TEST_F(PrintMenu, TheSwitchShowsTheScanFaintlyWhenItWillNotPrint)
{
    openShown();
    typeField(5, QStringLiteral("Mezo"));
    loadScanWithBlock();
    ASSERT_EQ(start().chkLogo.Value(), 0);
    editor::PrintPreview& preview = openPreview();
    preview.view().setDotsPerInch(ComparedDpi);
    const QPoint blockCentre = pixelsOf(scanBlockOnSheetMm(), ComparedDpi).center();
    const auto greyAtBlock = [&] { return qGray(preview.view().pageImage().pixel(blockCentre)); };

    EXPECT_EQ(greyAtBlock(), 255) << "the scan does not print, so the page shows none of it";
    preview.faintScanSwitch().setChecked(true);
    EXPECT_GT(greyAtBlock(), 140);
    EXPECT_LT(greyAtBlock(), 220);
    preview.faintScanSwitch().setChecked(false);
    EXPECT_EQ(greyAtBlock(), 255);
}

TEST_F(PrintMenu, PrintingFromThePreviewPrintsThePageOnThePrinter)
{
    openShown();
    typeField(5, QStringLiteral("Mezo"));
    place(5, 1815.0F, 3631.0F);
    editor::PrintPreview& preview = openPreview();
    QTest::mouseClick(&preview.printButton(), Qt::LeftButton);
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(printerSheet_.printed());
    const QPointF cell = printerSheet_.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0);
    EXPECT_NEAR(cell.x(), 44.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 94.0, ToleranceMm);
}

// The calibration sheet goes the ways the form does: previewed on the printer's sheet (without the
// scan switch), printed at once on the printer, or saved as PDF; always on the printer's own paper,
// upright, whatever the window's orientation.
TEST_F(PrintMenu, TheCalibrationSheetPreviewsAndPrintsOnThePrintersOwnPaper)
{
    editor::rememberPrinterChoice({QString(), true, QString()});
    editor::Start& window = openShown();
    QTest::mouseClick(window.opA5.widget(), Qt::LeftButton);
    QTest::mouseClick(window.opOrientacio(0).widget(), Qt::LeftButton);

    Q_EMIT window.mnuKalibraloKep->Click();
    ASSERT_NE(window.printing().printPreview(), nullptr);
    editor::PrintPreview& preview = *window.printing().printPreview();
    EXPECT_TRUE(preview.faintScanSwitch().isHidden());
    EXPECT_EQ(preview.view().sheet().fullRect(QPageLayout::Millimeter).size().toSize(), QSize(210, 297));
    preview.view().setDotsPerInch(ComparedDpi);
    const QImage shown = preview.view().pageImage().convertToFormat(QImage::Format_Grayscale8);
    // The 100/100 cross: ink at its centre on the sheet (printable corner at 5, 8 mm).
    const QRect cross = pixelsOf(QRectF(104.0, 107.0, 2.0, 2.0), ComparedDpi);
    EXPECT_FALSE(printingtest::inkBounds(shown.copy(cross), 128).isNull());

    QTest::mouseClick(&preview.printButton(), Qt::LeftButton);
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(printerSheet_.printed());
    const printingtest::PdfTextPage page = printingtest::readPdfText(printerSheet_.path());
    EXPECT_LT(page.widthPt, page.heightPt);
    EXPECT_NEAR(printingtest::pointsToMm(page.heightPt), 297.0, 0.5);
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("20/20")).size(), 1U);
}

enum class Job { PrintButton, SavedAsPdf, Preview };

struct JobCase {
    const char* name;
    Job job;
};

class AfterAJob : public PrintMenu, public ::testing::WithParamInterface<JobCase> {};

// A PNG does not pass into a PDF as its file: a job decodes it in full (the page gets every pixel), and once the
// job is done the picture holds again only its file's bytes and the copy shown, however the job went out.
TEST_P(AfterAJob, ThePictureLetsItsFullDecodeGo)
{
    editor::Start& window = openShown();
    // At 300 dpi, finer than the preview's pictures: the preview draws a copy of its own.
    QImage scan(2480, 3508, QImage::Format_RGB32);
    scan.fill(Qt::white);
    QPainter(&scan).fillRect(1600, 200, 400, 400, Qt::black);
    const QString path = folder_.filePath(QStringLiteral("urlap.png"));
    ASSERT_TRUE(scan.save(path, "PNG"));
    dialogs_.answerOpenFile(path);
    QTest::mouseClick(window.cmdNyomtatvany.widget(), Qt::LeftButton);
    QTest::mouseClick(window.chkLogo.widget(), Qt::LeftButton);
    const toolkit::Picture& picture = window.Image1.Picture();
    ASSERT_TRUE(picture.isEncoded());
    ASSERT_EQ(picture.source(), nullptr);
    const qint64 shownOnly = picture.heldBytes();
    ASSERT_LT(shownOnly, scan.sizeInBytes());

    QString pdf;
    switch (GetParam().job) {
    case Job::PrintButton:
        QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);
        pdf = printerSheet_.path();
        break;
    case Job::SavedAsPdf: pdf = exportPdf(); break;
    case Job::Preview: openPreview(); break;
    }

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(picture.heldBytes(), shownOnly);
    if (!pdf.isEmpty()) {
        const std::vector<printingtest::PdfImage> images = printingtest::listPdfImages(pdf);
        ASSERT_EQ(images.size(), 1U);
        EXPECT_EQ(QSize(images[0].width, images[0].height), scan.size());
    }
    // The next job decodes the picture again.
    EXPECT_EQ(picture.image().size(), scan.size());
}

INSTANTIATE_TEST_SUITE_P(Table, AfterAJob,
                         ::testing::Values(JobCase{"PrintButton", Job::PrintButton},
                                           JobCase{"SavedAsPdf", Job::SavedAsPdf},
                                           JobCase{"Preview", Job::Preview}),
                         testsupport::CaseName());

} // namespace
