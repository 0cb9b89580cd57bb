// The real way out from the window: texts typed into the real window and its print button pressed
// go through CUPS to the default queue of a scheduler of the test's own (CupsScheduler.h), and the
// queue's PDF holds them at their places, or, with a profile kept for the queue, where the printer lands
// them at their readouts plus corrections from the paper's corner.
#include "tests/editor/StartFixture.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PlacedTexts.h"
#include "tests/printing/PrintedCell.h"
#include "tests/printing/SkewedProfile.h"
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
};

TEST_F(PrintThroughCups, TypedTextsLandAtTheirPlacesOnThePrintedPage)
{
    editor::Start& window = open();
    QTest::keyClicks(window.Text1(10).widget(), QStringLiteral("Elso"));
    QTest::keyClicks(window.Text1(34).widget(), QStringLiteral("Masodik"));
    retype(window.txtXkorrekcio, QStringLiteral("20"));
    retype(window.txtYkorrekcio, QStringLiteral("-2"));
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

    editor::Start& window = open();
    QTest::keyClicks(window.Text1(10).widget(), QStringLiteral("Elso"));
    QTest::keyClicks(window.Text1(34).widget(), QStringLiteral("Masodik"));
    retype(window.txtXkorrekcio, QStringLiteral("20"));
    retype(window.txtYkorrekcio, QStringLiteral("-2"));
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

} // namespace
