// The printer object: positions, lines, units, fonts, pictures and the device context, printed to a
// PDF sheet and read back with poppler.
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"
#include "tests/printing/PrintedCell.h"
#include "tests/support/CaseName.h"
#include "tests/support/StripedDrawing.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/SheetImage.h"
#include "toolkit/printer/WholeJob.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using namespace printingtest;

// Every position read back from a PDF must agree with the position the printer was given to within
// a tenth of a millimetre.
constexpr double ToleranceMm = 0.1;
// The same face is set on the printer and handed to the readback, so a word's cell is measured
// with the font it was printed in.
const QString Face = QStringLiteral("Times New Roman");

// A printer in millimetres on a PDF sheet, with the program's font.
struct MmPrinter {
    // The unit is switched to millimetres before any position is set, so every later CurrentX,
    // CurrentY and TextHeight in the tests is in mm.
    explicit MmPrinter(const PdfSheet& sheet) : printer(sheet.target())
    {
        printer.setScaleMode(toolkit::vbMillimeters);
        printer.setFontName(Face);
        // Twelve points matches the size onlyWordCell assumes by default, so callers that keep
        // this size need not pass it.
        printer.setFontSize(12.0F);
    }
    toolkit::Printer printer;
};

// Returns the top-left corner, in mm, of the single word with this text on the sheet. Callers that
// printed at another size or turned the page pass that size and orientation, as PrintPosition does
// for its landscape cases.
QPointF onlyWordCell(const PdfSheet& sheet, const QString& text, double sizePt = 12.0, toolkit::PageOrientation orientation = toolkit::vbPRORPortrait)
{
    return sheet.onlyWordCellMm(text, Face, sizePt, orientation);
}

// An evenly grey picture of the given pixel size.
toolkit::Picture greyPicture(int width, int height, int grey)
{
    // RGB32 has no alpha channel, so every pixel is fully opaque grey and nothing of the page
    // shows through it.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(grey, grey, grey));
    return toolkit::Picture(image);
}

// A 0.005 em slack at 12 pt is 0.06 pt, about 0.02 mm, well inside ToleranceMm, so any mismatch
// this allows cannot move a cell past the later checks.
TEST(PdfReadback, PdfStatesTheAscentThePrinterMeasures)
{
    // The cell positions below rest on this: what pdftotext takes as a word's top is the font's
    // own ascent above the baseline, as the printer measures it.
    PdfSheet sheet;
    MmPrinter mm(sheet);
    mm.printer.Print(QStringLiteral("Ascent"));
    // EndDoc finishes the job and writes the PDF, which must happen before the file is read back.
    mm.printer.EndDoc();
    EXPECT_NEAR(pdfFontAscentPerEm(sheet.path()), fontAscentPerEm(*sheet.target(), Face, 12.0), 0.005);
}

// One row of the position table: the name becomes the test's name through CaseName, and x and y
// are in mm because MmPrinter works in millimetres.
struct PositionCase {
    const char* name;
    toolkit::PageOrientation orientation;
    float x;
    float y;
};

// Lets gtest show a case as its orientation number and position in failure messages, instead of as
// raw bytes.
void PrintTo(const PositionCase& c, std::ostream* out)
{
    *out << "orientation " << static_cast<int>(c.orientation) << " at " << c.x << ", " << c.y;
}

class PrintPosition : public ::testing::TestWithParam<PositionCase> {};

// The word's cell top-left, read back from the PDF, must sit at the CurrentX and CurrentY set just
// before Print, in either orientation.
TEST_P(PrintPosition, CellTopLeftLandsAtTheCurrentPosition)
{
    const PositionCase c = GetParam();
    PdfSheet sheet;
    MmPrinter mm(sheet);
    mm.printer.setOrientation(c.orientation);
    mm.printer.setCurrentX(c.x);
    mm.printer.setCurrentY(c.y);
    mm.printer.Print(QStringLiteral("Hxg"));
    mm.printer.EndDoc();

    // The orientation is passed on so the readback measures the cell on the page as it was
    // printed, upright or turned.
    const QPointF cell = onlyWordCell(sheet, QStringLiteral("Hxg"), 12.0, c.orientation);
    EXPECT_NEAR(cell.x(), static_cast<double>(c.x), ToleranceMm);
    EXPECT_NEAR(cell.y(), static_cast<double>(c.y), ToleranceMm);
}

