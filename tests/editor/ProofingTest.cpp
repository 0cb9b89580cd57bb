// Proofing before a page goes out: texts that would fall off the sheet are named before the job starts,
// with the way to turn a form laid out lying, and nothing goes out unless the user says so.
#include "tests/editor/PrintWindow.h"

#include "editor/Scale.h"
#include "printing/Proofing.h"
#include "tests/printing/PdfReadback.h"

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
