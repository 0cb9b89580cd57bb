// Fields with settings printed to PDF and read back: characters in their boxes, texts against their right
// edge or centre, texts shrunk to their width, and the faults that stop a print before its first mark.
#include "printing/LayOutPage.h"
#include "printing/PlanPage.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"
#include "toolkit/events/Error.h"

#include <gtest/gtest.h>

namespace {

using namespace printingtest;
using model::Form;

// 0.1 mm allowed between a measured and an expected position or width.
constexpr double ToleranceMm = 0.1;
// The field's place in every case: its text starts 6 mm up and left of its readouts.
constexpr double LeftMm = 40.0;
// Every expectation subtracts 6 mm from LeftMm and TopMm, so the text starts at 34 mm from the
// left and 54 mm from the top.
constexpr double TopMm = 60.0;

void printOn(const PdfSheet& sheet, const Form& form)
{
    // The printer draws onto the sheet's own target, so the sheet can be read back afterwards.
    toolkit::Printer printer(sheet.target());
    printForm(form, printer);
}

// The centre of the ink printed across one box, in mm from the printable origin.
double inkCentreInBox(const PdfSheet& sheet, double boxLeft, double pitch)
{
    const QPointF origin = sheet.printableOriginMm();
    // An 8 mm tall strip from 53 to 61 mm down, which is 1 mm above the text's top at 54 mm,
    // spanning one box. Rendering at 1200 keeps the 0.1 mm tolerance well above one pixel.
    const QRectF region(origin.x() + boxLeft, origin.y() + TopMm - 6.0 - 1.0, pitch, 8.0);
    const RenderedRegion rendered = renderPdfRegion(sheet.path(), region, 1200);
    // Pixels darker than grey 128 count as ink. An empty box gives a null rectangle and a failure
    // rather than a position.
    const QRect ink = inkBounds(rendered.grey, 128);
    if (ink.isNull()) {
        ADD_FAILURE() << "no ink in the box at " << boxLeft << " mm";
        return 0.0;
    }
    return rendered.pixelToMm(ink.left() + ink.width() / 2.0, 0.0).x() - origin.x();
}

// One box layout with its text and the boxes that text is expected to land in.
struct BoxCase {
    const char* what;
    model::Boxes boxes;
    model::Align align;
    QString text;
    std::vector<int> filledBoxes; // which boxes hold the text's characters, in order
};

TEST(FieldSettingsPrint, EachCharacterIsCentredInItsBox)
{
    const BoxCase cases[] = {
        {"eight boxes, right aligned", {8, 5.0, {}, 0.0}, model::Align::Right, "12345", {3, 4, 5, 6, 7}},
        {"three groups with gaps", {9, 4.5, {3, 3, 3}, 3.0}, model::Align::Left, "1174W0I8M", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"groups, right aligned", {6, 4.0, {2, 4}, 2.5}, model::Align::Right, "7391", {2, 3, 4, 5}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form form = startForm();
        showField(form, 2, c.text, LeftMm, TopMm);
        form.field(2).extras.boxes = c.boxes;
        form.field(2).extras.align = c.align;
        PdfSheet sheet;
        printOn(sheet, form);

        std::vector<int> groupOf;
        // Maps each box to its group. With groups {3, 3, 3} this gives [0,0,0,1,1,1,2,2,2]; with
        // no groups the vector stays empty and no gaps are added.
        for (std::size_t g = 0; g < c.boxes.groups.size(); ++g)
            groupOf.insert(groupOf.end(), static_cast<std::size_t>(c.boxes.groups[g]), static_cast<int>(g));
        for (std::size_t k = 0; k < c.filledBoxes.size(); ++k) {
            const int box = c.filledBoxes[k];
            // For "three groups with gaps", box 4 lies at 34 + 4 × 4.5 + 1 × 3 = 55 mm, so its ink
            // should centre at 57.25 mm.
            const double boxLeft = LeftMm - 6.0 + box * c.boxes.pitch
                                   + (groupOf.empty() ? 0 : groupOf[static_cast<std::size_t>(box)]) * c.boxes.gap;
            EXPECT_NEAR(inkCentreInBox(sheet, boxLeft, c.boxes.pitch), boxLeft + c.boxes.pitch / 2.0, ToleranceMm)
                << "character " << k << " in box " << box;
        }
    }
}

TEST(FieldSettingsPrint, RightAndCentreAlignmentPutTheTextsEdgeOrCentreAtTheWidth)
{
    // The share picks the point of the word to compare: the right edge (1.0) or the middle (0.5).
    const std::tuple<model::Align, double> cases[] = {{model::Align::Right, 1.0}, {model::Align::Center, 0.5}};
    for (const auto& [align, share] : cases) {
        Form form = startForm();
        showField(form, 6, QStringLiteral("Összesen"), LeftMm, TopMm);
        form.field(6).extras.align = align;
        form.field(6).extras.width = 40.0;
        PdfSheet sheet;
        printOn(sheet, form);

        const std::vector<PdfWord> words = wordsWithText(readPdfText(sheet.path()), QStringLiteral("Összesen"));
        ASSERT_EQ(words.size(), 1U);
        const double origin = sheet.printableOriginMm().x();
        const double left = pointsToMm(words[0].boxPt.left()) - origin;
        const double right = pointsToMm(words[0].boxPt.right()) - origin;
        // With width 40 the anchor is 34 + 40 = 74 mm for Right and 34 + 20 = 54 mm for Center.
        const double anchor = LeftMm - 6.0 + 40.0 * share;
        EXPECT_NEAR(left + (right - left) * share, anchor, ToleranceMm) << static_cast<int>(align);
    }
}

// The printed width of a form's two words, in mm.
double printedWidth(const Form& form)
{
    PdfSheet sheet;
    printOn(sheet, form);
    const PdfTextPage page = readPdfText(sheet.path());
    if (page.words.size() != 2U) {
        ADD_FAILURE() << page.words.size() << " words";
        return 0.0;
    }
    // Measured from the first word's left edge to the second word's right edge, so it includes the
    // space between them.
    return pointsToMm(page.words[1].boxPt.right() - page.words[0].boxPt.left());
}

TEST(FieldSettingsPrint, AWideTextShrinksToItsWidthAndATextTooWideEvenThenStopsThePrint)
{
    Form form = startForm();
    showField(form, 9, QStringLiteral("Kovácsné Szentgyörgyvölgyi"), LeftMm, TopMm);
    form.field(9).name = QStringLiteral("Név");
    const double natural = printedWidth(form);
    // Without a natural width above 45 mm, fitting to 40 mm would test nothing.
    ASSERT_GT(natural, 45.0) << "the text must be wider than the width below";

    form.field(9).extras.fit = 40.0;
    const double shrunk = printedWidth(form);
    EXPECT_LE(shrunk, 40.0 + ToleranceMm);
    // The 3 % lower bound catches a text shrunk further than its fit width requires.
    EXPECT_GT(shrunk, 40.0 * 0.97) << "shrunk no more than it needs";

    form.field(9).extras.fit = natural + 5.0;
    EXPECT_NEAR(printedWidth(form), natural, ToleranceMm) << "a text that fits keeps its size";

    // 20 mm is expected to be too narrow even after shrinking, so printing must throw before
    // anything is drawn.
    form.field(9).extras.fit = 20.0;
    PdfSheet refused;
    try {
        printOn(refused, form);
        ADD_FAILURE() << "printed";
    } catch (const toolkit::Error& error) {
        // The message numbers fields from one, so slot 9 is expected as "10.".
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("10. mező (Név)"))) << error.what();
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("60 %"))) << error.what();
    }
    EXPECT_FALSE(refused.printed());
}