// The corner case checks that nothing is added at 0, 0, the fractions check that positions are not
// rounded to whole millimetres, and x = 250 mm lies beyond a portrait sheet's width, so it only
// lands on the page if landscape really turns it.
INSTANTIATE_TEST_SUITE_P(Table, PrintPosition,
                         ::testing::Values(PositionCase{"Portrait", toolkit::vbPRORPortrait, 44.0F, 94.0F},
                                           PositionCase{"PortraitCorner", toolkit::vbPRORPortrait, 0.0F, 0.0F},
                                           PositionCase{"PortraitFractions", toolkit::vbPRORPortrait, 100.5F, 200.3F},
                                           PositionCase{"Landscape", toolkit::vbPRORLandscape, 44.0F, 94.0F},
                                           PositionCase{"LandscapeBeyondPortraitWidth", toolkit::vbPRORLandscape, 250.0F, 150.0F}),
                         testsupport::CaseName());

// Only the PDF page's proportions are checked: a landscape job must give a page wider than it is
// tall, a portrait job one taller than it is wide.
TEST(Printer, LandscapeTurnsTheSheet)
{
    for (const toolkit::PageOrientation orientation : {toolkit::vbPRORPortrait, toolkit::vbPRORLandscape}) {
        // A fresh sheet and printer on each pass, since each finished job is a document of its
        // own.
        PdfSheet sheet;
        MmPrinter mm(sheet);
        mm.printer.setOrientation(orientation);
        mm.printer.Print(QStringLiteral("Turned"));
        mm.printer.EndDoc();
        const PdfTextPage page = readPdfText(sheet.path());
        EXPECT_EQ(page.widthPt > page.heightPt, orientation == toolkit::vbPRORLandscape);
    }
}

// Every line of a multi-line Print starts at the X it began at, each one text height below the
// last, while the position left afterwards is at the left edge.
TEST(Printer, LineBreaksGoOneLineDownAtTheSameX)
{
    PdfSheet sheet;
    MmPrinter mm(sheet);
    mm.printer.setCurrentX(30.0F);
    mm.printer.setCurrentY(40.0F);
    // CR LF, a lone CR and a lone LF each end a line.
    mm.printer.Print(QStringLiteral("Line0\r\nLine1\rLine2\nLine3"));
    // Read while the job is still open, in mm, to predict where each line lands.
    const double lineHeight = static_cast<double>(mm.printer.TextHeight());
    // Although the lines were printed at x = 30, the position left behind is back at 0.
    EXPECT_FLOAT_EQ(mm.printer.CurrentX(), 0.0F);
    // Three breaks inside the string plus the line end after the last line make four steps. With a
    // line height h, Line3 sits at 40 + 3h and the position afterwards at 40 + 4h.
    EXPECT_NEAR(static_cast<double>(mm.printer.CurrentY()), 40.0 + 4 * lineHeight, 1e-3);
    mm.printer.EndDoc();

    // Line k must be read back at x = 30 mm and y = 40 + k·h mm.
    for (int k = 0; k < 4; ++k) {
        const QPointF cell = onlyWordCell(sheet, QStringLiteral("Line%1").arg(k));
        EXPECT_NEAR(cell.x(), 30.0, ToleranceMm) << k;
        EXPECT_NEAR(cell.y(), 40.0 + k * lineHeight, ToleranceMm) << k;
    }
}

// The cells of the single characters printed on `sheet`, in mm, in the order of `characters`.
std::vector<QPointF> characterCells(const PdfSheet& sheet, const QString& characters)
{
    // Each character is looked up as a one-letter word, so each must appear exactly once on the
    // sheet.
    std::vector<QPointF> cells;
    for (const QChar character : characters)
        cells.push_back(onlyWordCell(sheet, QString(character)));
    return cells;
}

