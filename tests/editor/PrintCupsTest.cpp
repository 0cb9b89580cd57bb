// The real way out from the window: texts typed into the real window and its print button pressed
// go through CUPS to the default queue of a scheduler of the test's own (CupsScheduler.h), and the
// queue's PDF holds them at their places, or, with a profile kept for the queue, where the printer lands
// them at their readouts plus corrections from the paper's corner, a lying page's from the lying paper's.
// Saved as PDF, the page goes through the queue's profile when the user chooses it.
#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"
#include "editor/TableFillDialog.h"
#include "tests/editor/StartFixture.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PlacedTexts.h"
#include "tests/printing/PrintedCell.h"
#include "tests/printing/SkewedProfile.h"
#include "tests/printing/TurnedPage.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QFile>
#include <QTest>

namespace {

using namespace printingtest;

constexpr double ToleranceMm = 0.1;

class PrintThroughCups : public WithCupsScheduler<editortest::StartFixture> {
protected:
    static void retype(toolkit::TextBox& box, const QString& text)
    {
        QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box.widget(), text);
    }

    // The window with "Elso" in field 11 and "Masodik" in field 35, corrected 20 mm right and 2 mm up.
    editor::Start& openWithTwoTexts()
    {
        editor::Start& window = open();
        QTest::keyClicks(window.Text1(10).widget(), QStringLiteral("Elso"));
        QTest::keyClicks(window.Text1(34).widget(), QStringLiteral("Masodik"));
        retype(window.txtXkorrekcio, QStringLiteral("20"));
        retype(window.txtYkorrekcio, QStringLiteral("-2"));
        return window;
    }
};

TEST_F(PrintThroughCups, TypedTextsLandAtTheirPlacesOnThePrintedPage)
{
    editor::Start& window = openWithTwoTexts();
    // The readouts as start-up leaves them: the labels' places.
    ASSERT_EQ(window.lbBal(10).Caption(), QStringLiteral("4,8"));
    ASSERT_EQ(window.lbTop(10).Caption(), QStringLiteral("53,0"));
    ASSERT_EQ(window.lbBal(34).Caption(), QStringLiteral("55,1"));
    ASSERT_EQ(window.lbTop(34).Caption(), QStringLiteral("57,8"));

    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    expectTextsPlaced(scheduler->outputPath(), {{"Elso", 18.8, 45.0}, {"Masodik", 69.1, 49.8}}, ToleranceMm);
}

// The queue's profile: the printer puts the page 1.7 mm right of and 0.8 mm above its stated printable area,
// 0.4 % long and turned by 0.2 degrees, as the crosses kept for it say.
TEST_F(PrintThroughCups, WithTheQueuesProfileTextsLandAtTheirReadoutsFromThePapersCorner)
{
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = printingtest::storeSkewedProfile(scheduler->queueName(), margin);

    editor::Start& window = openWithTwoTexts();
    QFile::remove(scheduler->outputPath());
    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    const PdfTextPage page = readPdfText(scheduler->outputPath());
    const struct {
        const char* text;
        QPointF landsMm; // the readouts (4,8 / 53,0 and 55,1 / 57,8) plus the corrections
    } expected[] = {{"Elso", {24.8, 51.0}}, {"Masodik", {75.1, 55.8}}};
    for (const auto& e : expected) {
        const std::vector<PdfWord> words = wordsWithText(page, QString::fromUtf8(e.text));
        ASSERT_EQ(words.size(), 1U) << e.text;
        const QPointF sent = cellTopLeftMm(words[0], scheduler->outputPath(), toolkit::SystemPrinterTarget(),
                                           QStringLiteral("Times New Roman"), 12.0);
        const QPointF landed = printerMap.map(sent);
        EXPECT_NEAR(landed.x(), e.landsMm.x(), ToleranceMm) << e.text;
        EXPECT_NEAR(landed.y(), e.landsMm.y(), ToleranceMm) << e.text;
    }
}

