// The printer choice through a CUPS scheduler of the test's own with two PDF-writing queues, the
// first the default: the chosen queue gets the job, and a remembered queue that was deleted falls
// back to the default with one message. The first queue has paper sources: the one chosen with it gets the
// job and its own profile, and calibrating the queue measures one source at a time.
#include "editor/FieldPlacement.h"
#include "editor/PrinterChoice.h"
#include "printing/Calibration.h"
#include "printing/PrinterProfilesFile.h"
#include "tests/editor/StartFixture.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PlacedTexts.h"
#include "tests/printing/PrintedCell.h"
#include "tests/printing/SkewedProfile.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QFileInfo>
#include <QTest>

namespace {

using namespace printingtest;

constexpr double ToleranceMm = 0.1;
constexpr int OutputTimeoutMs = 30000;
const QString SecondQueue = QStringLiteral("Masodik_PDF");
const QString GoneQueue = QStringLiteral("Regi_PDF");

class PrinterChoiceThroughCups : public WithCupsScheduler<editortest::StartFixture> {
protected:
    static void SetUpTestSuite()
    {
        WithCupsScheduler::SetUpTestSuite();
        if (scheduler && startFailure.isEmpty()) {
            startFailure = scheduler->addQueue(SecondQueue);
        }
    }

    void TearDown() override
    {
        // The next test starts from the system's default printer again.
        toolkit::setPrinterTarget(std::make_unique<toolkit::SystemPrinterTarget>());
        QFile::remove(scheduler ? scheduler->outputPath() : QString());
        QFile::remove(scheduler ? scheduler->outputPathOf(SecondQueue) : QString());
        WithCupsScheduler::TearDown();
    }

    void typeMezo(editor::Start& window)
    {
        QTest::keyClicks(window.Text1(5).widget(), QStringLiteral("Mezo"));
        window.Label1(5).setLeft(1815.0F);
        window.Label1(5).setTop(3631.0F);
        window.placement().PozicioKiir(5);
    }
};

TEST_F(PrinterChoiceThroughCups, TheChosenQueueGetsTheJobAndIsRemembered)
{
    editor::Start& window = open();
    typeMezo(window);
    dialogs_.answerChoice(toolkit::ChoiceAnswer{1, false});
    Q_EMIT window.mnuNyomtatoValasztas->Click();

    ASSERT_EQ(dialogs_.choiceRequests().size(), 1U);
    const toolkit::ChoiceRequest& asked = dialogs_.choiceRequests()[0];
    ASSERT_EQ(asked.items.size(), 2);
    EXPECT_TRUE(asked.items[0].startsWith(scheduler->queueName())) << asked.items[0].toStdString();
    EXPECT_TRUE(asked.items[0].endsWith(QStringLiteral(" (alapértelmezett)"))) << asked.items[0].toStdString();
    EXPECT_TRUE(asked.items[1].startsWith(SecondQueue)) << asked.items[1].toStdString();
    EXPECT_FALSE(asked.items[1].contains(QStringLiteral("alapértelmezett")));
    EXPECT_EQ(asked.current, 0) << "the default is selected until another is chosen";
    EXPECT_FALSE(asked.optionText.isEmpty());

    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(scheduler->waitForOutputOf(SecondQueue, OutputTimeoutMs)) << scheduler->errorLog().toStdString();
    EXPECT_FALSE(QFileInfo::exists(scheduler->outputPath())) << "the default queue got the job too";
    expectTextsPlaced(scheduler->outputPathOf(SecondQueue), {{"Mezo", 44.0, 94.0}}, ToleranceMm);
    EXPECT_EQ(editor::rememberedPrinterChoice(), (editor::PrinterChoice{SecondQueue, false, QString()}));
}

// A queue with paper sources offers them after it is chosen; the source chosen is asked of the queue, its own
// profile ("queue/source") places the texts, and it is remembered with the queue and offered again.
TEST_F(PrinterChoiceThroughCups, AQueuesPaperSourceIsChosenWithItAndPrintsThroughItsProfile)
{
    const QPointF margin(pointsToMm(CupsScheduler::QueueMarginLeftPt), pointsToMm(CupsScheduler::QueueMarginTopPt));
    const QTransform printerMap = storeSkewedProfile(scheduler->queueName() + QStringLiteral("/tray-1"), margin);
    editor::Start& window = open();
    typeMezo(window);
    dialogs_.answerChoice(toolkit::ChoiceAnswer{0, false});
    dialogs_.answerChoice(toolkit::ChoiceAnswer{2, false});
    Q_EMIT window.mnuNyomtatoValasztas->Click();

    ASSERT_EQ(dialogs_.choiceRequests().size(), 2U);
    const toolkit::ChoiceRequest& sources = dialogs_.choiceRequests()[1];
    EXPECT_EQ(sources.prompt, QStringLiteral("Papírforrás:"));
    EXPECT_EQ(sources.items, (QStringList{QStringLiteral("alapértelmezett"), QStringLiteral("automatikus"),
                                          QStringLiteral("1. tálca"), QStringLiteral("kézi adagoló")}));
    EXPECT_EQ(sources.current, 0);
    EXPECT_EQ(editor::rememberedPrinterChoice(),
              (editor::PrinterChoice{scheduler->queueName(), false, QStringLiteral("tray-1")}));

    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(scheduler->waitForOutput(OutputTimeoutMs)) << scheduler->errorLog().toStdString();
    EXPECT_TRUE(scheduler->jobOptionsOf(scheduler->queueName()).split(u' ').contains(QStringLiteral("InputSlot=Tray1")))
        << scheduler->jobOptionsOf(scheduler->queueName()).toStdString();
    const std::vector<PdfWord> words = wordsWithText(readPdfText(scheduler->outputPath()), QStringLiteral("Mezo"));
    ASSERT_EQ(words.size(), 1U);
    const QPointF landed = printerMap.map(cellTopLeftMm(words[0], scheduler->outputPath(), toolkit::SystemPrinterTarget(),
                                                        QStringLiteral("Times New Roman"), 12.0));
    // The readouts, 6 mm beyond where the text goes without a profile.
    EXPECT_NEAR(landed.x(), 50.0, ToleranceMm);
    EXPECT_NEAR(landed.y(), 100.0, ToleranceMm);

    // Chosen again, the queue offers its remembered source; its own choice prints without the source's profile.
    dialogs_.answerChoice(toolkit::ChoiceAnswer{0, false});
    dialogs_.answerChoice(toolkit::ChoiceAnswer{0, false});
    Q_EMIT window.mnuNyomtatoValasztas->Click();
    ASSERT_EQ(dialogs_.choiceRequests().size(), 4U);
    EXPECT_EQ(dialogs_.choiceRequests()[3].current, 2);
    QFile::remove(scheduler->outputPath());
    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);
    ASSERT_TRUE(scheduler->waitForOutput(OutputTimeoutMs)) << scheduler->errorLog().toStdString();
    EXPECT_FALSE(scheduler->jobOptionsOf(scheduler->queueName()).contains(QStringLiteral("InputSlot=Tray1")));
    expectTextsPlaced(scheduler->outputPath(), {{"Mezo", 44.0, 94.0}}, ToleranceMm);
    EXPECT_EQ(editor::rememberedPrinterChoice(), (editor::PrinterChoice{scheduler->queueName(), false, QString()}));
}