// PrintCharacters, given a left edge for each character, must place them exactly where separate
// Print calls at those X positions would, on either text background.
TEST(Printer, PrintCharactersPutsEachWhereItWouldStandAlone)
{
    // A narrow digit, a wide capital and a letter outside ASCII, so that neither width nor
    // encoding can shift a cell unnoticed.
    const QString characters = QStringLiteral("7Wő");
    // Uneven, fractional gaps, so the positions can only come from this list and not from the
    // characters' own advance widths.
    const std::vector<float> lefts{20.0F, 26.5F, 33.25F};
    // On a transparent ground the row goes in one call; on the opaque ground a new page has, each
    // character is drawn by itself to fill its own cell.
    for (const bool transparent : {true, false}) {
        // Tags every failure in this pass with the background it was run on.
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        // The reference sheet: each character is printed by itself, with X and Y set before each
        // Print.
        PdfSheet alone;
        MmPrinter one(alone);
        if (transparent)
            one.printer.setTextBackground(toolkit::TextBackground::Transparent);
        for (std::size_t k = 0; k < lefts.size(); ++k) {
            one.printer.setCurrentX(lefts[k]);
            // Y is set again each time because each Print moves the position one line down.
            one.printer.setCurrentY(40.0F);
            one.printer.Print(QString(characters.at(static_cast<qsizetype>(k))));
        }
        one.printer.EndDoc();

        // The sheet under test: the whole row goes in through a single PrintCharacters call at y =
        // 40.
        PdfSheet row;
        MmPrinter all(row);
        if (transparent)
            all.printer.setTextBackground(toolkit::TextBackground::Transparent);
        all.printer.setCurrentY(40.0F);
        all.printer.PrintCharacters(characters, lefts);
        // Like Print, PrintCharacters leaves X at 0 and Y exactly one text height further down.
        EXPECT_FLOAT_EQ(all.printer.CurrentX(), 0.0F);
        EXPECT_NEAR(static_cast<double>(all.printer.CurrentY()), 40.0 + static_cast<double>(all.printer.TextHeight()), 1e-3);
        all.printer.EndDoc();

        const std::vector<QPointF> expected = characterCells(alone, characters);
        const std::vector<QPointF> printed = characterCells(row, characters);
        ASSERT_EQ(printed.size(), expected.size());
        for (std::size_t k = 0; k < printed.size(); ++k) {
            // The first check ties each cell to its requested left edge. The next two require the
            // row to match the separately printed characters to within a thousandth of a
            // millimetre, far tighter than ToleranceMm.
            EXPECT_NEAR(printed[k].x(), static_cast<double>(lefts[k]), ToleranceMm) << k;
            EXPECT_NEAR(printed[k].x(), expected[k].x(), 0.001) << k;
            EXPECT_NEAR(printed[k].y(), expected[k].y(), 0.001) << k;
        }
    }
}

TEST(Printer, TextHeightIsTheLineSpacingOfTheFont)
{
    PdfSheet sheet;
    MmPrinter mm(sheet);
    // The line height of the default 12 pt font, in mm.
    const double at12 = static_cast<double>(mm.printer.TextHeight());
    // A line is taller than the font's em (12 pt = 4.23 mm) and below twice it.
    EXPECT_GT(at12, pointsToMm(12.0));
    EXPECT_LT(at12, pointsToMm(24.0));
    mm.printer.setFontSize(24.0F);
    // Doubling the font size must double the line height, to within 0.01 mm.
    EXPECT_NEAR(static_cast<double>(mm.printer.TextHeight()), 2 * at12, 0.01);
    mm.printer.setScaleMode(toolkit::vbPoints);
    // The same height is expected in the new unit. One millimetre is 72 / 25.4 ≈ 2.835 pt, so the
    // 0.01 mm slack above becomes about 0.028 pt, hence 0.03.
    EXPECT_NEAR(static_cast<double>(mm.printer.TextHeight()), mmToPoints(2 * at12), 0.03);
}

// TextHeight measured before a job begins must equal TextHeight once a job is open, so layout
// worked out before printing stays valid.
TEST(Printer, TextHeightIsTheSameInsideAJob)
{
    PdfSheet sheet;
    MmPrinter mm(sheet);
    const float outside = mm.printer.TextHeight();
    // Setting the text background begins a job (see TextBackground.SettingItBeginsAJob), so the
    // second reading comes from inside it.
    mm.printer.setTextBackground(toolkit::TextBackground::Transparent);
    EXPECT_NEAR(static_cast<double>(mm.printer.TextHeight()), static_cast<double>(outside), 0.001);
    mm.printer.EndDoc();
}

