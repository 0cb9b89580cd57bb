// A job of the command line reads its table twice whatever it fills from: once to check every row, which
// also finds the header the columns are matched by and the first sheet the PDF's paper goes by, and once to
// print. Run in the test's own process, so that the readings can be counted.
#include "app/FillJob.h"
#include "tests/app/MemberFeeJob.h"
#include "tests/printing/PdfReadback.h"
#include "tests/support/CaseName.h"
#include "tests/table/CountedReadings.h"

#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ReadingCase {
    const char* name;
    const char* fileName;
    std::function<QByteArray()> bytes;
    const char* rows;
    int startSlot;
    int sheets;
};

const ReadingCase kCases[] = {
    {"CsvEveryRow", "tagok.csv", apptest::memberFeeCsv, "", 1, 2},
    {"CsvRowsFromTheSecondSlot", "tagok.csv", apptest::memberFeeCsv, "4-", 2, 1},
    {"XlsxEveryRow", "tagok.xlsx", apptest::memberFeeXlsx, "", 1, 2},
};

class FillJobReadings : public ::testing::TestWithParam<ReadingCase> {
protected:
    apptest::MemberFeeFolder folder_;
};

TEST_P(FillJobReadings, ReadsTheFileOnceToCheckAndOnceToPrint)
{
    app::FillRequest request = folder_.requestFrom(QString::fromUtf8(GetParam().fileName), GetParam().bytes());
    request.rows = QString::fromUtf8(GetParam().rows);
    request.startSlot = GetParam().startSlot;
    request.pdf = folder_.path(QStringLiteral("tagdij.pdf"));
    QString out;
    QString err;
    QTextStream output(&out);
    QTextStream errors(&err);
    tabletest::CountedReadings counted(request.data);

    ASSERT_EQ(app::runFill(folder_.templates(), request, output, errors, counted), 0) << err.toStdString();
    EXPECT_EQ(counted.readings, 2);
    EXPECT_EQ(printingtest::pdfPageCount(request.pdf), GetParam().sheets);
    QStringList lastPage;
    for (const printingtest::PdfWord& word : printingtest::readPdfText(request.pdf, GetParam().sheets).words)
        lastPage.append(word.text);
    EXPECT_TRUE(lastPage.contains(QStringLiteral("Szabó"))) << lastPage.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tables, FillJobReadings, ::testing::ValuesIn(kCases), testsupport::CaseName{});

} // namespace