// "Nyomtató kalibrálása..." asks which paper source was measured, the printer's own offered first, and keeps the
// crosses as that source's profile alone.
TEST_F(PrinterChoiceThroughCups, CalibratingAQueueMeasuresTheSourceChosen)
{
    const QString tray = scheduler->queueName() + QStringLiteral("/tray-1");
    editor::rememberPrinterChoice({scheduler->queueName(), false, QStringLiteral("manual")});
    editor::Start& window = open();
    dialogs_.answerChoice(toolkit::ChoiceAnswer{2, false});
    // Every cross landed 6 mm right of and below where it was sent, from the paper's corner.
    const QSizeF printable = toolkit::printer().sheet().paintRect(QPageLayout::Millimeter).size();
    std::vector<std::pair<QString, QString>> typed;
    for (const QPoint sent : printing::numberedCrosses(printable)) {
        typed.emplace_back(QString::number(sent.x() + 6), QString::number(sent.y() + 6));
    }
    dialogs_.answerMeasurements(testsupport::ScriptedDialogs::Measurements{0, typed});
    Q_EMIT window.mnuNyomtatoKalibralas->Click();

    ASSERT_EQ(dialogs_.choiceRequests().size(), 1U);
    const toolkit::ChoiceRequest& sources = dialogs_.choiceRequests()[0];
    EXPECT_EQ(sources.prompt, QStringLiteral("Papírforrás:"));
    EXPECT_EQ(sources.items.size(), 4);
    EXPECT_EQ(sources.current, 3) << "the source the window prints from comes first";
    ASSERT_EQ(dialogs_.measurementsRequests().size(), 1U);
    EXPECT_TRUE(dialogs_.measurementsRequests()[0].prompt.contains(QStringLiteral("„%1” nyomtató").arg(tray)))
        << dialogs_.measurementsRequests()[0].prompt.toStdString();
    const printing::PrinterProfilesFile file;
    EXPECT_TRUE(file.profile(tray).has_value());
    EXPECT_FALSE(file.profile(scheduler->queueName()).has_value());
    EXPECT_FALSE(file.profile(scheduler->queueName() + QStringLiteral("/manual")).has_value());
}

TEST_F(PrinterChoiceThroughCups, ARememberedQueueThatWasDeletedFallsBackToTheDefaultWithOneMessage)
{
    ASSERT_TRUE(scheduler->addQueue(GoneQueue).isEmpty());
    editor::rememberPrinterChoice({GoneQueue, true, QString()});
    ASSERT_TRUE(scheduler->removeQueue(GoneQueue).isEmpty());
    editor::Start& window = open();
    typeMezo(window);

    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(GoneQueue)) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::vbExclamation);
    ASSERT_TRUE(scheduler->waitForOutput(OutputTimeoutMs)) << scheduler->errorLog().toStdString();
    // The paper choice stays; only the printer falls back.
    EXPECT_EQ(editor::rememberedPrinterChoice(), (editor::PrinterChoice{QString(), true, QString()}));

    QFile::remove(scheduler->outputPath());
    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);
    EXPECT_EQ(dialogs_.messages().size(), 1U) << "the user is told once";
    ASSERT_TRUE(scheduler->waitForOutput(OutputTimeoutMs)) << scheduler->errorLog().toStdString();
    EXPECT_FALSE(QFileInfo::exists(scheduler->outputPathOf(SecondQueue)));
}

} // namespace