// One row of the unit table: unitsPerMm is how many of the chosen unit make one millimetre.
struct UnitCase {
    const char* name;
    toolkit::ScaleMode scaleMode;
    double unitsPerMm;
};

void PrintTo(const UnitCase& c, std::ostream* out)
{
    *out << "ScaleMode " << static_cast<int>(c.scaleMode);
}

class ScaleModes : public ::testing::TestWithParam<UnitCase> {};

// The position is set in the case's unit as the mm position times unitsPerMm. For twips that is 44
// × 1440 / 25.4 ≈ 2494.5, and the word must still land at 44, 94 mm.
TEST_P(ScaleModes, PositionsAreInTheChosenUnit)
{
    const UnitCase c = GetParam();
    PdfSheet sheet;
    MmPrinter mm(sheet);
    mm.printer.setScaleMode(c.scaleMode);
    // The mode set is the mode read back.
    EXPECT_EQ(mm.printer.ScaleMode(), c.scaleMode);
    mm.printer.setCurrentX(static_cast<float>(44.0 * c.unitsPerMm));
    mm.printer.setCurrentY(static_cast<float>(94.0 * c.unitsPerMm));
    mm.printer.Print(QStringLiteral("Unit"));
    mm.printer.EndDoc();
    const QPointF cell = onlyWordCell(sheet, QStringLiteral("Unit"));
    EXPECT_NEAR(cell.x(), 44.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 94.0, ToleranceMm);
}

// Twips, points, inches, millimetres and centimetres, each with its count per millimetre.
INSTANTIATE_TEST_SUITE_P(Table, ScaleModes,
                         ::testing::Values(UnitCase{"Twips", toolkit::vbTwips, 1440.0 / 25.4},
                                           UnitCase{"Points", toolkit::vbPoints, 72.0 / 25.4},
                                           UnitCase{"Inches", toolkit::vbInches, 1.0 / 25.4},
                                           UnitCase{"Millimeters", toolkit::vbMillimeters, 1.0},
                                           UnitCase{"Centimeters", toolkit::vbCentimeters, 0.1}),
                         testsupport::CaseName());

// Changing the unit converts the stored position rather than keeping its number. 1440 twips is one
// inch, 25.4 mm, and 2880 twips is 50.8 mm.
TEST(Printer, ChangingTheUnitKeepsThePositionOnTheSameSpot)
{
    PdfSheet sheet;
    // A bare Printer, without MmPrinter, so the default unit can be checked.
    toolkit::Printer printer(sheet.target());
    EXPECT_EQ(printer.ScaleMode(), toolkit::vbTwips);
    printer.setCurrentX(1440.0F);
    printer.setCurrentY(2880.0F);
    printer.setScaleMode(toolkit::vbMillimeters);
    EXPECT_NEAR(static_cast<double>(printer.CurrentX()), 25.4, 1e-4);
    EXPECT_NEAR(static_cast<double>(printer.CurrentY()), 50.8, 1e-4);
}

