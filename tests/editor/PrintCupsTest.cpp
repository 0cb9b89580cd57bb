// The real way out from the window: texts typed into the real window and its print button pressed
// go through CUPS to the default queue of a scheduler of the test's own (CupsScheduler.h), and the
// queue's PDF holds them at their places.
#include "tests/editor/StartFixture.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PlacedTexts.h"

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

} // namespace
