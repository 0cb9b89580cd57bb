// What the screen shows is what prints: the field labels show the chosen face at the size that
// makes a text as wide on the picture, in twips at the screen scale, as it is on the paper.
#include "tests/editor/PrintWindow.h"
#include "tests/support/CaseName.h"

#include "editor/Scale.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace {

using printingtest::PdfSheet;
using editortest::PrintWindowFixture;

constexpr int Slot = 5;
// Thirty letters in one word, accents included, so that the PDF holds it as one box.
const QString Text = QStringLiteral("Árvíztűrő-tükörfúrógép-Kovács1");

struct FaceCase {
    const char* name;
    const char* face;
    const char* size;
};

class PrintFont : public PrintWindowFixture, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(PrintFont, ATextIsAsWideOnScreenAsOnPaper)
{
    ASSERT_EQ(Text.size(), 30);
    const QString face = QString::fromUtf8(GetParam().face);
    const QString size = QString::fromUtf8(GetParam().size);
    editor::Start& window = openShown();
    typeField(Slot, Text);
    place(Slot, 1500.0F, 3000.0F);
    editortest::chooseFromList(window.cmbBetuTipus, face);
    editortest::chooseFromList(window.cmbBetuMeret, size);

    const QWidget* label = window.Label1(Slot).widget();
    EXPECT_EQ(QFontInfo(label->font()).family(), face);
    const double screenPixels = QFontMetricsF(label->font(), label).horizontalAdvance(Text);
    const double screenMm = screenPixels * static_cast<double>(toolkit::TwipsPerPixel) / editor::MmTwip;
    // The label sizes itself to its text, within a pixel.
    EXPECT_NEAR(window.Label1(Slot).Width() / toolkit::TwipsPerPixel, screenPixels, 1.5);

    PdfSheet sheet;
    pressPrintOn(sheet);
    const std::vector<printingtest::PdfWord> words =
        printingtest::wordsWithText(printingtest::readPdfText(sheet.path()), Text);
    ASSERT_EQ(words.size(), 1U);
    const double printedMm = printingtest::pointsToMm(words.front().boxPt.width());

    EXPECT_NEAR(screenMm / printedMm, 1.0, 0.01) << "screen " << screenMm << " mm, printed " << printedMm << " mm";
}

INSTANTIATE_TEST_SUITE_P(
    FacesAndSizes, PrintFont,
    ::testing::Values(FaceCase{"Serif8", "Liberation Serif", "8"}, FaceCase{"Serif12", "Liberation Serif", "12"},
                      FaceCase{"Serif18", "Liberation Serif", "18"}, FaceCase{"Sans8", "Liberation Sans", "8"},
                      FaceCase{"Sans12", "Liberation Sans", "12"}, FaceCase{"Sans18", "Liberation Sans", "18"},
                      FaceCase{"DejaVu8", "DejaVu Sans", "8"}, FaceCase{"DejaVu12", "DejaVu Sans", "12"},
                      FaceCase{"DejaVu18", "DejaVu Sans", "18"}),
    testsupport::CaseName());

} // namespace
