// The real way out from the window: texts typed into the real window and its print button pressed
// go through CUPS to the default queue of a scheduler of the test's own (CupsScheduler.h), and the
// queue's PDF holds them at their places.
#include "tests/editor/StartFixture.h"
#include "tests/printing/CupsScheduler.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PrintedCell.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QTest>

#include <memory>

namespace {

using namespace printing_test;

constexpr double ToleranceMm = 0.1;

class PrintThroughCups : public testsupport::StartFixture {
protected:
    // Started before anything in this program asks for a printer.
    static void SetUpTestSuite()
    {
        if (!CupsScheduler::unavailableReason().isEmpty()) {
            return;
        }
        scheduler = std::make_unique<CupsScheduler>();
        startFailure = scheduler->start();
    }
    static void TearDownTestSuite() { scheduler.reset(); }

    void SetUp() override
    {
        StartFixture::SetUp();
        if (const QString reason = CupsScheduler::unavailableReason(); !reason.isEmpty()) {
            GTEST_SKIP() << "CUPS test not run: " << reason.toStdString();
        }
        ASSERT_TRUE(startFailure.isEmpty()) << startFailure.toStdString();
    }

    static void retype(toolkit::TextBox& box, const QString& text)
    {
        QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box.widget(), text);
    }

    static inline std::unique_ptr<CupsScheduler> scheduler;
    static inline QString startFailure;
};

TEST_F(PrintThroughCups, TypedTextsLandAtTheirPlacesOnThePrintedPage)
{
    editor::Start& window = open();
    QTest::keyClicks(window.Text1(10).widget(), QStringLiteral("Elso"));
    QTest::keyClicks(window.Text1(34).widget(), QStringLiteral("Masodik"));
    retype(window.txtXkorrekcio, QStringLiteral("20"));
    retype(window.txtYkorrekcio, QStringLiteral("-2"));
    // The readouts as start-up leaves them.
    ASSERT_EQ(window.lbBal(10).Caption(), QStringLiteral("5"));
    ASSERT_EQ(window.lbTop(10).Caption(), QStringLiteral("50,5"));
    ASSERT_EQ(window.lbBal(34).Caption(), QStringLiteral("5"));
    ASSERT_EQ(window.lbTop(34).Caption(), QStringLiteral("55,0"));

    QTest::mouseClick(window.cmdPrint.widget(), Qt::LeftButton);

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    const PdfTextPage page = readPdfText(scheduler->outputPath());
    const toolkit::SystemPrinterTarget target;
    const struct {
        const char* text;
        double xMm;
        double yMm;
    } expected[] = {{"Elso", 19.0, 42.5}, {"Masodik", 19.0, 47.0}};
    for (const auto& e : expected) {
        const std::vector<PdfWord> words = wordsWithText(page, QString::fromUtf8(e.text));
        ASSERT_EQ(words.size(), 1U) << e.text;
        const QPointF cell =
            cellTopLeftMm(words.front(), scheduler->outputPath(), target, QStringLiteral("Times New Roman"), 12.0);
        EXPECT_NEAR(cell.x(), e.xMm, ToleranceMm) << e.text;
        EXPECT_NEAR(cell.y(), e.yMm, ToleranceMm) << e.text;
    }
}

} // namespace
