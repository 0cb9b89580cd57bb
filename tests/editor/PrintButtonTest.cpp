// The print button of the real window: which controls it reads, printed onto PDF sheets and read
// back. The layout's own rules are tested in tests/printing; here the texts, readouts, corrections,
// field count, orientation and font size come from the window's controls as a person sets them.
#include "tests/editor/PrintWindow.h"
#include "tests/support/CaseName.h"

#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QTest>

namespace {

using printingtest::PdfSheet;
using editortest::PrintWindowFixture;

constexpr double ToleranceMm = 0.1;
constexpr int Slot = 5;

// Twips that the readouts show as 50,0 and 100,0.
constexpr float FiftyMmTwips = 1815.0F;
constexpr float HundredMmTwips = 3631.0F;

QStringList printedWords(const PdfSheet& sheet)
{
    QStringList words;
    for (const printingtest::PdfWord& word : printingtest::readPdfText(sheet.path()).words) {
        words << word.text;
    }
    return words;
}

class PrintButton : public PrintWindowFixture {};

// The worked example: a label dragged until its readouts show 50,0 and 100,0 prints its text
// with the top-left corner of its first cell 44 mm from the left and 94 mm from the top.
TEST_F(PrintButton, ADraggedFieldPrintsAtItsReadoutsLessSixMillimetres)
{
    editor::Start& window = openShown();
    typeField(Slot, QStringLiteral("Mezo"));
    toolkit::Label& label = window.Label1(Slot);
    label.setLeft(1005.0F);
    label.setTop(1500.0F);
    const QPoint grip(8, 5);
    ASSERT_EQ(label.widget()->parentWidget()->childAt(label.widget()->pos() + grip), label.widget());

    // 54 and 142 pixels are 810 and 2130 twips: the label's corner lands on 1815, 3630.
    QTest::mousePress(label.widget(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(label.widget(), grip + QPoint(54, 142));
    QTest::mouseRelease(label.widget(), Qt::LeftButton, {}, grip);
    ASSERT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("50,0"));
    ASSERT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("100,0"));

    PdfSheet sheet;
    pressPrintOn(sheet);

    EXPECT_TRUE(dialogs_.messages().empty());
    const printingtest::PdfTextPage page = printingtest::readPdfText(sheet.path());
    EXPECT_LT(page.widthPt, page.heightPt);
    const QPointF cell = sheet.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0);
    EXPECT_NEAR(cell.x(), 44.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 94.0, ToleranceMm);
}

struct CorrectionCase {
    const char* name;
    const char* x;
    const char* y;
    double xMm;
    double yMm;
};

void PrintTo(const CorrectionCase& c, std::ostream* out)
{
    *out << c.name;
}

class TypedCorrections : public PrintButton, public ::testing::WithParamInterface<CorrectionCase> {};

// The text corrections typed into their boxes move every text by their plain number, each axis by
// its own box.
TEST_P(TypedCorrections, MoveTheTextByTheirPlainNumber)
{
    editor::Start& window = openShown();
    typeField(Slot, QStringLiteral("Mezo"));
    place(Slot, FiftyMmTwips, HundredMmTwips);
    ASSERT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("50,0"));
    ASSERT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("100,0"));
    retype(window.txtXkorrekcio, QString::fromUtf8(GetParam().x));
    retype(window.txtYkorrekcio, QString::fromUtf8(GetParam().y));
    ASSERT_EQ(window.txtXkorrekcio.Text(), QString::fromUtf8(GetParam().x));

    PdfSheet sheet;
    pressPrintOn(sheet);

    EXPECT_TRUE(dialogs_.messages().empty());
    const QPointF cell = sheet.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0);
    EXPECT_NEAR(cell.x(), GetParam().xMm, ToleranceMm);
    EXPECT_NEAR(cell.y(), GetParam().yMm, ToleranceMm);
}

