// The real way out: a page printed on the default printer goes through CUPS to a queue, and the
// queue's PDF holds the texts at their places, with and without a profile for the queue, a PDF page
// under the texts arrives as its own lines and a scan as its JPEG's own bytes; a job given up reaches no
// queue, a refused one is told, and a paper source asked for reaches the queue as its option; a PDF file
// saved through the queue's profile holds what the queue is sent. The scheduler is the test's own
// (CupsScheduler.h).
#include "pdf/PictureFile.h"
#include "model/Error.h"
#include "printing/PdfExport.h"
#include "printing/PrinterProfilesFile.h"
#include "printing/ProfiledPdf.h"
#include "tests/pdf/PdfFixtures.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PlacedTexts.h"
#include "tests/printing/PrintedCell.h"
#include "tests/printing/SkewedProfile.h"
#include "tests/support/ConfigHome.h"
#include "tests/printing/PdfObjects.h"
#include "toolkit/events/Error.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/DefaultPrinter.h"
#include "toolkit/printer/PaperSources.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace printingtest;

constexpr double ToleranceMm = 0.1;

class CupsPrint : public WithCupsScheduler<::testing::Test> {
protected:
    // The folder the program's temporary files go to during the test, so that a test can see none is left.
    void SetUp() override
    {
        WithCupsScheduler<::testing::Test>::SetUp();
        previousTemp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp_.path()));
    }
    void TearDown() override { qputenv("TMPDIR", previousTemp_); }

    QStringList leftInTemp() const { return QDir(temp_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    // Prints `text` alone to the queue through a printer of its own, asking for `paperSource`.
    static void printAlone(const QString& text, const QString& paperSource = {})
    {
        toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>(QString(), paperSource));
        printer.Print(text);
        printer.EndDoc();
    }

private:
    QTemporaryDir temp_;
    QByteArray previousTemp_;
};

TEST_F(CupsPrint, TheQueueIsTheDefaultPrinterWithItsOwnMargins)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(info.printerName(), scheduler->queueName());
    const QPointF origin = printableOriginMm(toolkit::SystemPrinterTarget());
    EXPECT_NEAR(origin.x(), pointsToMm(CupsScheduler::QueueMarginLeftPt), ToleranceMm);
    EXPECT_NEAR(origin.y(), pointsToMm(CupsScheduler::QueueMarginTopPt), ToleranceMm);
}

TEST_F(CupsPrint, TextsLandAtTheirPlacesOnThePrintedPage)
{
    model::Form form = startForm();
    showField(form, 0, QStringLiteral("Elso"), 50.0, 100.0);
    showField(form, 30, QStringLiteral("Masodik"), 120.5, 200.0);
    form.xCorrection = model::Millimetres::of(1.0);
    form.yCorrection = model::Millimetres::of(-2.0);
    printForm(form, toolkit::printer());
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    expectTextsPlaced(scheduler->outputPath(), {{"Elso", 45.0, 92.0}, {"Masodik", 115.5, 192.0}}, ToleranceMm);
}

// Three texts spread over the sheet, one near its far corner, with corrections on both axes.
model::Form formWithCorrections()
{
    model::Form form = startForm();
    showField(form, 0, QStringLiteral("Elso"), 50.0, 100.0);
    showField(form, 30, QStringLiteral("Masodik"), 120.5, 200.0);
    showField(form, 12, QStringLiteral("Sarok"), 190.0, 280.0);
    form.xCorrection = model::Millimetres::of(1.0);
    form.yCorrection = model::Millimetres::of(-2.0);
    return form;
}

