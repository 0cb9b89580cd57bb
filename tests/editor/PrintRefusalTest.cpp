// A print the window's boxes cannot support stops before any job: the print button's message box
// names the box and its text, and no sheet comes out.
#include "tests/editor/PrintWindow.h"

#include "toolkit/dialogs/Dialogs.h"

#include <QTest>

namespace {

using printing_test::PdfSheet;
using testsupport::PrintWindowFixture;

constexpr int Slot = 5;

enum class Fault {
    CustomPaperLeftEmpty,
    HeightWithAPoint,
    FontSizeZero,
    ReadoutNotANumber,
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
    case Fault::ReadoutNotANumber: window.lbTop(Slot).setCaption(QStringLiteral("100.0")); break;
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
    EXPECT_EQ(message.flags, toolkit::vbCritical);
    for (const char* named : GetParam().named) {
        EXPECT_TRUE(message.prompt.contains(QString::fromUtf8(named))) << message.prompt.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedBox,
    ::testing::Values(RefusalCase{"CustomPaperLeftEmpty", Fault::CustomPaperLeftEmpty, {"Szélesség", "„”"}},
                      RefusalCase{"HeightWithAPoint", Fault::HeightWithAPoint, {"Magasság", "„296.5”"}},
                      RefusalCase{"FontSizeZero", Fault::FontSizeZero, {"betűméret", "„0”"}},
                      RefusalCase{"ReadoutNotANumber", Fault::ReadoutNotANumber, {"6. mező", "„100.0”"}},
                      RefusalCase{"NothingToPrint", Fault::NothingToPrint, {"Nincs mit nyomtatni"}},
                      RefusalCase{"OnlyEmptyLinesInField24", Fault::OnlyEmptyLinesInField24, {"Nincs mit nyomtatni"}}),
    [](const auto& row) { return std::string(row.param.name); });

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
