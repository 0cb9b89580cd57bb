// The printer choice through a CUPS scheduler of the test's own with two PDF-writing queues, the
// first the default: the chosen queue gets the job, and a remembered queue that was deleted falls
// back to the default with one message.
#include "editor/FieldPlacement.h"
#include "editor/PrinterChoice.h"
#include "tests/editor/StartFixture.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PlacedTexts.h"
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
    EXPECT_EQ(editor::rememberedPrinterChoice(), (editor::PrinterChoice{SecondQueue, false}));
}

TEST_F(PrinterChoiceThroughCups, ARememberedQueueThatWasDeletedFallsBackToTheDefaultWithOneMessage)
{
    ASSERT_TRUE(scheduler->addQueue(GoneQueue).isEmpty());
    editor::rememberPrinterChoice({GoneQueue, true});
    ASSERT_TRUE(scheduler->removeQueue(GoneQueue).isEmpty());
    editor::Start& window = open();
    typeMezo(window);

    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(GoneQueue)) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::vbExclamation);
    ASSERT_TRUE(scheduler->waitForOutput(OutputTimeoutMs)) << scheduler->errorLog().toStdString();
    // The paper choice stays; only the printer falls back.
    EXPECT_EQ(editor::rememberedPrinterChoice(), (editor::PrinterChoice{QString(), true}));

    QFile::remove(scheduler->outputPath());
    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);
    EXPECT_EQ(dialogs_.messages().size(), 1U) << "the user is told once";
    ASSERT_TRUE(scheduler->waitForOutput(OutputTimeoutMs)) << scheduler->errorLog().toStdString();
    EXPECT_FALSE(QFileInfo::exists(scheduler->outputPathOf(SecondQueue)));
}

} // namespace