// The queue with a profile stored for it: its crosses tell that the printer puts the page 1.7 mm right of and
// 0.8 mm above its stated printable area, 0.4 % long and turned by 0.2 degrees. Each text the queue is sent,
// mapped as the printer maps it, lands at its readout plus corrections from the paper's corner; with the
// profile removed the page is printed as without one.
TEST_F(CupsPrint, AQueuesProfileLandsEachTextAtItsReadoutFromThePapersCorner)
{
    const testsupport::ConfigHome config;
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = printingtest::storeSkewedProfile(scheduler->queueName(), margin);

    const model::Form form = formWithCorrections();
    toolkit::Printer& printer = toolkit::printer();
    ASSERT_EQ(printer.QueueName(), scheduler->queueName());
    {
        const printing::DrawnThroughProfile through(printer,
                                                    printing::profileInForce(printing::PrinterProfilesFile(), printer.QueueName()));
        printForm(form, printer);
    }
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    const PdfTextPage page = readPdfText(scheduler->outputPath());
    const toolkit::SystemPrinterTarget target;
    const struct {
        const char* text;
        QPointF landsMm;
    } expected[] = {{"Elso", {51.0, 98.0}}, {"Masodik", {121.5, 198.0}}, {"Sarok", {191.0, 278.0}}};
    for (const auto& e : expected) {
        const std::vector<PdfWord> words = wordsWithText(page, QString::fromUtf8(e.text));
        ASSERT_EQ(words.size(), 1U) << e.text;
        const QPointF sent = cellTopLeftMm(words[0], scheduler->outputPath(), target, QStringLiteral("Times New Roman"), 12.0);
        const QPointF landed = printerMap.map(sent);
        EXPECT_NEAR(landed.x(), e.landsMm.x(), ToleranceMm) << e.text;
        EXPECT_NEAR(landed.y(), e.landsMm.y(), ToleranceMm) << e.text;
    }

    printing::PrinterProfilesFile without;
    without.removeProfile(scheduler->queueName());
    without.write();
    QFile::remove(scheduler->outputPath());
    {
        const printing::DrawnThroughProfile through(printer,
                                                    printing::profileInForce(printing::PrinterProfilesFile(), printer.QueueName()));
        printForm(form, printer);
    }
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    expectTextsPlaced(scheduler->outputPath(), {{"Elso", 45.0, 92.0}, {"Masodik", 115.5, 192.0}, {"Sarok", 185.0, 272.0}},
                      ToleranceMm);
}

// A PDF page under the texts reaches the queue as the page's own lines, where the page has them.
TEST_F(CupsPrint, APdfPageUnderTheTextsGoesAsItsOwnLines)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("nyomtatvány.pdf"));
    const QRectF boxMm(30.0, 40.0, 60.0, 15.0);
    pdftest::writeFile(source, pdftest::boxesPdf(QSizeF(210.0, 296.0), {boxMm}));
    model::Form form = startForm();
    showField(form, 0, QStringLiteral("Elso"), 50.0, 100.0);
    printForm(form, toolkit::printer(), {pdf::loadPictureFile(source), {}, {}});
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    EXPECT_TRUE(listPdfImages(scheduler->outputPath()).empty());
    // The picture's corner lies 7 and 4 mm before the printable area's.
    const QPointF corner = printableOriginMm(toolkit::SystemPrinterTarget()) - QPointF(7.0, 4.0);
    const QRectF wanted = findInkRectangleMm(source, boxMm).translated(corner);
    const QRectF printed = findInkRectangleMm(scheduler->outputPath(), wanted);
    ASSERT_FALSE(printed.isNull());
    EXPECT_NEAR(printed.left(), wanted.left(), 0.2);
    EXPECT_NEAR(printed.top(), wanted.top(), 0.2);
    EXPECT_NEAR(printed.right(), wanted.right(), 0.2);
    EXPECT_NEAR(printed.bottom(), wanted.bottom(), 0.2);
}