// A lying page through the queue's profile: the queue's PPD turns a lying page anticlockwise onto the paper
// (the test's queue passes the page on unturned, so the test turns it), and each text, mapped as the printer
// maps it, lands at its readout plus corrections from the lying paper's corner. The window says the profile
// serves lying pages too.
TEST_F(PrintThroughCups, ALyingPageGoesThroughTheQueuesProfileAsTheQueueTurnsIt)
{
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = printingtest::storeSkewedProfile(scheduler->queueName(), margin);

    editor::Start& window = openWithTwoTexts();
    QTest::mouseClick(window.opOrientacio(0).widget(), Qt::LeftButton);
    ASSERT_TRUE(window.form().landscape());
    QFile::remove(scheduler->outputPath());
    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    EXPECT_TRUE(window.StatusText().endsWith(QStringLiteral("a nyomtató profiljával."))) << window.StatusText().toStdString();
    const QString note = window.txtXkorrekcio.ToolTipText();
    EXPECT_TRUE(note.contains(QStringLiteral("fekvő lapon a fekvő papír széleitől"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("profil nélkül"))) << note.toStdString();

    const PdfTextPage page = readPdfText(scheduler->outputPath());
    ASSERT_GT(page.widthPt, page.heightPt);
    const QSizeF lyingPaperMm(pointsToMm(page.widthPt), pointsToMm(page.heightPt));
    const toolkit::SystemPrinterTarget target;
    const QPointF lyingCorner = printableOriginMm(target, toolkit::vbPRORLandscape);
    const struct {
        const char* text;
        QPointF landsMm; // the readouts (4,8 / 53,0 and 55,1 / 57,8) plus the corrections, on the lying paper
    } expected[] = {{"Elso", {24.8, 51.0}}, {"Masodik", {75.1, 55.8}}};
    for (const auto& e : expected) {
        const std::vector<PdfWord> words = wordsWithText(page, QString::fromUtf8(e.text));
        ASSERT_EQ(words.size(), 1U) << e.text;
        const QPointF sent = cellTopLeftMm(words[0], scheduler->outputPath(), target, QStringLiteral("Times New Roman"),
                                           12.0, toolkit::vbPRORLandscape);
        const QPointF onUprightPaper =
            turnedUpright(sent + lyingCorner, lyingPaperMm, toolkit::LandscapeTurn::Plus90);
        const QPointF landed = printerMap.map(onUprightPaper - margin);
        const QPointF wanted = turnedUpright(e.landsMm, lyingPaperMm, toolkit::LandscapeTurn::Plus90);
        EXPECT_NEAR(landed.x(), wanted.x(), ToleranceMm) << e.text;
        EXPECT_NEAR(landed.y(), wanted.y(), ToleranceMm) << e.text;
    }

    Q_EMIT window.mnuNyomtatasiKep->Click();
    EXPECT_TRUE(window.printing().printPreview()->windowTitle().endsWith(
        QStringLiteral("„%1” nyomtató profiljával").arg(scheduler->queueName())))
        << window.printing().printPreview()->windowTitle().toStdString();
}

// "Mentés PDF-be..." offers the profiles of the installed printers, "nincs" first and chosen: with it the
// page is saved as without a profile; with the queue's profile it is laid out as the queue's print, so
// that the printer would land each text at its readout plus corrections from the paper's corner.
TEST_F(PrintThroughCups, SavingAsPdfOffersTheProfilesOfInstalledPrinters)
{
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = printingtest::storeSkewedProfile(scheduler->queueName(), margin);
    printingtest::storeSkewedProfile(QStringLiteral("Elment"), margin);

    editor::Start& window = openWithTwoTexts();
    const auto save = [&](int choice, const QString& name) {
        dialogs_.answerChoice(toolkit::ChoiceAnswer{choice, false});
        dialogs_.answerSaveFile(folder_.filePath(name));
        Q_EMIT window.mnuPdf->Click();
        return folder_.filePath(name + QStringLiteral(".pdf"));
    };

    const QString without = save(0, QStringLiteral("nincs"));
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_EQ(dialogs_.choiceRequests().size(), 1U);
    const toolkit::ChoiceRequest& asked = dialogs_.choiceRequests()[0];
    EXPECT_EQ(asked.prompt, QStringLiteral("Nyomtató profilja:"));
    EXPECT_EQ(asked.items, (QStringList{QStringLiteral("nincs"), scheduler->queueName()}));
    EXPECT_EQ(asked.current, 0);
    expectTextsPlaced(without, {{"Elso", 18.8, 45.0}, {"Masodik", 69.1, 49.8}}, ToleranceMm);

    const QString through = save(1, QStringLiteral("profillal"));
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    const PdfTextPage page = readPdfText(through);
    const struct {
        const char* text;
        QPointF landsMm;
    } expected[] = {{"Elso", {24.8, 51.0}}, {"Masodik", {75.1, 55.8}}};
    for (const auto& e : expected) {
        const std::vector<PdfWord> words = wordsWithText(page, QString::fromUtf8(e.text));
        ASSERT_EQ(words.size(), 1U) << e.text;
        const QPointF sent = cellTopLeftMm(words[0], through, toolkit::SystemPrinterTarget(),
                                           QStringLiteral("Times New Roman"), 12.0);
        const QPointF landed = printerMap.map(sent);
        EXPECT_NEAR(landed.x(), e.landsMm.x(), ToleranceMm) << e.text;
        EXPECT_NEAR(landed.y(), e.landsMm.y(), ToleranceMm) << e.text;
    }

    // Cancelling the choice saves nothing.
    const QStringList before = folderEntries();
    dialogs_.answerChoice(std::nullopt);
    Q_EMIT window.mnuPdf->Click();
    EXPECT_EQ(folderEntries(), before);
    EXPECT_EQ(dialogs_.choiceRequests().size(), 3U);
    EXPECT_EQ(dialogs_.saveRequests().size(), 2U) << "the file was asked for after a cancelled choice";

    // A lying page is offered the queue's profile too: the queue tells which way it turns a lying page.
    window.opOrientacio(0).setValue(true);
    ASSERT_TRUE(window.form().landscape());
    const QString lying = save(1, QStringLiteral("fekvo"));
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_EQ(dialogs_.choiceRequests().size(), 4U) << "no profile was offered for a lying page";
    EXPECT_EQ(dialogs_.choiceRequests().back().items, (QStringList{QStringLiteral("nincs"), scheduler->queueName()}));
    ASSERT_TRUE(QFile::exists(lying));
    EXPECT_EQ(pdfPageCount(lying), 1);
    const PdfTextPage lyingPage = readPdfText(lying);
    EXPECT_GT(lyingPage.widthPt, lyingPage.heightPt);
}

// A table's rows saved as PDF through the queue's profile: every page laid out as the queue's print.
TEST_F(PrintThroughCups, ATablesPdfGoesThroughTheChosenProfile)
{
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = printingtest::storeSkewedProfile(scheduler->queueName(), margin);
    editor::Start& window = open();
    window.lbMezonev(10).setCaption(QStringLiteral("Név:"));
    window.lbMezonev(34).setCaption(QStringLiteral("Összeg:"));
    retype(window.txtXkorrekcio, QStringLiteral("20"));
    retype(window.txtYkorrekcio, QStringLiteral("-2"));
    const QString data = folder_.filePath(QStringLiteral("tagok.csv"));
    QFile table(data);
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("N\xc3\xa9v;\xc3\x96sszeg\nKiss;100\nNagy;200\n");
    table.close();
    dialogs_.answerOpenFile(data);
    Q_EMIT window.mnuKitoltes->Click();
    ASSERT_NE(window.printing().tableFill(), nullptr);

    dialogs_.answerChoice(toolkit::ChoiceAnswer{1, false});
    dialogs_.answerSaveFile(folder_.filePath(QStringLiteral("tagok")));
    QTest::mouseClick(&window.printing().tableFill()->pdfButton(), Qt::LeftButton);

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_EQ(dialogs_.choiceRequests().size(), 1U);
    const QString pdf = folder_.filePath(QStringLiteral("tagok.pdf"));
    ASSERT_EQ(pdfPageCount(pdf), 2);
    const struct {
        int page;
        const char* text;
        QPointF landsMm; // the readouts (4,8 / 53,0 and 55,1 / 57,8) plus the corrections
    } expected[] = {{1, "Kiss", {24.8, 51.0}}, {1, "100", {75.1, 55.8}}, {2, "Nagy", {24.8, 51.0}}, {2, "200", {75.1, 55.8}}};
    for (const auto& e : expected) {
        const std::vector<PdfWord> words = wordsWithText(readPdfText(pdf, e.page), QString::fromUtf8(e.text));
        ASSERT_EQ(words.size(), 1U) << e.text;
        const QPointF landed = printerMap.map(
            cellTopLeftMm(words[0], pdf, toolkit::SystemPrinterTarget(), QStringLiteral("Times New Roman"), 12.0));
        EXPECT_NEAR(landed.x(), e.landsMm.x(), ToleranceMm) << e.text;
        EXPECT_NEAR(landed.y(), e.landsMm.y(), ToleranceMm) << e.text;
    }
}

} // namespace
