// A batch that reads its table from the file at each step, as the command line and the window's jobs do:
// the same faults and the same pages as the table held in memory, for every kind of table file, the check
// planning the first sheet from its own reading, and a file changed between the check and the print refused
// with no page written.
#include "fill/Batch.h"
#include "fill/BatchCheck.h"
#include "fill/RowCheck.h"
#include "fill/RowChoice.h"

#include "model/Error.h"
#include "printing/PdfExport.h"
#include "table/TableSource.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/support/CaseName.h"
#include "tests/table/CountedReadings.h"
#include "tests/table/TableFiles.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// "Név" at (30, 30) and "Összeg" in four boxes at (120, 40): an amount of five digits is a fault.
model::Form cheque()
{
    model::Form form = printingtest::startForm();
    printingtest::showField(form, 0, QString(), 30.0, 30.0);
    printingtest::showField(form, 1, QString(), 120.0, 40.0);
    form.fieldCount = 2;
    form.field(0).name = QStringLiteral("Név:");
    form.field(1).name = QStringLiteral("Összeg:");
    form.field(1).extras.boxes = model::Boxes{4, 5.0, {}, 0.0};
    return form;
}

// The members, their second row's amount too long for its boxes, as a sheet's rows (from row 1).
const std::vector<QStringList> kMembers = {{"Név", "Összeg"}, {"Kiss", "100"}, {"Nagy", "12345"}, {"Tóth", "300"}};

QByteArray csv()
{
    QString text;
    for (const QStringList& row : kMembers)
        text += row.join(u';') + u'\n';
    return text.toUtf8();
}

QByteArray xlsx()
{
    return tabletest::zipOf(tabletest::xlsxParts({{"Tagok", tabletest::inlineSheetData(kMembers)}}, {}));
}

QByteArray ods()
{
    QString rows;
    for (const QStringList& row : kMembers) {
        rows += QStringLiteral("<table:table-row><table:table-cell><text:p>%1</text:p></table:table-cell>"
                               "<table:table-cell><text:p>%2</text:p></table:table-cell></table:table-row>")
                    .arg(row[0], row[1]);
    }
    return tabletest::zipOf(tabletest::odsParts("<table:table table:name=\"Tagok\">" + rows + "</table:table>"));
}

// Each text of the plans as "caption@x,y" (millimetres, to 0.01 mm), plan after plan.
QStringList textsOf(const std::vector<printing::PrintPlan>& plans)
{
    QStringList texts;
    for (const printing::PrintPlan& plan : plans) {
        for (const printing::PrintPlan::Text& text : plan.texts)
            texts.append(QStringLiteral("%1@%2,%3").arg(text.caption).arg(text.x, 0, 'f', 2).arg(text.y, 0, 'f', 2));
    }
    return texts;
}

struct FileCase {
    const char* name;
    const char* fileName;
    std::function<QByteArray()> bytes;
};

const FileCase kFiles[] = {
    {"Csv", "tagok.csv", csv},
    {"Xlsx", "tagok.xlsx", xlsx},
    {"Ods", "tagok.ods", ods},
};

class StreamedBatch : public ::testing::TestWithParam<FileCase> {
protected:
    StreamedBatch()
    {
        path_ = folder_.filePath(QString::fromUtf8(GetParam().fileName));
        tabletest::writeFile(path_, GetParam().bytes());
        held_ = table::readTable(path_);
        source_.emplace(path_);
        source_->forEachRow([](std::size_t, const table::TableRow&) { return true; });
    }

    fill::Batch batchOf(table::RowSource& rows, const QString& list) const
    {
        fill::Batch batch;
        batch.form = cheque();
        batch.table = &rows;
        batch.match = fill::matchColumns(batch.form, rows.header());
        batch.rows = fill::chooseRows(rows.lineOfRow(), list);
        return batch;
    }

    std::vector<fill::RowFault> faultsOf(const fill::Batch& batch) const
    {
        toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(QString()));
        return fill::checkRows(printer, batch.form, batch.match, *batch.table, fill::chosenAmong(batch.rows),
                               batch.picture);
    }

    // The words on each page of the batch printed into `pdf`.
    std::vector<QStringList> pagesOf(const fill::Batch& batch, const QString& pdf) const
    {
        {
            toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(pdf));
            fill::printBatch(printer, batch);
        }
        std::vector<QStringList> pages;
        for (int page = 1; page <= printingtest::pdfPageCount(pdf); ++page) {
            QStringList words;
            for (const printingtest::PdfWord& word : printingtest::readPdfText(pdf, page).words)
                words.append(word.text);
            pages.push_back(words);
        }
        return pages;
    }

    QTemporaryDir folder_;
    QString path_;
    table::Table held_;
    std::optional<table::TableSource> source_;
};

TEST_P(StreamedBatch, FindsTheFaultsTheHeldTableHas)
{
    table::HeldTable held(held_);
    const std::vector<fill::RowFault> expected = faultsOf(batchOf(held, {}));
    const std::vector<fill::RowFault> found = faultsOf(batchOf(*source_, {}));
    ASSERT_EQ(expected.size(), 1U);
    EXPECT_EQ(expected.front().row, 3);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k].row, expected[k].row);
        EXPECT_EQ(found[k].column, expected[k].column);
        EXPECT_EQ(found[k].field, expected[k].field);
        EXPECT_EQ(found[k].problem, expected[k].problem);
    }
}