// A grey scan under the texts reaches the queue as its JPEG's own bytes, grey as it is, and the texts land where
// they land without it; nothing is left behind in the temporary folder.
TEST_F(CupsPrint, AScanReachesTheQueueAsItsJpegsOwnBytes)
{
    QTemporaryDir folder;
    const QString scan = folder.filePath(QStringLiteral("urlap.jpg"));
    QImage grey(QSize(413, 583), QImage::Format_Grayscale8);
    grey.fill(Qt::black);
    QPainter(&grey).fillRect(QRect(100, 100, 200, 300), Qt::white);
    ASSERT_TRUE(QImageWriter(scan, "JPG").write(grey));
    QFile::remove(scheduler->outputPath());
    printForm(formWithCorrections(), toolkit::printer(), {toolkit::LoadPicture(scan), {}, {}});
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    const std::vector<EmbeddedXObject> images =
        ofSubtype(embeddedXObjects(scheduler->outputPath()), QStringLiteral("/Image"));
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].filter, QStringLiteral("/DCTDecode"));
    EXPECT_EQ(images[0].colourSpace, QStringLiteral("/DeviceGray"));
    QFile jpeg(scan);
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(images[0].data == jpeg.readAll()) << "the JPEG was encoded again";
    expectTextsPlaced(scheduler->outputPath(), {{"Elso", 45.0, 92.0}, {"Masodik", 115.5, 192.0}, {"Sarok", 185.0, 272.0}},
                      ToleranceMm);
    EXPECT_EQ(leftInTemp(), QStringList{QFileInfo(folder.path()).fileName()}) << "only the scan's folder stays";
}

// A job given up half way, and one left open when its printer goes away, send nothing: the queue writes only the
// job that follows them, and their files are gone.
TEST_F(CupsPrint, AJobGivenUpReachesNoQueue)
{
    const int before = scheduler->jobsWrittenOf(scheduler->queueName());
    {
        toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>());
        printer.Print(QStringLiteral("Feladva"));
        printer.NewPage();
        printer.Print(QStringLiteral("Feladva"));
        printer.AbortDoc();
        EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(u' ').toStdString();
        printer.EndDoc();
        printer.Print(QStringLiteral("Otthagyva"));
    }
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(u' ').toStdString();
    QFile::remove(scheduler->outputPath());
    printAlone(QStringLiteral("Kiment"));
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    EXPECT_EQ(scheduler->jobsWrittenOf(scheduler->queueName()) - before, 1);
    EXPECT_EQ(pdfPageCount(scheduler->outputPath()), 1);
    const PdfTextPage page = readPdfText(scheduler->outputPath());
    EXPECT_EQ(wordsWithText(page, QStringLiteral("Kiment")).size(), 1U);
    EXPECT_TRUE(wordsWithText(page, QStringLiteral("Feladva")).empty());
    EXPECT_TRUE(wordsWithText(page, QStringLiteral("Otthagyva")).empty());
}

// A queue that refuses the job: EndDoc says so with the print service's reason, and leaves no file behind.
TEST_F(CupsPrint, AJobTheQueueRefusesIsToldAndRemoved)
{
    ASSERT_EQ(scheduler->setAcceptingJobs(scheduler->queueName(), false), QString());
    try {
        printAlone(QStringLiteral("Elutasitva"));
        ADD_FAILURE() << "a refused job was taken for sent";
    } catch (const toolkit::Error& error) {
        const QString message = QString::fromStdString(error.what());
        EXPECT_TRUE(message.startsWith(QStringLiteral("A(z) „%1” nyomtató nem fogadta el a nyomtatást: ")
                                           .arg(scheduler->queueName())))
            << error.what();
        EXPECT_GT(message.size(), QStringLiteral("A(z) „%1” nyomtató nem fogadta el a nyomtatást: .")
                                      .arg(scheduler->queueName())
                                      .size())
            << "no reason given";
    }
    ASSERT_EQ(scheduler->setAcceptingJobs(scheduler->queueName(), true), QString());
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(u' ').toStdString();
}

