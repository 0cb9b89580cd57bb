// A printer is installed but none is the default: printing names what is missing, and nothing is
// sent. The printer is a queue of a CUPS scheduler of the test's own (CupsScheduler.h).
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/FormToPrint.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QFileInfo>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace {

using namespace printingtest;

class NoDefaultPrinter : public WithCupsScheduler<::testing::Test, CupsScheduler::QueueRole::NotDefault> {};

TEST_F(NoDefaultPrinter, PrintingSaysNoDefaultPrinterIsChosen)
{
    ASSERT_EQ(QPrinterInfo::availablePrinterNames(), QStringList{scheduler->queueName()});
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    model::Form form = startForm();
    showField(form, 0, QStringLiteral("x"), 50.0, 50.0);
    try {
        printForm(form, toolkit::printer());
        FAIL() << "printed without a default printer";
    } catch (const toolkit::Error& error) {
        EXPECT_STREQ(error.what(), "Nincs alapértelmezett nyomtató kiválasztva.");
    }
    EXPECT_FALSE(QFileInfo::exists(scheduler->outputPath()));
}

} // namespace
