// A job of the command line that prints reads its table twice, as one that writes a PDF does: once to check
// every row, once to send the pages. Run in the test's own process, so that the readings can be counted;
// the printer is the queue of a CUPS scheduler of the test's own (CupsScheduler.h), so a program of its own.
#include "app/FillJob.h"
#include "tests/app/MemberFeeJob.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PdfReadback.h"
#include "tests/table/CountedReadings.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using printingtest::CupsScheduler;

class NoFixture : public ::testing::Test {};
class FillJobPrintReadings : public printingtest::WithCupsScheduler<NoFixture> {};

TEST_F(FillJobPrintReadings, ReadsTheFileOnceToCheckAndOnceToPrint)
{
    const apptest::MemberFeeFolder folder;
    app::FillRequest request = folder.requestFrom(QStringLiteral("tagok.csv"), apptest::memberFeeCsv());
    request.print = true;
    request.printer = scheduler->queueName();
    QString out;
    QString err;
    QTextStream output(&out);
    QTextStream errors(&err);
    tabletest::CountedReadings counted(request.data);

    ASSERT_EQ(app::runFill(folder.templates(), request, output, errors, counted), 0) << err.toStdString();
    EXPECT_EQ(counted.readings, 2);
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    EXPECT_EQ(scheduler->jobsWrittenOf(scheduler->queueName()), 1);
    // Four members, three forms to a sheet: two sheets, the last holding the fourth member.
    EXPECT_EQ(printingtest::pdfPageCount(scheduler->outputPath()), 2);
    QStringList lastPage;
    for (const printingtest::PdfWord& word : printingtest::readPdfText(scheduler->outputPath(), 2).words)
        lastPage.append(word.text);
    EXPECT_TRUE(lastPage.contains(QStringLiteral("Szabó"))) << lastPage.join(u' ').toStdString();
}

} // namespace