// The queue's paper sources are listed with Hungarian names, and the one asked for reaches the queue as the
// PPD's InputSlot; without one the queue keeps its own. The job's other options are those Qt would send.
TEST_F(CupsPrint, ThePaperSourceAskedForReachesTheQueue)
{
    const std::vector<toolkit::PaperSource> sources = toolkit::paperSources(scheduler->queueName());
    ASSERT_EQ(sources.size(), 3U);
    const struct {
        const char* keyword;
        const char* description;
        const char* inputSlot;
    } cases[] = {{"auto", "automatikus", "Auto"}, {"tray-1", "1. tálca", "Tray1"}, {"manual", "kézi adagoló", "Manual"}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        EXPECT_EQ(sources[k].keyword, QString::fromUtf8(c.keyword));
        EXPECT_EQ(sources[k].description, QString::fromUtf8(c.description));
        QFile::remove(scheduler->outputPath());
        printAlone(QStringLiteral("Forras"), QString::fromUtf8(c.keyword));
        ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
        const QStringList options = scheduler->jobOptionsOf(scheduler->queueName()).split(u' ');
        EXPECT_TRUE(options.contains(QStringLiteral("InputSlot=") + QString::fromUtf8(c.inputSlot)))
            << c.keyword << ": " << options.join(u' ').toStdString();
    }
    QFile::remove(scheduler->outputPath());
    printAlone(QStringLiteral("Forras"));
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    const QStringList options = scheduler->jobOptionsOf(scheduler->queueName()).split(u' ');
    EXPECT_TRUE(options.filter(QStringLiteral("InputSlot=")).isEmpty()) << options.join(u' ').toStdString();
    EXPECT_TRUE(options.contains(QStringLiteral("media=A4"))) << options.join(u' ').toStdString();
    EXPECT_TRUE(options.contains(QStringLiteral("sides=one-sided"))) << options.join(u' ').toStdString();

    // A lying page is drawn lying; the queue is told, as Qt tells it, not to turn it again.
    QFile::remove(scheduler->outputPath());
    {
        toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>());
        printer.setOrientation(toolkit::vbPRORLandscape);
        printer.Print(QStringLiteral("Fekvo"));
        printer.EndDoc();
    }
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    const QStringList lying = scheduler->jobOptionsOf(scheduler->queueName()).split(u' ');
    EXPECT_TRUE(lying.contains(QStringLiteral("nolandscape"))) << lying.join(u' ').toStdString();
    EXPECT_TRUE(lying.contains(QStringLiteral("media=A4"))) << lying.join(u' ').toStdString();
    const PdfTextPage page = readPdfText(scheduler->outputPath());
    EXPECT_GT(page.widthPt, page.heightPt);
}

