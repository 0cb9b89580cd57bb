// The program filling a template from the command line into a PDF through a printer's profile: the page is
// laid out as that printer would be sent it, so that the printer, mapping it as its profile says, lands
// each text at its readout from the paper's corner. Printed from one of the printer's paper sources, the job
// asks the queue for it and goes through that source's profile only. A lying page goes through the profile as the
// queue turns it onto the paper. The printer is the queue of a CUPS scheduler of the test's own
// (CupsScheduler.h), which the program started here talks to as well.
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/TemplateFile.h"
#include "tests/app/RunProgram.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PrintedCell.h"
#include "tests/printing/SkewedProfile.h"
#include "tests/printing/TurnedPage.h"
#include "tests/support/ConfigHome.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using apptest::Ended;
using namespace printingtest;

constexpr double ToleranceMm = 0.1;

class FillTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        model::Form form;
        form.name = QStringLiteral("Tagdíj");
        form.fieldCount = 2;
        form.field(0).name = QStringLiteral("Név:");
        form.field(1).name = QStringLiteral("Összeg:");
        form.field(0).left = model::Twips::fromScreen(static_cast<float>(40.0 * model::MmTwip));
        form.field(0).top = model::Twips::fromScreen(static_cast<float>(40.0 * model::MmTwip));
        form.field(1).left = model::Twips::fromScreen(static_cast<float>(150.0 * model::MmTwip));
        form.field(1).top = model::Twips::fromScreen(static_cast<float>(260.0 * model::MmTwip));
        const model::TemplateFile file(path("Nyomtatvanyok.dat"));
        model::Nyomtatvany record = model::recordOf(form);
        file.appendNew(record, model::ExtrasFile(file).changeWith(form));
        QFile data(path("tagok.csv"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("N\xc3\xa9v;\xc3\x96sszeg\nKiss;1200\n");
    }

    QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    Ended fill(const QStringList& more) const
    {
        return apptest::runProgram(QStringList{QStringLiteral("--templates"), path("Nyomtatvanyok.dat"),
                                               QStringLiteral("--fill"), QStringLiteral("Tagdíj"),
                                               QStringLiteral("--data"), QStringLiteral("tagok.csv")}
                                       + more,
                                   QStringLiteral("hu_HU.UTF-8"), {}, {}, folder_.path());
    }

    QTemporaryDir folder_;
    testsupport::ConfigHome config_;
};

class FillThroughProfile : public WithCupsScheduler<FillTemplate> {};

// Where a text's cell stands in a PDF, in mm from its sheet's printable corner.
QPointF cellOf(const QString& pdf, const QString& text, const toolkit::PrinterTarget& sheet)
{
    const std::vector<PdfWord> words = wordsWithText(readPdfText(pdf), text);
    EXPECT_EQ(words.size(), 1U) << text.toStdString();
    return words.empty() ? QPointF() : cellTopLeftMm(words[0], pdf, sheet, QStringLiteral("Times New Roman"), 12.0);
}

TEST_F(FillThroughProfile, ThePdfIsLaidOutAsTheQueueWouldBeSentIt)
{
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = storeSkewedProfile(scheduler->queueName(), margin);

    const Ended through = fill({QStringLiteral("--pdf"), QStringLiteral("profillal.pdf"), QStringLiteral("--profile"),
                                scheduler->queueName()});
    ASSERT_EQ(through.status, 0) << through.err.toStdString();

    const struct {
        const char* text;
        QPointF readoutMm;
    } expected[] = {{"Kiss", {40.0, 40.0}}, {"1200", {150.0, 260.0}}};
    for (const auto& e : expected) {
        const QPointF landed =
            printerMap.map(cellOf(path("profillal.pdf"), QString::fromUtf8(e.text), toolkit::SystemPrinterTarget()));
        EXPECT_NEAR(landed.x(), e.readoutMm.x(), ToleranceMm) << e.text;
        EXPECT_NEAR(landed.y(), e.readoutMm.y(), ToleranceMm) << e.text;
    }
}

// With --source the queue is asked for that paper source, and the page goes through the profile kept for the
// source ("queue/source"); a source without a profile of its own prints without one, not through the queue's.
TEST_F(FillThroughProfile, APaperSourcePrintsThroughItsOwnProfileOnly)
{
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = storeSkewedProfile(scheduler->queueName() + QStringLiteral("/tray-1"), margin);
    storeSkewedProfile(scheduler->queueName(), QPointF(9.0, 9.0));
    const toolkit::SystemPrinterTarget sheet;
    const struct {
        const char* source;
        const char* inputSlot;
        bool throughProfile;
    } cases[] = {{"tray-1", "Tray1", true}, {"manual", "Manual", false}};
    for (const auto& c : cases) {
        QFile::remove(scheduler->outputPath());
        const Ended run = fill({QStringLiteral("--print"), QStringLiteral("--source"), QString::fromUtf8(c.source)});
        ASSERT_EQ(run.status, 0) << c.source << ": " << run.err.toStdString();
        ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
        EXPECT_TRUE(scheduler->jobOptionsOf(scheduler->queueName())
                        .split(u' ')
                        .contains(QStringLiteral("InputSlot=") + QString::fromUtf8(c.inputSlot)))
            << c.source << ": " << scheduler->jobOptionsOf(scheduler->queueName()).toStdString();
        // Without a profile a text goes to its readout less 6 mm from the printable area's corner.
        const QPointF sent = cellOf(scheduler->outputPath(), QStringLiteral("Kiss"), sheet);
        const QPointF landed = c.throughProfile ? printerMap.map(sent) : sent + QPointF(6.0, 6.0);
        EXPECT_NEAR(landed.x(), 40.0, ToleranceMm) << c.source;
        EXPECT_NEAR(landed.y(), 40.0, ToleranceMm) << c.source;
    }

    const Ended unknown = fill({QStringLiteral("--print"), QStringLiteral("--source"), QStringLiteral("tray-9")});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("„Brevaro_PDF” nyomtatónak nincs „tray-9” papírforrása; a "
                                                    "papírforrásai: auto, tray-1, manual.")))
        << unknown.err.toStdString();
}

