// A lying page printed through CUPS to queues whose PPDs turn a lying page onto the paper each way, with a
// skewed profile stored for each: every text, the page turned onto the upright paper as the PPD says and
// mapped as the printer maps it, lands at its readout plus corrections from the lying paper's corner; the
// same queue without a profile prints as before; a queue without a PPD tells no turn, and a lying page goes
// out there without the profile.
// The scheduler is the test's own (CupsScheduler.h).
#include "printing/PdfExport.h"
#include "printing/PrinterProfile.h"
#include "printing/PrinterProfilesFile.h"
#include "printing/ProfiledPdf.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PrintedCell.h"
#include "tests/printing/SkewedProfile.h"
#include "tests/printing/TurnedPage.h"
#include "tests/support/ConfigHome.h"
#include "toolkit/printer/LandscapeTurn.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace printingtest;

constexpr double ToleranceMm = 0.1;
const QString Face = QStringLiteral("Times New Roman");

// Three texts spread over a lying A4 sheet, one near its far corner, with corrections on both axes; each with
// where it lands from the lying paper's corner (readout plus corrections) and where it is drawn without a
// profile, from the printable corner (readout less 6 mm plus corrections).
struct LyingText {
    const char* text;
    QPointF readoutMm;
    QPointF landsMm;
    QPointF withoutProfileMm;
};
const LyingText Texts[] = {{"Elso", {50.0, 40.0}, {51.0, 38.0}, {45.0, 32.0}},
                           {"Masodik", {150.5, 120.0}, {151.5, 118.0}, {145.5, 112.0}},
                           {"Sarok", {265.0, 195.0}, {266.0, 193.0}, {260.0, 187.0}}};

model::Form lyingForm()
{
    model::Form form = startForm();
    form.orientation = model::Orientation::Landscape;
    int slot = 0;
    for (const LyingText& text : Texts) {
        showField(form, slot, QString::fromUtf8(text.text), text.readoutMm.x(), text.readoutMm.y());
        slot += 10;
    }
    form.xCorrection = model::Millimetres::of(1.0);
    form.yCorrection = model::Millimetres::of(-2.0);
    return form;
}

class LyingProfileCups : public WithCupsScheduler<::testing::Test> {
protected:
    // Prints the lying form on `queue` as the command line prints it, through the profile the queue has.
    static void printLying(const QString& queue)
    {
        QFile::remove(scheduler->outputPathOf(queue));
        toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>(queue));
        const printing::DrawnThroughProfile through(
            printer, printing::printerProfile(printing::PrinterProfilesFile(), printer, toolkit::vbPRORLandscape));
        printForm(lyingForm(), printer);
    }

    // Each text's cell in the queue's last job, in mm from the lying printable corner.
    static std::vector<QPointF> cellsPrinted(const QString& queue)
    {
        const QString output = scheduler->outputPathOf(queue);
        const PdfTextPage page = readPdfText(output);
        EXPECT_GT(page.widthPt, page.heightPt) << "the page is sent lying";
        const toolkit::SystemPrinterTarget target(queue);
        std::vector<QPointF> cells;
        for (const LyingText& text : Texts) {
            const std::vector<PdfWord> words = wordsWithText(page, QString::fromUtf8(text.text));
            EXPECT_EQ(words.size(), 1U) << text.text;
            cells.push_back(words.empty() ? QPointF()
                                          : cellTopLeftMm(words[0], output, target, Face, 12.0, toolkit::vbPRORLandscape));
        }
        return cells;
    }
};

TEST_F(LyingProfileCups, TheQueuesTellWhichWayTheyTurnALyingPage)
{
    const struct {
        const char* queue;
        CupsScheduler::LyingTurn ppd;
        toolkit::LandscapeTurn told;
    } queues[] = {{"Plusz", CupsScheduler::LyingTurn::Plus90, toolkit::LandscapeTurn::Plus90},
                  {"Minusz", CupsScheduler::LyingTurn::Minus90, toolkit::LandscapeTurn::Minus90},
                  {"Nyers", CupsScheduler::LyingTurn::NoPpd, toolkit::LandscapeTurn::Unknown}};
    for (const auto& q : queues) {
        ASSERT_EQ(scheduler->addTurningQueue(QString::fromUtf8(q.queue), q.ppd), QString()) << q.queue;
        EXPECT_EQ(toolkit::landscapeTurn(QString::fromUtf8(q.queue)), q.told) << q.queue;
        EXPECT_EQ(toolkit::landscapeTurn(QString::fromUtf8(q.queue) + QStringLiteral("/tray-1")), q.told) << q.queue;
    }
    EXPECT_EQ(toolkit::landscapeTurn(scheduler->queueName()), toolkit::LandscapeTurn::Plus90);
    EXPECT_EQ(toolkit::landscapeTurn(QStringLiteral("Nincs_ilyen")), toolkit::LandscapeTurn::Unknown);
    EXPECT_EQ(toolkit::landscapeTurn(QString()), toolkit::LandscapeTurn::Unknown);
}

