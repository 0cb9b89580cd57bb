// A print the window's boxes cannot support stops before any job: the print button's message box
// names the box and its text, and no sheet comes out.
#include "tests/editor/PrintWindow.h"
#include "tests/support/CaseName.h"

#include "toolkit/dialogs/Dialogs.h"

#include <QTest>

namespace {

using printingtest::PdfSheet;
using editortest::PrintWindowFixture;

constexpr int Slot = 5;

enum class Fault {
    CustomPaperLeftEmpty,
    HeightWithAPoint,
    FontSizeZero,
    NothingToPrint,
    OnlyEmptyLinesInField24,
};

struct RefusalCase {
    const char* name;
    Fault fault;
    std::vector<const char*> named; // what the message must name
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrintRefusal : public PrintWindowFixture {
protected:
    void typeFieldAt50And100()
    {
        typeField(Slot, QStringLiteral("Mezo"));
        place(Slot, 1815.0F, 3631.0F);
    }
};

class RefusedBox : public PrintRefusal, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedBox, NamesTheBoxInAMessageAndPrintsNothing)
{
    editor::Start& window = openShown();
    const bool noText = GetParam().fault == Fault::NothingToPrint || GetParam().fault == Fault::OnlyEmptyLinesInField24;
    if (!noText) {
        typeFieldAt50And100();
    }
    switch (GetParam().fault) {
    case Fault::CustomPaperLeftEmpty:
        // "Egyedi" empties both paper boxes.
        QTest::mouseClick(window.opEgyedi.widget(), Qt::LeftButton);
        ASSERT_EQ(window.txtSzeles.Text(), QString());
        break;
    case Fault::HeightWithAPoint: retype(window.txtMagas, QStringLiteral("296.5")); break;
    case Fault::FontSizeZero: retype(window.cmbBetuMeret, QStringLiteral("0")); break;
    case Fault::NothingToPrint: break;
    case Fault::OnlyEmptyLinesInField24:
        window.Text1(23).SetFocus();
        QTest::keyClick(window.Text1(23).widget(), Qt::Key_Return);
        QTest::keyClick(window.Text1(23).widget(), Qt::Key_Return);
        ASSERT_EQ(window.Label1(23).Caption(), QStringLiteral("\r\n\r\n"));
        break;
    }

    PdfSheet sheet;
    pressPrintOn(sheet);

    EXPECT_FALSE(sheet.printed());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const testsupport::ScriptedDialogs::Message& message = dialogs_.messages()[0];
    // Nothing to print is a notice, not a failure.
    EXPECT_EQ(message.style, noText ? toolkit::vbInformation : toolkit::vbCritical);
    for (const char* named : GetParam().named) {
        EXPECT_TRUE(message.prompt.contains(QString::fromUtf8(named))) << message.prompt.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedBox,
    ::testing::Values(RefusalCase{"CustomPaperLeftEmpty", Fault::CustomPaperLeftEmpty, {"Szélesség", "„”"}},
                      RefusalCase{"HeightWithAPoint", Fault::HeightWithAPoint, {"Magasság", "„296.5”"}},
                      RefusalCase{"FontSizeZero", Fault::FontSizeZero, {"betűméret", "„0”"}},
                      RefusalCase{"NothingToPrint", Fault::NothingToPrint, {"Nincs mit nyomtatni"}},
                      RefusalCase{"OnlyEmptyLinesInField24", Fault::OnlyEmptyLinesInField24, {"Nincs mit nyomtatni"}}),
    testsupport::CaseName());

// A correction box holding what it cannot mean stops the print with its name and text, and no sheet:
// the text corrections take whole millimetres only (a template keeps no more) and no more than the
// paper in their direction, the picture's take locale numbers; none takes letters, an empty box or a
// number past 16 bits.
TEST_F(PrintRefusal, CorrectionBoxesRefuseWhatTheyCannotMean)
{
    editor::Start& window = openShown();
    typeFieldAt50And100();
    const struct {
        toolkit::TextBox editor::Start::*box;
        const char* named;
        std::vector<const char*> refused;
    } boxes[] = {
        {&editor::Start::txtXkorrekcio, "Vízszintes korrekció” (szöveg)", {"1,5", "abc", "", "99999", "30000", "211"}},
        {&editor::Start::txtYkorrekcio, "Függőleges korrekció” (szöveg)", {"1,5", "abc", "", "99999", "-30000", "-297"}},
        {&editor::Start::txtXKepKorrekcio, "Vízszintes korrekció” (háttérkép)", {"abc", "", "99999"}},
        {&editor::Start::txtYKepKorrekcio, "Függőleges korrekció” (háttérkép)", {"abc", "", "99999"}},
    };
    for (const auto& box : boxes) {
        for (const char* text : box.refused) {
            SCOPED_TRACE(std::string(box.named) + " " + text);
            retype(window.*box.box, QString::fromUtf8(text));
            const std::size_t before = dialogs_.messages().size();
            PdfSheet sheet;
            pressPrintOn(sheet);
            EXPECT_FALSE(sheet.printed());
            ASSERT_EQ(dialogs_.messages().size(), before + 1);
            const QString prompt = dialogs_.messages().back().prompt;
            EXPECT_TRUE(prompt.contains(QString::fromUtf8(box.named)) &&
                        prompt.contains(QStringLiteral("„%1”").arg(QString::fromUtf8(text))))
                << prompt.toStdString();
        }
        retype(window.*box.box, QStringLiteral("0"));
    }

    // Whole numbers move the texts exactly as before; the picture's boxes also take "1,5".
    retype(window.txtXkorrekcio, QStringLiteral("-2"));
    retype(window.txtYkorrekcio, QStringLiteral("3"));
    retype(window.txtXKepKorrekcio, QStringLiteral("1,5"));
    PdfSheet printed;
    pressPrintOn(printed);
    const QPointF cell = printed.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0);
    EXPECT_NEAR(cell.x(), 42.0, 0.1);
    EXPECT_NEAR(cell.y(), 97.0, 0.1);
}

// A refused print leaves no job half begun: once the box is put right, the next press prints one
// sheet with the text in its place.
TEST_F(PrintRefusal, TheNextPrintAfterARefusalPrintsNormally)
{
    editor::Start& window = openShown();
    typeFieldAt50And100();
    retype(window.cmbBetuMeret, QStringLiteral("0"));
    PdfSheet refused;
    pressPrintOn(refused);
    ASSERT_EQ(dialogs_.messages().size(), 1U);

    retype(window.cmbBetuMeret, QStringLiteral("12"));
    PdfSheet printed;
    pressPrintOn(printed);

    EXPECT_FALSE(refused.printed());
    EXPECT_EQ(dialogs_.messages().size(), 1U);
    const QPointF cell = printed.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0);
    EXPECT_NEAR(cell.x(), 44.0, 0.1);
    EXPECT_NEAR(cell.y(), 94.0, 0.1);
}

} // namespace