INSTANTIATE_TEST_SUITE_P(Table, TypedCorrections,
                         ::testing::Values(CorrectionCase{"Zero", "0", "0", 44.0, 94.0},
                                           CorrectionCase{"MinusTwo", "-2", "-2", 42.0, 92.0},
                                           CorrectionCase{"SpacesAround", " 2 ", "+1", 46.0, 95.0},
                                           CorrectionCase{"EachAxisItsOwnBox", "3", "-1", 47.0, 93.0}),
                         testsupport::CaseName());

// Fields typed without being moved print where the screen shows their labels: the second column
// 55,1 mm from the edge, not on top of the first column's fields.
TEST_F(PrintButton, FieldsTypedWithoutADragPrintWhereTheyAreShown)
{
    editor::Start& window = openShown();
    typeField(10, QStringLiteral("Elso"));
    typeField(34, QStringLiteral("Masodik"));
    ASSERT_EQ(window.Label1(10).Left(), 175.0F);
    ASSERT_EQ(window.Label1(34).Left(), 2000.0F);

    PdfSheet sheet;
    pressPrintOn(sheet);

    EXPECT_TRUE(dialogs_.messages().empty());
    // Readouts 4,8 / 53,0 and 55,1 / 57,8 mm, less the 6 mm shift.
    const QPointF first = sheet.onlyWordCellMm(QStringLiteral("Elso"), Face, 12.0);
    const QPointF second = sheet.onlyWordCellMm(QStringLiteral("Masodik"), Face, 12.0);
    EXPECT_NEAR(first.x(), 175.0 / 36.31 - 6.0, 0.1);
    EXPECT_NEAR(first.y(), 1925.0 / 36.31 - 6.0, 0.1);
    EXPECT_NEAR(second.x(), 2000.0 / 36.31 - 6.0, 0.1);
    EXPECT_NEAR(second.y(), 2100.0 / 36.31 - 6.0, 0.1);
    // The status line says where the page went.
    EXPECT_EQ(window.StatusText(), QStringLiteral("A nyomtatás elküldve: %1").arg(sheet.path()));
}

// A slot beyond the field count keeps its text but prints nothing, nor does a slot of spaces.
TEST_F(PrintButton, HiddenAndBlankSlotsPrintNothing)
{
    editor::Start& window = openShown();
    typeField(0, QStringLiteral("Latszik"));
    place(0, FiftyMmTwips, FiftyMmTwips);
    typeField(2, QStringLiteral("   "));
    place(2, FiftyMmTwips, 2500.0F);
    typeField(30, QStringLiteral("Rejtett"));
    place(30, FiftyMmTwips, HundredMmTwips);

    PdfSheet allFields;
    pressPrintOn(allFields);
    EXPECT_EQ(printedWords(allFields), QStringList({QStringLiteral("Latszik"), QStringLiteral("Rejtett")}));

    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("10"));
    ASSERT_FALSE(window.Label1(30).Visible());
    ASSERT_EQ(window.Label1(30).Caption(), QStringLiteral("Rejtett"));
    PdfSheet tenFields;
    pressPrintOn(tenFields);
    EXPECT_EQ(printedWords(tenFields), QStringList{QStringLiteral("Latszik")});
    EXPECT_TRUE(dialogs_.messages().empty());
}

// Field 24's box takes line breaks; each typed line prints trimmed, one line height lower.
TEST_F(PrintButton, TheMultiLineFieldPrintsEachTypedLineOneLineHeightLower)
{
    editor::Start& window = openShown();
    typeField(23, QStringLiteral("abc"));
    QTest::keyClick(window.Text1(23).widget(), Qt::Key_Return);
    editortest::typeText(window.Text1(23).widget(), QStringLiteral("  def  "));
    ASSERT_EQ(window.Label1(23).Caption(), QStringLiteral("abc\r\n  def  "));
    place(23, 1090.0F, 2180.0F);
    ASSERT_EQ(window.lbBal(23).Caption(), QStringLiteral("30,0"));
    ASSERT_EQ(window.lbTop(23).Caption(), QStringLiteral("60,0"));

    PdfSheet sheet;
    pressPrintOn(sheet);

    EXPECT_TRUE(dialogs_.messages().empty());
    const double lineHeight = sheet.lineHeightMm(Face, 12.0F);
    const QPointF first = sheet.onlyWordCellMm(QStringLiteral("abc"), Face, 12.0);
    const QPointF second = sheet.onlyWordCellMm(QStringLiteral("def"), Face, 12.0);
    EXPECT_NEAR(first.x(), 24.0, ToleranceMm);
    EXPECT_NEAR(first.y(), 54.0, ToleranceMm);
    EXPECT_NEAR(second.x(), 24.0, ToleranceMm);
    EXPECT_NEAR(second.y(), 54.0 + lineHeight, ToleranceMm);
}

