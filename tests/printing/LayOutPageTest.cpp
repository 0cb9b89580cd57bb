// The print layout printed to PDF sheets and read back: where each text and the picture land.
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"
#include "tests/support/CaseName.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace printingtest;
using model::Form;
using model::Millimetres;

// Positions read back from a PDF must match the expected millimetres to within 0.1 mm.
constexpr double ToleranceMm = 0.1;
// The font of startForm, so cellOf can find the printed words in this face at 12 points.
const QString Face = QStringLiteral("Times New Roman");

// Prints one job onto the given sheet through a printer bound to the sheet's target; with no
// picture given, only the texts print.
void printOn(const PdfSheet& sheet, const Form& form, const printing::PictureOnPage& picture = {})
{
    toolkit::Printer printer(sheet.target());
    printForm(form, printer, picture);
}

// The cell of the one word `text` printed on the sheet, in mm from the printable origin.
QPointF cellOf(const PdfSheet& sheet, const QString& text, toolkit::PageOrientation orientation = toolkit::vbPRORPortrait)
{
    return sheet.onlyWordCellMm(text, Face, 12.0, orientation);
}

// A solid black picture, so every pixel counts as ink and the found rectangle is the picture's
// whole extent.
toolkit::Picture blackPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return toolkit::Picture(image);
}

// One row of the placement table: readouts `bal` and `top` and the two corrections go in; `xMm`
// and `yMm` are where the word's cell must land from the printable origin.
struct PlaceCase {
    const char* name;
    double bal; // the readouts, mm
    double top;
    double xKorrekcio;
    double yKorrekcio;
    bool landscape;
    double xMm;
    double yMm;
};

// Lets gtest print a case's values in failure messages instead of raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << "readouts " << c.bal << " / " << c.top << ", corrections " << c.xKorrekcio << " / " << c.yKorrekcio
         << (c.landscape ? ", landscape" : ", portrait");
}

class TextPlace : public ::testing::TestWithParam<PlaceCase> {};

// The expected cell is the readout less 6 mm plus the correction on each axis, e.g. PlusOne: x =
// 50 − 6 + 1 = 45, y = 100 − 6 + 1 = 95.
TEST_P(TextPlace, ReadoutLessSixPlusCorrection)
{
    const PlaceCase c = GetParam();
    Form form = startForm();
    form.xCorrection = Millimetres::of(c.xKorrekcio);
    form.yCorrection = Millimetres::of(c.yKorrekcio);
    form.orientation = c.landscape ? model::Orientation::Landscape : model::Orientation::Portrait;
    showField(form, 7, QStringLiteral("Mezo"), c.bal, c.top);
    PdfSheet sheet;
    printOn(sheet, form);

    // The cell is measured from the printable origin of the page as turned, so cellOf needs the
    // same orientation the form asked for.
    const toolkit::PageOrientation orientation = c.landscape ? toolkit::vbPRORLandscape : toolkit::vbPRORPortrait;
    const PdfTextPage page = readPdfText(sheet.path());
    // A landscape form must come out on a sheet wider than it is tall, and a portrait one on a
    // sheet that is not.
    EXPECT_EQ(page.widthPt > page.heightPt, c.landscape);
    const QPointF cell = cellOf(sheet, QStringLiteral("Mezo"), orientation);
    EXPECT_NEAR(cell.x(), c.xMm, ToleranceMm);
    EXPECT_NEAR(cell.y(), c.yMm, ToleranceMm);
}

// Worked rows: OppositeSigns gives 50 − 6 + 3 = 47 and 100 − 6 − 1 = 93; TenthsOfAMillimetre gives
// 28.8 − 6 = 22.8 and 200.5 − 6 = 194.5; LandscapeBeyondPortraitWidth puts x at 250 mm, past the
// 210 mm portrait width, so it only lands at 244 if the page is really turned.
INSTANTIATE_TEST_SUITE_P(Table, TextPlace,
                         ::testing::Values(PlaceCase{"NoCorrection", 50.0, 100.0, 0.0, 0.0, false, 44.0, 94.0},
                                           PlaceCase{"PlusOne", 50.0, 100.0, 1.0, 1.0, false, 45.0, 95.0},
                                           PlaceCase{"MinusTwo", 50.0, 100.0, -2.0, -2.0, false, 42.0, 92.0},
                                           PlaceCase{"EachAxisOnItsOwn", 50.0, 100.0, 2.0, 0.0, false, 46.0, 94.0},
                                           PlaceCase{"OppositeSigns", 50.0, 100.0, 3.0, -1.0, false, 47.0, 93.0},
                                           PlaceCase{"TenthsOfAMillimetre", 28.8, 200.5, 0.0, 0.0, false, 22.8, 194.5},
                                           PlaceCase{"Landscape", 50.0, 100.0, 0.0, 0.0, true, 44.0, 94.0},
                                           PlaceCase{"LandscapeBeyondPortraitWidth", 250.0, 150.0, 0.0, 0.0, true, 244.0, 144.0}),
                         testsupport::CaseName());