TEST_P(StreamedBatch, PrintsThePagesTheHeldTablePrints)
{
    table::HeldTable held(held_);
    const std::vector<QStringList> expected = pagesOf(batchOf(held, QStringLiteral("2,4")), folder_.filePath("held.pdf"));
    const std::vector<QStringList> printed = pagesOf(batchOf(*source_, QStringLiteral("2,4")), folder_.filePath("read.pdf"));
    ASSERT_EQ(expected.size(), 2U);
    EXPECT_TRUE(expected[0].contains(QStringLiteral("Kiss")));
    EXPECT_TRUE(expected[1].contains(QStringLiteral("Tóth")));
    EXPECT_EQ(printed, expected);
}

// The check reads the table once and plans the first sheet from that reading: three forms to a sheet, the
// first slot used already, so that rows 2 and 4 fill slots 2 and 3 as the job prints them.
TEST_P(StreamedBatch, ChecksWithOneReadingThatPlansTheFirstSheet)
{
    tabletest::CountedReadings counted(path_);
    table::TableSource source(path_, {}, counted);
    source.forEachRow([](std::size_t, const table::TableRow&) { return true; });
    fill::Batch batch = batchOf(source, QStringLiteral("2,4"));
    batch.form.sheet = model::Sheet{3, 0.0, 99.0};
    batch.startSlot = 2;
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(QString()));

    counted.readings = 0;
    const fill::CheckedBatch checked = fill::checkBatch(printer, batch);
    EXPECT_EQ(counted.readings, 1);
    EXPECT_TRUE(checked.faults.empty());
    ASSERT_EQ(checked.firstSheet.size(), 2U);
    const QStringList texts = textsOf(checked.firstSheet);
    const QStringList rowsTwoAndFour[] = {{"Kiss", "100"}, {"Tóth", "300"}};
    EXPECT_EQ(texts, textsOf(fill::sheetPlans(batch, 0, rowsTwoAndFour)));
    EXPECT_TRUE(texts.filter(QStringLiteral("Kiss@")).size() == 1 && texts.filter(QStringLiteral("Tóth@")).size() == 1)
        << texts.join(u' ').toStdString();

    // Every row: the third is at fault, and no sheet is planned.
    batch.rows = fill::chooseRows(source.lineOfRow(), {});
    counted.readings = 0;
    const fill::CheckedBatch faulty = fill::checkBatch(printer, batch);
    EXPECT_EQ(counted.readings, 1);
    ASSERT_EQ(faulty.faults.size(), 1U);
    EXPECT_EQ(faulty.faults.front().row, 3);
    EXPECT_TRUE(faulty.firstSheet.empty());
}

// A job that knows nothing of the table before its check, as the command line's: the same reading matches
// the columns as the header comes, chooses the rows by their numbers and plans the first sheet from them.
TEST_P(StreamedBatch, ChecksAnUnreadTableWithOneReading)
{
    tabletest::CountedReadings counted(path_);
    table::TableSource source(path_, {}, counted);
    fill::Batch batch;
    batch.form = cheque();
    batch.table = &source;
    batch.form.sheet = model::Sheet{3, 0.0, 99.0};
    batch.startSlot = 2;
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(QString()));
    QStringList headers;
    const fill::MatchColumns match = [&headers](fill::Batch& matched, const QStringList& header) {
        headers.append(header.join(u'|'));
        matched.match = fill::matchColumns(matched.form, header);
    };

    const fill::CheckedBatch checked = fill::checkBatch(printer, batch, fill::RowList(QStringLiteral("2,4")), match);
    EXPECT_EQ(counted.readings, 1);
    EXPECT_EQ(headers, QStringList{QStringLiteral("Név|Összeg")});
    EXPECT_EQ(batch.rows, (std::vector<std::size_t>{0, 2}));
    EXPECT_TRUE(checked.faults.empty());
    const QStringList rowsTwoAndFour[] = {{"Kiss", "100"}, {"Tóth", "300"}};
    EXPECT_EQ(textsOf(checked.firstSheet), textsOf(fill::sheetPlans(batch, 0, rowsTwoAndFour)));

    // Every row: the third's amount is at fault, in the column the header matched.
    fill::Batch every = batch;
    every.match = {};
    const fill::CheckedBatch faulty = fill::checkBatch(printer, every, fill::RowList(QString()), match);
    EXPECT_EQ(every.rows, (std::vector<std::size_t>{0, 1, 2}));
    ASSERT_EQ(faulty.faults.size(), 1U);
    EXPECT_EQ(faulty.faults.front().row, 3);
    EXPECT_EQ(faulty.faults.front().column, QStringLiteral("Összeg"));
    EXPECT_TRUE(faulty.firstSheet.empty());

    // A row the table does not have is refused.
    fill::Batch beyond = batch;
    EXPECT_THROW(fill::checkBatch(printer, beyond, fill::RowList(QStringLiteral("9")), match), model::Error);
}

TEST_P(StreamedBatch, FileChangedAfterTheCheckPrintsNothing)
{
    const fill::Batch batch = batchOf(*source_, QStringLiteral("2,4"));
    ASSERT_TRUE(faultsOf(batch).empty());
    // The same bytes saved again: the file is no longer the one checked.
    tabletest::writeFile(path_, GetParam().bytes());
    const QString pdf = folder_.filePath("tagok.pdf");
    const QPageLayout sheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    try {
        printing::exportPdf(pdf, sheet, [&](toolkit::Printer& printer) { fill::printBatch(printer, batch); });
        ADD_FAILURE() << "a changed table was printed";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("megváltozott, amióta beolvastam"))) << error.what();
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QString::fromUtf8(GetParam().fileName)});
}

INSTANTIATE_TEST_SUITE_P(Files, StreamedBatch, ::testing::ValuesIn(kFiles), testsupport::CaseName{});

} // namespace