// A lying template printed with --print goes through the queue's profile as the queue turns a lying page onto the
// paper (anticlockwise, as its PPD says; the test's queue passes the page on unturned, so the test turns it): the
// text lands at its readout from the lying paper's corner. Saved with --pdf through the queue's profile, the
// page is what the queue is sent.
TEST_F(FillThroughProfile, ALyingPageGoesThroughTheProfileAsTheQueueTurnsIt)
{
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = storeSkewedProfile(scheduler->queueName(), margin);
    model::Form lying;
    lying.name = QStringLiteral("Fekvő");
    lying.orientation = model::Orientation::Landscape;
    lying.fieldCount = 1;
    lying.field(0).name = QStringLiteral("Név:");
    lying.field(0).left = model::Twips::fromScreen(static_cast<float>(200.0 * model::MmTwip));
    lying.field(0).top = model::Twips::fromScreen(static_cast<float>(150.0 * model::MmTwip));
    const model::TemplateFile file(path("Nyomtatvanyok.dat"));
    model::Nyomtatvany record = model::recordOf(lying);
    file.appendNew(record, model::ExtrasFile(file).changeWith(lying));
    const auto fillLying = [this](const QStringList& more) {
        return apptest::runProgram(QStringList{QStringLiteral("--templates"), path("Nyomtatvanyok.dat"),
                                               QStringLiteral("--fill"), QStringLiteral("Fekvő"), QStringLiteral("--data"),
                                               QStringLiteral("tagok.csv")}
                                       + more,
                                   QStringLiteral("hu_HU.UTF-8"), {}, {}, folder_.path());
    };

    QFile::remove(scheduler->outputPath());
    const Ended printed = fillLying({QStringLiteral("--print")});
    ASSERT_EQ(printed.status, 0) << printed.err.toStdString();
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    const PdfTextPage page = readPdfText(scheduler->outputPath());
    ASSERT_GT(page.widthPt, page.heightPt);
    const QSizeF lyingPaperMm(pointsToMm(page.widthPt), pointsToMm(page.heightPt));
    const toolkit::SystemPrinterTarget sheet;
    const std::vector<PdfWord> words = wordsWithText(page, QStringLiteral("Kiss"));
    ASSERT_EQ(words.size(), 1U);
    const QPointF sent = cellTopLeftMm(words[0], scheduler->outputPath(), sheet, QStringLiteral("Times New Roman"), 12.0,
                                       toolkit::vbPRORLandscape);
    const QPointF onUprightPaper = turnedUpright(sent + printableOriginMm(sheet, toolkit::vbPRORLandscape), lyingPaperMm,
                                                 toolkit::LandscapeTurn::Plus90);
    const QPointF landed = printerMap.map(onUprightPaper - margin);
    const QPointF wanted = turnedUpright(QPointF(200.0, 150.0), lyingPaperMm, toolkit::LandscapeTurn::Plus90);
    EXPECT_NEAR(landed.x(), wanted.x(), ToleranceMm);
    EXPECT_NEAR(landed.y(), wanted.y(), ToleranceMm);

    const Ended saved = fillLying({QStringLiteral("--pdf"), QStringLiteral("fekvo.pdf"), QStringLiteral("--profile"),
                                   scheduler->queueName()});
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    const std::vector<PdfWord> inPdf = wordsWithText(readPdfText(path("fekvo.pdf")), QStringLiteral("Kiss"));
    ASSERT_EQ(inPdf.size(), 1U);
    EXPECT_NEAR(pointsToMm(inPdf[0].boxPt.left()), pointsToMm(words[0].boxPt.left()), ToleranceMm);
    EXPECT_NEAR(pointsToMm(inPdf[0].boxPt.top()), pointsToMm(words[0].boxPt.top()), ToleranceMm);
}

TEST_F(FillThroughProfile, AProfileThatIsMissingOrOfNoInstalledPrinterWritesNothing)
{
    storeSkewedProfile(QStringLiteral("Elment"), QPointF(6.0, 5.6));
    const struct {
        const char* queue;
        const char* told;
    } cases[] = {{"Brevaro_PDF", "„Brevaro_PDF” nyomtatónak nincs profilja"}, {"Elment", "„Elment” nyomtató nincs telepítve"}};
    for (const auto& c : cases) {
        const Ended run = fill({QStringLiteral("--pdf"), QStringLiteral("ki.pdf"), QStringLiteral("--profile"),
                                QString::fromUtf8(c.queue)});
        EXPECT_EQ(run.status, 1) << c.queue;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.told))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("ki.pdf"))) << c.queue;
    }
}

} // namespace
