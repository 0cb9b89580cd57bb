// Proofing before a page goes out: texts that would fall off the sheet are named before the job starts,
// with the way to turn a form laid out lying, and nothing goes out unless the user says so.
#include "tests/editor/PrintWindow.h"

#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"
#include "editor/Scale.h"
#include "printing/Proofing.h"
#include "tests/printing/PdfReadback.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QTest>

namespace {

using printingtest::PdfSheet;

class Proofing : public editortest::PrintWindowFixture {
protected:
    // A lying A5 postal cheque: its date at 160 mm from the left edge, its name at 20 mm.
    editor::Start& openCheque()
    {
        editor::Start& window = openShown();
        typeField(11, QStringLiteral("Kelt"));
        model::Form form = window.form();
        form.field(11).name = QStringLiteral("Kelt:");
        form.field(0).name = QStringLiteral("Név:");
        window.showForm(form);
        typeField(0, QStringLiteral("Nev"));
        place(11, editor::nearestScreenTwips(160.0), editor::nearestScreenTwips(30.0));
        place(0, editor::nearestScreenTwips(20.0), editor::nearestScreenTwips(30.0));
        return window;
    }

    // An A5 sheet, turned as the window's orientation says when the job begins.
    static PdfSheet a5() { return PdfSheet(QPageSize(QPageSize::A5), QMarginsF(4.0, 4.0, 4.0, 4.0)); }
};

TEST_F(Proofing, AFieldPastTheSheetIsNamedWithTheWayToTurnItAndMegseSendsNothing)
{
    openCheque();
    const PdfSheet standing = a5();
    pressPrintOn(standing);

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const auto& warning = dialogs_.messages()[0];
    EXPECT_EQ(warning.style.buttons, toolkit::MessageButtons::PrintAnywayCancel);
    EXPECT_TRUE(warning.prompt.contains(QStringLiteral("A 12. mező (Kelt) kilóg a lapról."))) << warning.prompt.toStdString();
    EXPECT_FALSE(warning.prompt.contains(QStringLiteral("Név")));
    EXPECT_TRUE(warning.prompt.contains(QStringLiteral("„Fekvő”")));
    EXPECT_FALSE(standing.printed()) << "Mégse sends nothing";

    dialogs_.answerMessage(toolkit::MessageAnswer::PrintAnyway);
    const PdfSheet anyway = a5();
    pressPrintOn(anyway);
    EXPECT_TRUE(anyway.printed());
    EXPECT_EQ(printingtest::wordsWithText(printingtest::readPdfText(anyway.path()), QStringLiteral("Nev")).size(), 1U);
}

TEST_F(Proofing, OnALyingSheetEveryTextIsOnThePaperAndNothingIsAsked)
{
    editor::Start& window = openCheque();
    window.opOrientacio(0).setValue(true);
    const PdfSheet lying = a5();
    pressPrintOn(lying);
    EXPECT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_TRUE(lying.printed());
}

// How many pixels of the image are clearly red.
int redPixels(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            red += colour.red() > 200 && colour.green() < 80 && colour.blue() < 80 ? 1 : 0;
        }
    }
    return red;
}

// The preview marks in red, on the screen only, the field that the warning would name; turned to lie, the
// sheet holds every text and nothing is marked.
TEST_F(Proofing, ThePreviewMarksTheFieldPastTheSheetInRedOnTheScreenOnly)
{
    editor::Start& window = openCheque();
    const PdfSheet standing = a5();
    std::unique_ptr<toolkit::PrinterTarget> previous = toolkit::setPrinterTarget(standing.target());
    Q_EMIT window.mnuNyomtatasiKep->Click();
    editor::PrintPreview* preview = window.printing().printPreview();
    ASSERT_NE(preview, nullptr);
    toolkit::PageView& view = preview->view();
    ASSERT_EQ(view.marks().size(), 1U);
    // The date stands past the A5 sheet's right edge, 148 mm less the 4 mm margin from the printable corner.
    EXPECT_GT(view.marks()[0].right(), 144.0);
    EXPECT_GT(redPixels(view.widget()->grab().toImage()), 0);
    EXPECT_EQ(redPixels(view.pageImage()), 0) << "the page as it prints has no mark";
    EXPECT_TRUE(dialogs_.messages().empty()) << "the preview asks nothing";

    window.opOrientacio(0).setValue(true);
    Q_EMIT window.mnuNyomtatasiKep->Click();
    EXPECT_TRUE(view.marks().empty());
    EXPECT_EQ(redPixels(view.widget()->grab().toImage()), 0);
    toolkit::setPrinterTarget(std::move(previous));
}

// The rules under the warning, on a standing A4 sheet with 5 mm margins: the paper runs from -5 to 205 mm
// across and -5 to 292 mm down from the printable corner, the printable area from 0 to 200 and 0 to 287.
TEST(SheetFaults, OffThePaperComesFirstThenOffThePrintableArea)
{
    const QPageLayout sheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const std::vector<printing::TextExtent> extents{
        {0, QStringLiteral("1. mező (Bent)"), QRectF(10, 10, 50, 5)},
        {1, QStringLiteral("2. mező (Szélen)"), QRectF(-3, 10, 20, 5)},
        {4, QStringLiteral("5. mező (Kint)"), QRectF(190, 100, 30, 5)},
        {6, QStringLiteral("7. mező (Alul)"), QRectF(20, 290, 20, 5)},
        {7, QStringLiteral("8. mező (Pont a szélén)"), QRectF(0, 0, 200, 287)},
    };
    const std::vector<printing::SheetFault> faults = printing::sheetFaults(extents, sheet);
    ASSERT_EQ(faults.size(), 3U);
    EXPECT_EQ(faults[0].title, QStringLiteral("5. mező (Kint)"));
    EXPECT_EQ(faults[0].where, printing::SheetFault::Where::OffPaper);
    EXPECT_EQ(faults[1].title, QStringLiteral("7. mező (Alul)"));
    EXPECT_EQ(faults[1].where, printing::SheetFault::Where::OffPaper);
    EXPECT_EQ(faults[2].title, QStringLiteral("2. mező (Szélen)"));
    EXPECT_EQ(faults[2].where, printing::SheetFault::Where::OffPrintableArea);

    const QString warning = printing::proofingWarning(faults, false);
    EXPECT_TRUE(warning.startsWith(QStringLiteral("Az 5. mező (Kint) kilóg a lapról.")));
    EXPECT_TRUE(warning.contains(QStringLiteral("A 2. mező (Szélen) kilóg a nyomtató nyomtatható területéről")));
    EXPECT_FALSE(warning.contains(QStringLiteral("Fekvő")));

    EXPECT_FALSE(printing::wouldFitTurned(extents, sheet)) << "the text at 290 mm down fits no lying A4";
    EXPECT_TRUE(printing::wouldFitTurned({extents[2]}, sheet));
}

} // namespace