// "Fekvő" turns the page; the text keeps its position, measured in the turned page.
TEST_F(PrintButton, LandscapeTurnsThePageAndKeepsThePositions)
{
    editor::Start& window = openShown();
    typeField(Slot, QStringLiteral("Mezo"));
    place(Slot, FiftyMmTwips, HundredMmTwips);
    QTest::mouseClick(window.opOrientacio(0).widget(), Qt::LeftButton);
    ASSERT_TRUE(window.opOrientacio(0).Value());

    PdfSheet sheet;
    pressPrintOn(sheet);

    const printingtest::PdfTextPage page = printingtest::readPdfText(sheet.path());
    EXPECT_GT(page.widthPt, page.heightPt);
    const QPointF cell = sheet.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0, toolkit::vbPRORLandscape);
    EXPECT_NEAR(cell.x(), 44.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 94.0, ToleranceMm);
}

// The size chosen in the size list is the printed size: the word grows by 16 / 12.
TEST_F(PrintButton, TheChosenFontSizeIsPrinted)
{
    editor::Start& window = openShown();
    typeField(Slot, QStringLiteral("Mezo"));
    place(Slot, FiftyMmTwips, HundredMmTwips);
    PdfSheet at12;
    pressPrintOn(at12);
    editortest::chooseFromList(window.cmbBetuMeret, QStringLiteral("16"));
    PdfSheet at16;
    pressPrintOn(at16);

    const auto heightOf = [](const PdfSheet& sheet) {
        const std::vector<printingtest::PdfWord> words =
            printingtest::wordsWithText(printingtest::readPdfText(sheet.path()), QStringLiteral("Mezo"));
        EXPECT_EQ(words.size(), 1U);
        return words.empty() ? 0.0 : words.front().boxPt.height();
    };
    const double height12 = heightOf(at12);
    ASSERT_GT(height12, 0.0);
    EXPECT_NEAR(heightOf(at16) / height12, 16.0 / 12.0, 0.01);
    EXPECT_TRUE(dialogs_.messages().empty());
}

// Ctrl+P prints as the button does and Ctrl+Shift+P opens the preview, also while a text box has the
// focus.
TEST_F(PrintButton, CtrlPPrintsAndCtrlShiftPPreviews)
{
    editor::Start& window = openShown();
    typeField(Slot, QStringLiteral("Mezo"));
    place(Slot, FiftyMmTwips, HundredMmTwips);

    PdfSheet sheet;
    std::unique_ptr<toolkit::PrinterTarget> previous = toolkit::setPrinterTarget(sheet.target());
    QTest::keyClick(window.Text1(Slot).widget(), Qt::Key_P, Qt::ControlModifier);
    toolkit::setPrinterTarget(std::move(previous));
    const QPointF cell = sheet.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0);
    EXPECT_NEAR(cell.x(), 44.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 94.0, ToleranceMm);

    ASSERT_EQ(window.printing().printPreview(), nullptr);
    QTest::keyClick(window.Text1(Slot).widget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(window.printing().printPreview(), nullptr);
    EXPECT_TRUE(window.printing().printPreview()->isVisible());
    EXPECT_TRUE(dialogs_.messages().empty());
}

} // namespace