TEST(Printer, RefusesUnknownSettings)
{
    PdfSheet sheet;
    toolkit::Printer printer(sheet.target());
    // Values no unit or orientation has, as a cast could make them.
    for (const short mode : std::initializer_list<short>{0, 3, 4, 8, -1}) {
        EXPECT_THROW(printer.setScaleMode(static_cast<toolkit::ScaleMode>(mode)), toolkit::Error) << mode;
    }
    for (const short orientation : std::initializer_list<short>{0, 3, -1}) {
        EXPECT_THROW(printer.setOrientation(static_cast<toolkit::PageOrientation>(orientation)), toolkit::Error)
            << orientation;
    }
    // Zero, negative, NaN and infinite sizes must each be refused.
    for (const float size : {0.0F, -12.0F, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(printer.setFontSize(size), toolkit::Error) << size;
    }
    // A refused value leaves the setting as it was.
    EXPECT_EQ(printer.ScaleMode(), toolkit::vbTwips);
    EXPECT_EQ(printer.Orientation(), toolkit::vbPRORPortrait);
    EXPECT_FLOAT_EQ(printer.FontSize(), 12.0F);
    // Neither the refused setters nor the getters begin a job, so no sheet is printed.
    EXPECT_FALSE(sheet.printed());
}

// 10.5 is exactly representable as a float, so the size must read back unchanged. The font name
// must read back as it was given.
TEST(Printer, FontSizeKeepsSinglePrecisionPoints)
{
    PdfSheet sheet;
    toolkit::Printer printer(sheet.target());
    printer.setFontSize(10.5F);
    EXPECT_FLOAT_EQ(printer.FontSize(), 10.5F);
    printer.setFontName(QStringLiteral("Liberation Sans"));
    EXPECT_EQ(printer.FontName(), QStringLiteral("Liberation Sans"));
}

// EndDoc with no job open writes no sheet, yet still resets the position to 0, 0.
TEST(Printer, EndDocWithoutAJobPrintsNoSheet)
{
    PdfSheet sheet;
    MmPrinter mm(sheet);
    mm.printer.setCurrentX(10.0F);
    mm.printer.setCurrentY(20.0F);
    // Setting CurrentX and CurrentY alone does not begin a job.
    mm.printer.EndDoc();
    EXPECT_FALSE(sheet.printed());
    EXPECT_FLOAT_EQ(mm.printer.CurrentX(), 0.0F);
    EXPECT_FLOAT_EQ(mm.printer.CurrentY(), 0.0F);
}

// A job given up leaves its PDF file empty and the printer ready for the next job, from the top of a new page.
TEST(Printer, AbortDocGivesUpTheJobAndTheNextBeginsAfresh)
{
    // The second sheet is used only after replaceTarget, to show what the printer carries over
    // into the next job.
    PdfSheet abandoned;
    PdfSheet next;
    MmPrinter mm(abandoned);
    mm.printer.Print(QStringLiteral("Feladva"));
    // A second page is opened so the abort must discard a job of several pages.
    mm.printer.NewPage();
    mm.printer.setCurrentX(10.0F);
    mm.printer.AbortDoc();
    // AbortDoc resets the position as EndDoc does.
    EXPECT_FLOAT_EQ(mm.printer.CurrentX(), 0.0F);
    // A zero-byte file: nothing of the abandoned job was written.
    EXPECT_EQ(QFileInfo(abandoned.path()).size(), 0);
    // A second AbortDoc and an EndDoc with no job open are both accepted without an error, and
    // neither writes the abandoned file.
    mm.printer.AbortDoc();
    mm.printer.EndDoc();
    EXPECT_EQ(QFileInfo(abandoned.path()).size(), 0) << "a job given up was ended after all";

    // The next Print on the new target begins a new job, which must hold exactly one page with
    // only its own word.
    mm.printer.replaceTarget(next.target());
    mm.printer.Print(QStringLiteral("Utana"));
    mm.printer.EndDoc();
    EXPECT_EQ(pdfPageCount(next.path()), 1);
    EXPECT_EQ(wordsWithText(readPdfText(next.path()), QStringLiteral("Utana")).size(), 1U);
}

// A drawing that fails half way gives its job up, so the next job on the same printer is a page of its own
// rather than the rest of the failed one.
TEST(Printer, AWholeJobThatFailsIsGivenUpAndTheNextHasOnlyItsOwnPage)
{
    PdfSheet failed;
    PdfSheet next;
    MmPrinter mm(failed);
    // printWhole runs the lambda as one job. When the lambda throws, the error reaches the caller
    // and the job is given up, so the file stays empty.
    EXPECT_THROW(toolkit::printWhole(mm.printer,
                                     [&] {
                                         mm.printer.Print(QStringLiteral("Felbehagyott"));
                                         throw toolkit::Error(QStringLiteral("A rajz elromlott."));
                                     }),
                 toolkit::Error);
    EXPECT_EQ(QFileInfo(failed.path()).size(), 0);

    mm.printer.replaceTarget(next.target());
    // A successful printWhole ends the job itself: no EndDoc is called, yet the PDF is complete
    // and readable.
    toolkit::printWhole(mm.printer, [&] { mm.printer.Print(QStringLiteral("Kovetkezo")); });
    const PdfTextPage page = readPdfText(next.path());
    EXPECT_EQ(pdfPageCount(next.path()), 1);
    EXPECT_EQ(wordsWithText(page, QStringLiteral("Kovetkezo")).size(), 1U);
    // Nothing printed in the failed job may turn up in the next one.
    EXPECT_TRUE(wordsWithText(page, QStringLiteral("Felbehagyott")).empty());
}

TEST(Printer, EachJobMakesItsOwnOnePageDocument)
{
    PdfSheet first;
    PdfSheet second;
    MmPrinter mm(first);
    mm.printer.Print(QStringLiteral("First"));
    mm.printer.EndDoc();
    mm.printer.replaceTarget(second.target());
    mm.printer.Print(QStringLiteral("Second"));
    mm.printer.EndDoc();
    EXPECT_EQ(wordsWithText(readPdfText(first.path()), QStringLiteral("First")).size(), 1U);
    EXPECT_EQ(wordsWithText(readPdfText(second.path()), QStringLiteral("Second")).size(), 1U);
    EXPECT_TRUE(wordsWithText(readPdfText(second.path()), QStringLiteral("First")).empty());
    // The trailing \n in the pattern keeps a count such as "Pages: 12" from matching; pdfinfo must
    // report exactly one page.
    const QString info = runTool(QStringLiteral("pdfinfo"), {second.path()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+1\n)")))) << info.toStdString();
}

// Scans arrive as 32-bit RGB (colour JPEG) or 8-bit grey (grey JPEG); other loaders give other formats.
struct FormatCase {
    // The QImage pixel format a case converts its picture to before painting.
    const char* name;
    QImage::Format format;
};

class PaintPictureFormats : public ::testing::TestWithParam<FormatCase> {};

// A picture of any of these formats must go into the PDF whole, at its own pixel size, stretched
// over the requested rectangle.
TEST_P(PaintPictureFormats, StretchesTheWholePictureFromItsFullResolution)
{
    // A3 leaves room for the whole rectangle on the sheet, negative corner included.
    PdfSheet sheet(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    MmPrinter mm(sheet);
    // The negative corner puts the picture partly before the printable origin and into the margin.
    const QRectF placeMm(-7.0, -4.0, 210.0, 296.0);
    // A 413 × 583 black picture converted to the case's format; the assertion ensures the
    // conversion really gave that format.
    const toolkit::Picture black(greyPicture(413, 583, 0).image().convertToFormat(GetParam().format));
    ASSERT_EQ(black.image().format(), GetParam().format);
    mm.printer.PaintPicture(black, static_cast<float>(placeMm.x()), static_cast<float>(placeMm.y()),
                            static_cast<float>(placeMm.width()), static_cast<float>(placeMm.height()));
    mm.printer.EndDoc();

    // Exactly one image, with its original pixel size, so the picture was not resampled down to
    // the placed size.
    const std::vector<PdfImage> images = listPdfImages(sheet.path());
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images.front().width, 413);
    EXPECT_EQ(images.front().height, 583);

    // The ink is searched for in the sheet's coordinates, so the placed rectangle is shifted by
    // the printable origin, and the found edges are shifted back before comparing.
    const QPointF origin = sheet.printableOriginMm();
    const QRectF found = findInkRectangleMm(sheet.path(), placeMm.translated(origin));
    ASSERT_FALSE(found.isNull());
    EXPECT_NEAR(found.left() - origin.x(), placeMm.left(), ToleranceMm);
    EXPECT_NEAR(found.top() - origin.y(), placeMm.top(), ToleranceMm);
    EXPECT_NEAR(found.width(), placeMm.width(), ToleranceMm);
    EXPECT_NEAR(found.height(), placeMm.height(), ToleranceMm);
}

INSTANTIATE_TEST_SUITE_P(Table, PaintPictureFormats,
                         ::testing::Values(FormatCase{"Rgb32", QImage::Format_RGB32},
                                           FormatCase{"Grayscale8", QImage::Format_Grayscale8},
                                           FormatCase{"Rgb888", QImage::Format_RGB888},
                                           FormatCase{"Argb32", QImage::Format_ARGB32}),
                         testsupport::CaseName());

// A drawn picture goes into a PDF as shapes, drawn once, never as pixels.
TEST(Printer, ADrawnPictureGoesIntoAPdfAsItIsDrawn)
{
    PdfSheet sheet(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    MmPrinter mm(sheet);
    // Both halves are black, so the drawing's ink reads back as one rectangle, just like the black
    // picture above.
    const auto drawing = std::make_shared<testsupport::StripedDrawing>(QSizeF(595.0, 842.0), Qt::black, Qt::black);
    const QRectF placeMm(-7.0, -4.0, 210.0, 296.0);
    mm.printer.PaintPicture(toolkit::Picture(drawing), static_cast<float>(placeMm.x()), static_cast<float>(placeMm.y()),
                            static_cast<float>(placeMm.width()), static_cast<float>(placeMm.height()));
    mm.printer.EndDoc();

    // Painted exactly once as shapes, never rendered to pixels, and no image in the PDF.
    EXPECT_EQ(drawing->paintings(), 1);
    EXPECT_TRUE(drawing->renderings().empty());
    EXPECT_TRUE(listPdfImages(sheet.path()).empty());
    const QPointF origin = sheet.printableOriginMm();
    const QRectF found = findInkRectangleMm(sheet.path(), placeMm.translated(origin));
    ASSERT_FALSE(found.isNull());
    EXPECT_NEAR(found.left() - origin.x(), placeMm.left(), ToleranceMm);
    EXPECT_NEAR(found.top() - origin.y(), placeMm.top(), ToleranceMm);
    EXPECT_NEAR(found.width(), placeMm.width(), ToleranceMm);
    EXPECT_NEAR(found.height(), placeMm.height(), ToleranceMm);
}

// On a sheet image a drawn picture is drawn at the sheet's own resolution, and only the part on the sheet.
TEST(Printer, ADrawnPictureIsDrawnOnASheetAtItsResolution)
{
    // 254 / 25.4 = 10 pixels per millimetre.
    constexpr int DotsPerInch = 254; // ten pixels to the millimetre
    const QPageLayout sheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5.0, 8.0, 5.0, 5.0),
                            QPageLayout::Millimeter);
    const auto drawing = std::make_shared<testsupport::StripedDrawing>(QSizeF(595.0, 842.0), Qt::red, Qt::blue);
    // renderSheet hands the lambda a printer that draws onto an image of the sheet at DotsPerInch;
    // the unit must be set inside the lambda.
    const QImage drawn = toolkit::renderSheet(sheet, DotsPerInch, [&](toolkit::Printer& printer) {
        printer.setScaleMode(toolkit::vbMillimeters);
        printer.PaintPicture(toolkit::Picture(drawing), -7.0F, -4.0F, 210.0F, 296.0F);
    });

    // On an image the drawing is rendered once and never painted as shapes.
    ASSERT_EQ(drawing->renderings().size(), 1U);
    EXPECT_EQ(drawing->paintings(), 0);
    const testsupport::StripedDrawing::Rendering rendering = drawing->renderings().front();
    // 210 mm × 10 = 2100 pixels wide and 296 mm × 10 = 2960 pixels tall: the full placed size at
    // the sheet's resolution.
    EXPECT_NEAR(rendering.size.width(), 2100, 1);
    EXPECT_NEAR(rendering.size.height(), 2960, 1);
    // The picture's corner lies 7 and 4 mm before the printable area's, 5 and 8 mm inside the sheet: its
    // first 2 mm across and none down lie off the sheet.
    EXPECT_NEAR(rendering.part.left(), 20, 1);
    // The top is not cut, since the picture starts 4 mm above the printable area, which itself
    // starts 8 mm down the sheet.
    EXPECT_EQ(rendering.part.top(), 0);
    // At 10 mm across the sheet the left half shows red; at 190 mm the right half shows blue.
    EXPECT_EQ(drawn.pixelColor(100, 1500), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(1900, 1500), QColor(Qt::blue));
    // Where the picture ends (1030 pixels across the sheet) the halves meet.
    EXPECT_EQ(drawn.pixelColor(1027, 1500), QColor(Qt::red));
    // Three pixels on either side of 1030 keep the check clear of anti-aliasing right at the
    // boundary.
    EXPECT_EQ(drawn.pixelColor(1033, 1500), QColor(Qt::blue));
}

// An empty Picture is refused with an Error before anything is drawn, so no job begins and no
// sheet is printed.
TEST(Printer, PaintPictureRefusesAnEmptyPicture)
{
    PdfSheet sheet;
    MmPrinter mm(sheet);
    EXPECT_THROW(mm.printer.PaintPicture(toolkit::Picture(), 0.0F, 0.0F, 10.0F, 10.0F), toolkit::Error);
    mm.printer.EndDoc();
    EXPECT_FALSE(sheet.printed());
}

// How many white pixels lie in the printed word's cell over a grey picture.
int whitePixelsInCell(std::optional<toolkit::TextBackground> background)
{
    // A nullopt background leaves the text background as a new page has it.
    PdfSheet sheet;
    MmPrinter mm(sheet);
    // Mid-grey (128) fills 100 × 100 mm under the word, so any pixel brighter than 200 must come
    // from a white fill behind the letters.
    mm.printer.PaintPicture(greyPicture(100, 100, 128), 0.0F, 0.0F, 100.0F, 100.0F);
    // Set after PaintPicture, which has already begun the job.
    if (background) {
        mm.printer.setTextBackground(*background);
    }
    mm.printer.setCurrentX(20.0F);
    mm.printer.setCurrentY(20.0F);
    mm.printer.Print(QStringLiteral("Over"));
    mm.printer.EndDoc();

    const std::vector<PdfWord> words = wordsWithText(readPdfText(sheet.path()), QStringLiteral("Over"));
    EXPECT_EQ(words.size(), 1U);
    if (words.empty()) {
        // Returning -1 makes the callers' checks fail: it is neither 0 nor above 100.
        return -1;
    }
    const QRectF boxPt = words.front().boxPt;
    // pdftotext gives the word box in points, so each corner is converted to mm for
    // renderPdfRegion.
    const QRectF boxMm(QPointF(pointsToMm(boxPt.left()), pointsToMm(boxPt.top())),
                       QPointF(pointsToMm(boxPt.right()), pointsToMm(boxPt.bottom())));
    // Only the word's box is rendered, at 300 dpi, as a grey image.
    const QImage grey = renderPdfRegion(sheet.path(), boxMm, 300).grey;
    int white = 0;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            // Both the grey picture (128) and the black letters fall below 200, so only a white
            // cell fill is counted.
            white += qGray(grey.pixel(x, y)) > 200 ? 1 : 0;
        }
    }
    return white;
}