TEST(FieldSettingsPrint, MoreCharactersThanBoxesStopThePrintNamingTheField)
{
    Form form = startForm();
    showField(form, 2, QStringLiteral("123456789"), LeftMm, TopMm);
    form.field(2).name = QStringLiteral("Összeg");
    form.field(2).extras.boxes = model::Boxes{8, 5.0, {}, 0.0};
    try {
        // planning alone is expected to throw, so no printer or sheet is needed; nine characters
        // meet eight boxes.
        printing::planPage(form, {});
        ADD_FAILURE() << "planned";
    } catch (const toolkit::Error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("3. mező (Összeg)"))) << error.what();
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("8 doboz"))) << error.what();
    }
}

TEST(FieldSettingsPrint, KindsPrintTheirTextsWhereTheFieldStands)
{
    Form form = startForm();
    showField(form, 2, QStringLiteral("2001"), LeftMm, TopMm);
    showField(form, 4, QString(), LeftMm, TopMm + 10.0);
    form.field(4).extras.source = model::WordsOf{3, QString(), QStringLiteral(" forint"), true};
    showField(form, 8, QString(), LeftMm, TopMm + 20.0);
    form.field(8).extras.source = model::Counter{41, 1, 4};
    PdfSheet sheet;
    toolkit::Printer printer(sheet.target());
    // The texts come from the plan's sources, not from the captions, which are empty here.
    printing::layOutPage(printer, printing::planPage(form, {}, {QDate(2026, 12, 13), 1}));

    // The spelled-out number is expected on the row of field 4, 10 mm below the first, at 64 mm.
    EXPECT_NEAR(sheet.onlyWordCellMm(QStringLiteral("Kétezer-egy"), QStringLiteral("Times New Roman"), 12.0).y(),
                TopMm + 10.0 - 6.0, ToleranceMm);
    // The counter's text is expected to start at the field's left edge, 34 mm.
    EXPECT_NEAR(sheet.onlyWordCellMm(QStringLiteral("0042"), QStringLiteral("Times New Roman"), 12.0).x(), LeftMm - 6.0,
                ToleranceMm);
}

} // namespace
