// The print button with no printer installed: the window says so in a message box. The CUPS client
// is pointed at a scheduler that does not exist, so the machine's own printers play no part.
#include "tests/editor/StartFixture.h"
#include "tests/printing/NoPrinterSuite.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QTest>

namespace {

class PrintWithoutPrinter : public printing_test::WithoutPrinters<testsupport::StartFixture> {};

TEST_F(PrintWithoutPrinter, TheButtonSaysNoPrinterIsInstalled)
{
    editor::Start& window = open();
    QTest::keyClicks(window.Text1(5).widget(), QStringLiteral("Mezo"));
    ASSERT_EQ(window.Label1(5).Caption(), QStringLiteral("Mezo"));

    window.cmdPrint.setValue(true);

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].prompt, QStringLiteral("Nincs telepített nyomtató."));
    EXPECT_EQ(dialogs_.messages()[0].flags, toolkit::vbCritical);
}

} // namespace