// A PDF saved through the queue's profile is laid out as the queue's print: on the queue's sheet, each text
// where the printed page has it, so that, mapped as the printer maps it, it lands at its readout plus
// corrections from the paper's corner.
TEST_F(CupsPrint, APdfThroughAQueuesProfileHoldsWhatTheQueueIsSent)
{
    const testsupport::ConfigHome config;
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = printingtest::storeSkewedProfile(scheduler->queueName(), margin);
    const model::Form form = formWithCorrections();

    const printing::PrinterProfilesFile file;
    QFile::remove(scheduler->outputPath());
    {
        toolkit::Printer& printer = toolkit::printer();
        const printing::DrawnThroughProfile through(printer, printing::profileInForce(file, printer.QueueName()));
        printForm(form, printer);
    }
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    const printing::ProfiledPdf profiled =
        printing::profiledPdf(file, scheduler->queueName(), std::nullopt, toolkit::vbPRORPortrait);
    EXPECT_EQ(profiled.profile.name, scheduler->queueName());
    EXPECT_NEAR(profiled.sheet.paintRect(QPageLayout::Millimeter).left(), margin.x(), ToleranceMm);
    EXPECT_NEAR(profiled.sheet.paintRect(QPageLayout::Millimeter).top(), margin.y(), ToleranceMm);
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("profillal.pdf"));
    printing::exportPdf(saved, profiled.sheet, [&](toolkit::Printer& pdf) {
        const printing::DrawnThroughProfile through(pdf, profiled.profile);
        printForm(form, pdf);
    });

    const PdfTextPage printedPage = readPdfText(scheduler->outputPath());
    const PdfTextPage savedPage = readPdfText(saved);
    EXPECT_NEAR(savedPage.widthPt, printedPage.widthPt, 0.5);
    EXPECT_NEAR(savedPage.heightPt, printedPage.heightPt, 0.5);
    const toolkit::PdfFileTarget savedSheet(saved, profiled.sheet);
    const struct {
        const char* text;
        QPointF landsMm;
    } expected[] = {{"Elso", {51.0, 98.0}}, {"Masodik", {121.5, 198.0}}, {"Sarok", {191.0, 278.0}}};
    for (const auto& e : expected) {
        const std::vector<PdfWord> printed = wordsWithText(printedPage, QString::fromUtf8(e.text));
        const std::vector<PdfWord> inPdf = wordsWithText(savedPage, QString::fromUtf8(e.text));
        ASSERT_EQ(printed.size(), 1U) << e.text;
        ASSERT_EQ(inPdf.size(), 1U) << e.text;
        EXPECT_NEAR(pointsToMm(inPdf[0].boxPt.left()), pointsToMm(printed[0].boxPt.left()), ToleranceMm) << e.text;
        EXPECT_NEAR(pointsToMm(inPdf[0].boxPt.top()), pointsToMm(printed[0].boxPt.top()), ToleranceMm) << e.text;
        const QPointF landed =
            printerMap.map(cellTopLeftMm(inPdf[0], saved, savedSheet, QStringLiteral("Times New Roman"), 12.0));
        EXPECT_NEAR(landed.x(), e.landsMm.x(), ToleranceMm) << e.text;
        EXPECT_NEAR(landed.y(), e.landsMm.y(), ToleranceMm) << e.text;
    }
}

// A PDF through a printer's profile needs the profile, usable, an upright page as the profile was measured on or
// a queue that tells how it turns a lying one, and the printer, whose sheet it is laid out on.
TEST_F(CupsPrint, APdfThroughAProfileIsRefusedWithoutTheProfileOrThePrinter)
{
    const testsupport::ConfigHome config;
    printingtest::storeSkewedProfile(QStringLiteral("Elment"), QPointF(6.0, 5.6));
    const printing::PrinterProfilesFile file;
    try {
        printing::profiledPdf(file, scheduler->queueName(), std::nullopt, toolkit::vbPRORPortrait);
        FAIL() << "a PDF through no profile";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("„%1” nyomtatónak nincs profilja").arg(scheduler->queueName())))
            << error.message().toStdString();
    }
    // A queue without a PPD does not tell which way it turns a lying page onto the paper.
    const QString raw = QStringLiteral("Nyers");
    ASSERT_EQ(scheduler->addTurningQueue(raw, CupsScheduler::LyingTurn::NoPpd), QString());
    printingtest::storeSkewedProfile(raw, QPointF(6.0, 5.6));
    try {
        printing::profiledPdf(printing::PrinterProfilesFile(), raw, std::nullopt, toolkit::vbPRORLandscape);
        FAIL() << "a lying page through a profile measured upright, on a queue that tells no turn";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("fekvő lapra nem használható"))) << error.message().toStdString();
    }
    try {
        printing::profiledPdf(file, QStringLiteral("Elment"), std::nullopt, toolkit::vbPRORPortrait);
        FAIL() << "a PDF on the sheet of a printer that is not installed";
    } catch (const toolkit::Error& error) {
        const QString message = QString::fromStdString(error.what());
        EXPECT_TRUE(message.contains(QStringLiteral("„Elment” nyomtató nincs telepítve"))) << error.what();
        EXPECT_TRUE(message.contains(QStringLiteral("nyomtatható területe"))) << error.what();
    }
}

} // namespace
