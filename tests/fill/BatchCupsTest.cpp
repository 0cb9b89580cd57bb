// A table's batch printed to a CUPS queue (a scheduler of the test's own, CupsScheduler.h): when the table
// turns out changed half way through the print, the job is given up and no sheet of it reaches the queue, as
// no PDF file is written for it.
#include "fill/Batch.h"
#include "fill/RowChoice.h"

#include "model/Error.h"
#include "table/TableSource.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/table/TableFiles.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace printingtest;

class BatchToQueue : public WithCupsScheduler<::testing::Test> {};

TEST_F(BatchToQueue, ATableChangedHalfWaySendsNoSheet)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tagok.csv"));
    const QByteArray members = "N\xc3\xa9v\nKiss\nNagy\nT\xc3\xb3th\n";
    tabletest::writeFile(path, members);
    table::TableSource source(path);
    source.forEachRow([](std::size_t, const table::TableRow&) { return true; });
    fill::Batch batch;
    batch.form = startForm();
    showField(batch.form, 0, QString(), 30.0, 30.0);
    batch.form.fieldCount = 1;
    batch.form.field(0).name = QStringLiteral("Név:");
    batch.table = &source;
    batch.match = fill::matchColumns(batch.form, source.header());
    batch.rows = fill::chooseRows(source.lineOfRow(), {});

    const int before = scheduler->jobsWrittenOf(scheduler->queueName());
    toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>());
    std::size_t sheetsBegun = 0;
    // The table saved again (the same bytes) while its second sheet is about to go out.
    const fill::GoOn saveMeanwhile = [&](const fill::BatchProgress&) {
        if (++sheetsBegun == 2)
            tabletest::writeFile(path, members);
        return true;
    };
    try {
        fill::printBatch(printer, batch, saveMeanwhile);
        ADD_FAILURE() << "a changed table was printed";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("megváltozott, amióta beolvastam"))) << error.what();
    }
    EXPECT_GE(sheetsBegun, 2U) << "the change came before a sheet was drawn";

    // The printer goes on: its next job is the only one the queue writes.
    printer.Print(QStringLiteral("Utana"));
    printer.EndDoc();
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();
    EXPECT_EQ(scheduler->jobsWrittenOf(scheduler->queueName()) - before, 1);
    EXPECT_EQ(pdfPageCount(scheduler->outputPath()), 1);
    const PdfTextPage page = readPdfText(scheduler->outputPath());
    EXPECT_EQ(wordsWithText(page, QStringLiteral("Utana")).size(), 1U);
    EXPECT_TRUE(wordsWithText(page, QStringLiteral("Kiss")).empty());
}

} // namespace
