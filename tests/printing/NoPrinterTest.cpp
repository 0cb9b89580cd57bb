// With no printer installed: the font list still works, and printing stops with a Hungarian message
// before anything is sent. The CUPS client is pointed at a scheduler that does not exist, so the
// machine's own printers play no part.
#include "tests/printing/FormToPrint.h"
#include "tests/printing/NoPrinterSuite.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

class NoPrinter : public printingtest::WithoutPrinters<::testing::Test> {};

TEST_F(NoPrinter, FontListNeedsNoPrinter)
{
    const QStringList families = toolkit::uniqueFamilies(QFontDatabase::families());
    EXPECT_EQ(toolkit::printer().FontCount(), families.size());
    if (toolkit::printer().FontCount() > 0) {
        EXPECT_EQ(toolkit::printer().Fonts(0), families.at(0));
    }
}

TEST_F(NoPrinter, PrintingSaysNoPrinterIsInstalled)
{
    model::Form form = printingtest::startForm();
    printingtest::showField(form, 0, QStringLiteral("x"), 50.0, 50.0);
    try {
        printingtest::printForm(form, toolkit::printer());
        FAIL() << "printed without a printer";
    } catch (const toolkit::Error& error) {
        EXPECT_STREQ(error.what(), "Nincs telepített nyomtató.");
    }
}

} // namespace