// Slot 23 splits its text into lines, trims each line, and steps them down by one line height. The
// lines start at x 30 − 6 = 24, and line k sits at 54 + k line heights.
TEST(LayOutPage, MultiLineFieldPrintsTrimmedLinesOneLineHeightApart)
{
    Form form = startForm();
    showField(form, 23, QStringLiteral("abc\r\n   def   \r\nghi"), 30.0, 60.0);
    PdfSheet sheet;
    printOn(sheet, form);

    // The step between printed lines is the face's line height at 12 points, in millimetres.
    const double lineHeight = sheet.lineHeightMm(Face, 12.0F);
    const QStringList lines{"abc", "def", "ghi"};
    for (int k = 0; k < lines.size(); ++k) {
        const QPointF cell = cellOf(sheet, lines.at(k));
        EXPECT_NEAR(cell.x(), 24.0, ToleranceMm) << k;
        EXPECT_NEAR(cell.y(), 54.0 + k * lineHeight, ToleranceMm) << k;
    }
}

// A trailing CR LF must not add an empty third print line, so the page holds exactly the two
// words.
TEST(LayOutPage, MultiLineFieldEndingWithABreakPrintsEachLineOnce)
{
    Form form = startForm();
    showField(form, 23, QStringLiteral("egy\r\nketto\r\n"), 30.0, 60.0);
    PdfSheet sheet;
    printOn(sheet, form);
    const PdfTextPage page = readPdfText(sheet.path());
    ASSERT_EQ(page.words.size(), 2U);
    EXPECT_EQ(page.words[0].text, QStringLiteral("egy"));
    EXPECT_EQ(page.words[1].text, QStringLiteral("ketto"));
}

// Slots 0 and 1 print their text as given: "Bal" lands at 50 − 6 = 44, while the leading spaces of
// "    Jobb" move it right.
TEST(LayOutPage, OtherSlotsPrintTheirCaptionUntrimmed)
{
    Form form = startForm();
    showField(form, 0, QStringLiteral("Bal"), 50.0, 50.0);
    showField(form, 1, QStringLiteral("    Jobb"), 50.0, 70.0);
    PdfSheet sheet;
    printOn(sheet, form);
    // Leading spaces push the text to the right of the field's x.
    EXPECT_NEAR(cellOf(sheet, QStringLiteral("Bal")).x(), 44.0, ToleranceMm);
    // The 1.5 mm only shows that the text moved right; it does not measure the spaces' width.
    EXPECT_GT(cellOf(sheet, QStringLiteral("Jobb")).x(), 44.0 + 1.5);
}

// Three ways to print nothing: a hidden field, a text of only spaces, and an empty text on slot
// 46. Only "Latszik" may reach the page.
TEST(LayOutPage, HiddenAndBlankSlotsPrintNothing)
{
    Form form = startForm();
    showField(form, 0, QStringLiteral("Latszik"), 50.0, 50.0);
    showField(form, 1, QStringLiteral("Rejtett"), 50.0, 70.0);
    form.field(1).shown = false;
    showField(form, 2, QStringLiteral("   "), 50.0, 90.0);
    showField(form, 46, QString(), 50.0, 110.0);
    PdfSheet sheet;
    printOn(sheet, form);
    const PdfTextPage page = readPdfText(sheet.path());
    ASSERT_EQ(page.words.size(), 1U);
    EXPECT_EQ(page.words[0].text, QStringLiteral("Latszik"));
}

// With the start values, the picture covers a rectangle from (−7, −4) mm, sized as the 210 × 296
// mm paper. Its 620 × 874 pixels must reach the PDF unscaled.
TEST(LayOutPage, PictureWithStartValuesCoversMinus7Minus4By210x296AtFullResolution)
{
    Form form = startForm();
    // A3 with wide margins keeps the whole rectangle on the sheet.
    PdfSheet sheet(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    printOn(sheet, form, {blackPicture(620, 874), {}, {}});

    const std::vector<PdfImage> images = listPdfImages(sheet.path());
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].width, 620);
    EXPECT_EQ(images[0].height, 874);

    const QPointF origin = sheet.printableOriginMm();
    // The search window is the expected rectangle moved from printable-origin coordinates into
    // sheet coordinates.
    const QRectF found = findInkRectangleMm(sheet.path(), QRectF(-7.0, -4.0, 210.0, 296.0).translated(origin));
    ASSERT_FALSE(found.isNull());
    EXPECT_NEAR(found.left() - origin.x(), -7.0, ToleranceMm);
    EXPECT_NEAR(found.top() - origin.y(), -4.0, ToleranceMm);
    EXPECT_NEAR(found.width(), 210.0, ToleranceMm);
    EXPECT_NEAR(found.height(), 296.0, ToleranceMm);
}