// Per turn: with the profile each text, turned onto the upright paper and mapped by the printer's map, lands
// where it should on the lying paper turned the same way; with the profile removed the page is as before.
TEST_F(LyingProfileCups, ALyingPageLandsAtItsReadoutFromTheLyingPapersCornerEitherWay)
{
    const testsupport::ConfigHome config;
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const struct {
        const char* queue;
        CupsScheduler::LyingTurn ppd;
        toolkit::LandscapeTurn turn;
    } queues[] = {{"Balra", CupsScheduler::LyingTurn::Plus90, toolkit::LandscapeTurn::Plus90},
                  {"Jobbra", CupsScheduler::LyingTurn::Minus90, toolkit::LandscapeTurn::Minus90}};
    for (const auto& q : queues) {
        const QString queue = QString::fromUtf8(q.queue);
        ASSERT_EQ(scheduler->addTurningQueue(queue, q.ppd), QString()) << q.queue;
        const QTransform printerMap = storeSkewedProfile(queue, margin);

        printLying(queue);
        ASSERT_TRUE(scheduler->waitForOutputOf(queue, 30000)) << scheduler->errorLog().toStdString();
        const PdfTextPage page = readPdfText(scheduler->outputPathOf(queue));
        const QSizeF lyingPaperMm(pointsToMm(page.widthPt), pointsToMm(page.heightPt));
        const QPointF lyingCorner = printableOriginMm(toolkit::SystemPrinterTarget(queue), toolkit::vbPRORLandscape);
        const std::vector<QPointF> cells = cellsPrinted(queue);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const QPointF onUprightPaper = turnedUpright(cells[k] + lyingCorner, lyingPaperMm, q.turn);
            const QPointF landed = printerMap.map(onUprightPaper - margin);
            const QPointF wanted = turnedUpright(Texts[k].landsMm, lyingPaperMm, q.turn);
            EXPECT_NEAR(landed.x(), wanted.x(), ToleranceMm) << q.queue << ' ' << Texts[k].text;
            EXPECT_NEAR(landed.y(), wanted.y(), ToleranceMm) << q.queue << ' ' << Texts[k].text;
        }

        printing::PrinterProfilesFile without;
        without.removeProfile(queue);
        without.write();
        printLying(queue);
        ASSERT_TRUE(scheduler->waitForOutputOf(queue, 30000)) << scheduler->errorLog().toStdString();
        const std::vector<QPointF> asBefore = cellsPrinted(queue);
        for (std::size_t k = 0; k < asBefore.size(); ++k) {
            EXPECT_NEAR(asBefore[k].x(), Texts[k].withoutProfileMm.x(), ToleranceMm) << q.queue << ' ' << Texts[k].text;
            EXPECT_NEAR(asBefore[k].y(), Texts[k].withoutProfileMm.y(), ToleranceMm) << q.queue << ' ' << Texts[k].text;
        }
    }
}

// A PDF saved through a queue's profile for a lying page holds what the queue is sent for it.
TEST_F(LyingProfileCups, ALyingPdfThroughAQueuesProfileHoldsWhatTheQueueIsSent)
{
    const testsupport::ConfigHome config;
    const QString queue = QStringLiteral("Mentett");
    ASSERT_EQ(scheduler->addTurningQueue(queue, CupsScheduler::LyingTurn::Minus90), QString());
    storeSkewedProfile(queue, QPointF(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt)));
    printLying(queue);
    ASSERT_TRUE(scheduler->waitForOutputOf(queue, 30000)) << scheduler->errorLog().toStdString();

    const printing::ProfiledPdf profiled =
        printing::profiledPdf(printing::PrinterProfilesFile(), queue, std::nullopt, toolkit::vbPRORLandscape);
    EXPECT_EQ(profiled.sheet.orientation(), QPageLayout::Landscape);
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("fekvo.pdf"));
    printing::exportPdf(saved, profiled.sheet, [&](toolkit::Printer& pdf) {
        const printing::DrawnThroughProfile through(pdf, profiled.profile);
        printForm(lyingForm(), pdf);
    });
    const PdfTextPage printed = readPdfText(scheduler->outputPathOf(queue));
    const PdfTextPage inPdf = readPdfText(saved);
    EXPECT_NEAR(inPdf.widthPt, printed.widthPt, 0.5);
    EXPECT_NEAR(inPdf.heightPt, printed.heightPt, 0.5);
    for (const LyingText& text : Texts) {
        const std::vector<PdfWord> sent = wordsWithText(printed, QString::fromUtf8(text.text));
        const std::vector<PdfWord> kept = wordsWithText(inPdf, QString::fromUtf8(text.text));
        ASSERT_EQ(sent.size(), 1U) << text.text;
        ASSERT_EQ(kept.size(), 1U) << text.text;
        EXPECT_NEAR(pointsToMm(kept[0].boxPt.left()), pointsToMm(sent[0].boxPt.left()), ToleranceMm) << text.text;
        EXPECT_NEAR(pointsToMm(kept[0].boxPt.top()), pointsToMm(sent[0].boxPt.top()), ToleranceMm) << text.text;
    }
}

// A queue that tells no turn: a lying page prints there as without a profile; an upright one goes through it.
TEST_F(LyingProfileCups, AQueueThatTellsNoTurnPrintsALyingPageWithoutTheProfile)
{
    const testsupport::ConfigHome config;
    const QString queue = QStringLiteral("Nyers_profillal");
    ASSERT_EQ(scheduler->addTurningQueue(queue, CupsScheduler::LyingTurn::NoPpd), QString());
    storeSkewedProfile(queue, QPointF(6.0, 5.6));

    toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>(queue));
    EXPECT_FALSE(printing::printerProfile(printing::PrinterProfilesFile(), printer, toolkit::vbPRORLandscape));
    EXPECT_TRUE(printing::printerProfile(printing::PrinterProfilesFile(), printer, toolkit::vbPRORPortrait));
}

} // namespace