TEST(TextBackground, TransparentLeavesThePictureAroundTheLetters)
{
    // On a transparent background not a single pixel in the cell may be white.
    EXPECT_EQ(whitePixelsInCell(toolkit::TextBackground::Transparent), 0);
}

TEST(TextBackground, APageStartsOpaqueAndFillsTheCellWithWhite)
{
    // Set explicitly to opaque or left as the page starts, more than 100 white pixels must appear,
    // so a page starts opaque.
    EXPECT_GT(whitePixelsInCell(toolkit::TextBackground::Opaque), 100);
    EXPECT_GT(whitePixelsInCell(std::nullopt), 100);
}

TEST(TextBackground, SettingItBeginsAJob)
{
    PdfSheet sheet;
    MmPrinter mm(sheet);
    // Setting the background begins a job even though nothing is drawn.
    mm.printer.setTextBackground(toolkit::TextBackground::Transparent);
    mm.printer.EndDoc();
    // Its page goes out, blank.
    EXPECT_TRUE(sheet.printed());
    EXPECT_TRUE(readPdfText(sheet.path()).words.empty());
}

// Each family once, however many foundries provide it.
TEST(PrinterFonts, AreTheFamiliesQtCanPrintWith)
{
    PdfSheet sheet;
    const toolkit::Printer printer(sheet.target());
    // The printer's font list must match Qt's families after uniqueFamilies, in count and in
    // order.
    const QStringList families = toolkit::uniqueFamilies(QFontDatabase::families());
    ASSERT_EQ(printer.FontCount(), families.size());
    for (int i = 0; i < printer.FontCount(); ++i) {
        EXPECT_EQ(printer.Fonts(i), families.at(i)) << i;
    }
    // Indexes below 0 or at FontCount and beyond are refused.
    EXPECT_THROW(printer.Fonts(-1), toolkit::Error);
    EXPECT_THROW(printer.Fonts(printer.FontCount()), toolkit::Error);
    // Querying fonts begins no job.
    EXPECT_FALSE(sheet.printed());
}

} // namespace