// A mid-grey picture under one word. In the word's box, the darkest pixel below 64 shows the
// letters, and the lightest below 200 shows that no white background was painted behind them.
TEST(LayOutPage, TextsLieOnThePictureWithoutWhiteAroundTheLetters)
{
    Form form = startForm();
    QImage grey(50, 70, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    showField(form, 0, QStringLiteral("Folotte"), 50.0, 50.0);
    PdfSheet sheet;
    printOn(sheet, form, {toolkit::Picture(grey), {}, {}});

    const std::vector<PdfWord> words = wordsWithText(readPdfText(sheet.path()), QStringLiteral("Folotte"));
    ASSERT_EQ(words.size(), 1U);
    const QRectF boxPt = words[0].boxPt;
    const QRectF boxMm(QPointF(pointsToMm(boxPt.left()), pointsToMm(boxPt.top())),
                       QPointF(pointsToMm(boxPt.right()), pointsToMm(boxPt.bottom())));
    // Renders only the word's box, converted from points to millimetres, at 300 dpi, then scans it
    // for its darkest and lightest grey.
    const QImage cell = renderPdfRegion(sheet.path(), boxMm, 300).grey;
    int darkestInk = 255;
    int lightest = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            darkestInk = std::min(darkestInk, qGray(cell.pixel(x, y)));
            lightest = std::max(lightest, qGray(cell.pixel(x, y)));
        }
    }
    EXPECT_LT(darkestInk, 64);  // the letters are there
    EXPECT_LT(lightest, 200);   // and the grey picture shows all around them
}

TEST(LayOutPage, WithoutAPictureTheTextsPrintAlone)
{
    Form form = startForm();
    showField(form, 0, QStringLiteral("Egyedul"), 50.0, 50.0);
    PdfSheet sheet;
    printOn(sheet, form);
    EXPECT_TRUE(listPdfImages(sheet.path()).empty());
    EXPECT_EQ(wordsWithText(readPdfText(sheet.path()), QStringLiteral("Egyedul")).size(), 1U);
}

// Each refusal must throw toolkit::Error and leave the sheet with no job. The three refusals are
// an empty form, a paper width of zero, and a font size of zero points.
TEST(LayOutPage, ARefusedPlanSendsNoJob)
{
    const std::vector<std::function<void(Form&)>> refusals{
        [](Form&) {}, // nothing to print
        [](Form& form) {
            showField(form, 0, QStringLiteral("x"), 50.0, 50.0);
            form.paper.width = Millimetres::of(0.0);
        },
        [](Form& form) {
            showField(form, 0, QStringLiteral("x"), 50.0, 50.0);
            form.font.points = 0.0;
        },
    };
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        Form form = startForm();
        refusals[i](form);
        PdfSheet sheet;
        EXPECT_THROW(printOn(sheet, form), toolkit::Error) << i;
        EXPECT_FALSE(sheet.printed()) << i;
    }
}

TEST(LayOutPage, TheDefaultPrinterPrintsOnTheInstalledTarget)
{
    Form form = startForm();
    showField(form, 0, QStringLiteral("Alapertelmezett"), 50.0, 100.0);
    PdfSheet sheet;
    // setPrinterTarget hands back the target it replaced, which must exist so that it can be put
    // back once the default printer has printed.
    std::unique_ptr<toolkit::PrinterTarget> previous = toolkit::setPrinterTarget(sheet.target());
    ASSERT_NE(previous, nullptr);
    printForm(form, toolkit::printer());
    // Putting the previous target back keeps later tests from printing onto this sheet.
    toolkit::setPrinterTarget(std::move(previous));
    // The default printer must place text exactly as a directly built printer does: 50 − 6 = 44
    // and 100 − 6 = 94.
    const QPointF cell = cellOf(sheet, QStringLiteral("Alapertelmezett"));
    EXPECT_NEAR(cell.x(), 44.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 94.0, ToleranceMm);
}

} // namespace
