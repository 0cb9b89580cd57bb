// A printer is installed but none is the default: printing names what is missing, and nothing is
// sent. The printer is a queue of a CUPS scheduler of the test's own (CupsScheduler.h).
#include "printing/PrintForm.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/FormInputs.h"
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
    printing::PrintInputs inputs = startInputs();
    showField(inputs, 0, QStringLiteral("x"), QStringLiteral("50,0"), QStringLiteral("50,0"));
    try {
        printing::printForm(inputs, toolkit::printer(), hungarian());
        FAIL() << "printed without a default printer";
    } catch (const toolkit::Error& error) {
        EXPECT_STREQ(error.what(), "Nincs alapértelmezett nyomtató kiválasztva.");
    }
    EXPECT_FALSE(QFileInfo::exists(scheduler->outputPath()));
}

} // namespace
