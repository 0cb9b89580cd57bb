// A job of the command line reads its table twice whatever it fills from: once to check every row, which
// also finds the header the columns are matched by and the first sheet the PDF's paper goes by, and once to
// print. Run in the test's own process, so that the readings can be counted.
#include "app/FillJob.h"
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/TemplateFile.h"
#include "tests/printing/PdfReadback.h"
#include "tests/support/CaseName.h"
#include "tests/table/CountedReadings.h"
#include "tests/table/TableFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

namespace {

// "Név:" and "Összeg:", three forms to a sheet 99 mm apart.
model::Form memberFee()
{
    model::Form form;
    form.name = QStringLiteral("Tagdíj");
    form.fieldCount = 2;
    form.field(0).name = QStringLiteral("Név:");
    form.field(1).name = QStringLiteral("Összeg:");
    for (int slot = 0; slot < form.fieldCount; ++slot) {
        form.field(slot).left = model::Twips::fromScreen(static_cast<float>((40.0 + 60.0 * slot) * model::MmTwip));
        form.field(slot).top = model::Twips::fromScreen(static_cast<float>(40.0 * model::MmTwip));
    }
    form.sheet = model::Sheet{3, 0.0, 99.0};
    return form;
}

const QStringList kMembers[] = {{"Név", "Összeg"}, {"Kiss", "100"}, {"Nagy", "200"}, {"Tóth", "300"}, {"Szabó", "400"}};

QByteArray csv()
{
    QString text;
    for (const QStringList& row : kMembers)
        text += row.join(u';') + u'\n';
    return text.toUtf8();
}

QByteArray xlsx()
{
    QString rows;
    for (int row = 0; row < static_cast<int>(std::size(kMembers)); ++row) {
        rows += QStringLiteral(R"(<row r="%1">)").arg(row + 1);
        for (int column = 0; column < 2; ++column) {
            rows += QStringLiteral(R"(<c r="%1%2" t="inlineStr"><is><t>%3</t></is></c>)")
                        .arg(QChar(u'A' + column))
                        .arg(row + 1)
                        .arg(kMembers[row][column]);
        }
        rows += QStringLiteral("</row>");
    }
    return tabletest::zipOf(tabletest::xlsxParts({{"Tagok", "<sheetData>" + rows + "</sheetData>"}}, {}));
}

struct ReadingCase {
    const char* name;
    const char* fileName;
    std::function<QByteArray()> bytes;
    const char* rows;
    int startSlot;
    int sheets;
};

const ReadingCase kCases[] = {
    {"CsvEveryRow", "tagok.csv", csv, "", 1, 2},
    {"CsvRowsFromTheSecondSlot", "tagok.csv", csv, "4-", 2, 1},
    {"XlsxEveryRow", "tagok.xlsx", xlsx, "", 1, 2},
};

class FillJobReadings : public ::testing::TestWithParam<ReadingCase> {
protected:
    FillJobReadings()
    {
        const model::TemplateFile file(templates());
        const model::Form form = memberFee();
        model::Nyomtatvany record = model::recordOf(form);
        file.appendNew(record, model::ExtrasFile(file).changeWith(form));
    }

    QString templates() const { return folder_.filePath(QStringLiteral("Nyomtatvanyok.dat")); }

    QTemporaryDir folder_;
};

TEST_P(FillJobReadings, ReadsTheFileOnceToCheckAndOnceToPrint)
{
    const QString data = folder_.filePath(QString::fromUtf8(GetParam().fileName));
    tabletest::writeFile(data, GetParam().bytes());
    app::FillRequest request;
    request.templateName = QStringLiteral("Tagdíj");
    request.data = data;
    request.rows = QString::fromUtf8(GetParam().rows);
    request.startSlot = GetParam().startSlot;
    request.pdf = folder_.filePath(QStringLiteral("tagdij.pdf"));
    QString out;
    QString err;
    QTextStream output(&out);
    QTextStream errors(&err);
    tabletest::CountedReadings counted(data);

    ASSERT_EQ(app::runFill(templates(), request, output, errors, counted), 0) << err.toStdString();
    EXPECT_EQ(counted.readings, 2);
    EXPECT_EQ(printingtest::pdfPageCount(request.pdf), GetParam().sheets);
    QStringList lastPage;
    for (const printingtest::PdfWord& word : printingtest::readPdfText(request.pdf, GetParam().sheets).words)
        lastPage.append(word.text);
    EXPECT_TRUE(lastPage.contains(QStringLiteral("Szabó"))) << lastPage.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tables, FillJobReadings, ::testing::ValuesIn(kCases), testsupport::CaseName{});

} // namespace
