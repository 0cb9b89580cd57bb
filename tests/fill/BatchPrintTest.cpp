// A batch printed to one PDF file and read back: a page for each row in the rows' order, or several forms
// to a sheet, each text at its field's place within 0.1 mm.
#include "fill/Batch.h"

#include "model/Error.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfObjects.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PrintedCell.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each coordinate is checked on its own against this tolerance, so a text off by more than 0.1 mm
// in x or y fails.
constexpr double ToleranceMm = 0.1;
// Texts land 6 mm up and left of their fields' readouts.
constexpr double TextShiftMm = 6.0;

// "Név" at (30, 30) and "Összeg" at (120, 40), with a running number at (30, 60).
model::Form cheque()
{
    // Field 0 keeps the saved text "mentett"; every page of a batch with a table must show the
    // row's name there instead, which the first test checks with expectAbsent.
    model::Form form = printingtest::startForm();
    form.name = QStringLiteral("Csekk");
    printingtest::showField(form, 0, QStringLiteral("mentett"), 30.0, 30.0);
    printingtest::showField(form, 1, QString(), 120.0, 40.0);
    printingtest::showField(form, 2, QString(), 30.0, 60.0);
    form.fieldCount = 3;
    form.field(0).name = QStringLiteral("Név:");
    form.field(1).name = QStringLiteral("Összeg:");
    // The first test expects 001001, 001002 and 001003 on its three pages, so the counter begins
    // at 1001, rises by one per form and is padded to six digits.
    form.field(2).extras.source = model::Counter{1001, 1, 6};
    return form;
}

table::Table threeRows()
{
    table::Table table;
    table.header = {QStringLiteral("Név"), QStringLiteral("Összeg")};
    table.rows = {{QStringLiteral("Kiss"), QStringLiteral("100")},
                  {QStringLiteral("Nagy"), QStringLiteral("200")},
                  {QStringLiteral("Tóth"), QStringLiteral("300")}};
    table.lineOfRow = {2, 3, 4};
    return table;
}

// held_ wraps table_, so table_ must be declared before it; members are built in declaration order
// and held_ would otherwise see an empty table.
class BatchPrint : public ::testing::Test {
protected:
    // The headers match fields 0 and 1 by name, since the colon in the field names is ignored; all
    // three rows are chosen in table order.
    fill::Batch batchOf(const model::Form& form)
    {
        fill::Batch batch;
        batch.form = form;
        batch.table = &held_;
        batch.match = fill::matchColumns(form, table_.header);
        batch.rows = {0, 1, 2};
        return batch;
    }

    // Each call builds its own printer on batch.pdf, and it is gone when the call returns, before
    // the test reads the file back.
    fill::BatchResult print(const fill::Batch& batch, const fill::GoOn& goOn = {})
    {
        toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(pdf()));
        return fill::printBatch(printer, batch, goOn);
    }

    QString pdf() const { return folder_.filePath(QStringLiteral("batch.pdf")); }

    // Checks that `text` stands once on page `page` with its cell at the field's place (readout less 6 mm).
    void expectText(int page, const QString& text, double readoutX, double readoutY) const
    {
        // Pages are numbered from 1; exactly one matching word is required, so a missing or
        // doubled text fails here before its place is measured.
        const std::vector<printingtest::PdfWord> words = printingtest::wordsWithText(printingtest::readPdfText(pdf(), page), text);
        ASSERT_EQ(words.size(), 1U) << "page " << page << ": " << text.toStdString();
        // The word's position is turned back into its cell's top-left in millimetres, using
        // target_'s measures and the font and size given here.
        const QPointF cell =
            printingtest::cellTopLeftMm(words.front(), pdf(), target_, QStringLiteral("Times New Roman"), 12.0);
        EXPECT_NEAR(cell.x(), readoutX - TextShiftMm, ToleranceMm) << text.toStdString();
        EXPECT_NEAR(cell.y(), readoutY - TextShiftMm, ToleranceMm) << text.toStdString();
    }

    void expectAbsent(int page, const QString& text) const
    {
        EXPECT_TRUE(printingtest::wordsWithText(printingtest::readPdfText(pdf(), page), text).empty())
            << "page " << page << ": " << text.toStdString();
    }

    table::Table table_ = threeRows();
    table::HeldTable held_{table_};
    QTemporaryDir folder_;
    // The empty path is never printed to; target_ only lends its measures to cellTopLeftMm.
    const toolkit::PdfFileTarget target_{QString()};
};

TEST_F(BatchPrint, PrintsAPageForEachRowInTheirOrder)
{
    // One form to a sheet and three rows give three forms, three sheets and three pages.
    const fill::BatchResult result = print(batchOf(cheque()));
    EXPECT_EQ(result.formsSent, 3U);
    EXPECT_EQ(result.sheets, 3U);
    EXPECT_FALSE(result.stopped);
    ASSERT_EQ(printingtest::pdfPageCount(pdf()), 3);
    const char* names[] = {"Kiss", "Nagy", "Tóth"};
    const char* amounts[] = {"100", "200", "300"};
    const char* numbers[] = {"001001", "001002", "001003"};
    for (int page = 1; page <= 3; ++page) {
        const auto k = static_cast<std::size_t>(page - 1);
        expectText(page, QString::fromUtf8(names[k]), 30.0, 30.0);
        expectText(page, QString::fromUtf8(amounts[k]), 120.0, 40.0);
        expectText(page, QString::fromUtf8(numbers[k]), 30.0, 60.0);
        expectAbsent(page, QStringLiteral("mentett"));
    }
}

TEST_F(BatchPrint, FillsTheFormsOfASheetOneBelowTheOther)
{
    model::Form form = cheque();
    // Three slots, each 99 mm below the one before: row k lands 99·k mm lower, e.g. Tóth at 30 +
    // 198 = 228 mm.
    form.sheet = model::Sheet{3, 0.0, 99.0};
    print(batchOf(form));
    ASSERT_EQ(printingtest::pdfPageCount(pdf()), 1);
    expectText(1, QStringLiteral("Kiss"), 30.0, 30.0);
    expectText(1, QStringLiteral("Nagy"), 30.0, 30.0 + 99.0);
    expectText(1, QStringLiteral("Tóth"), 30.0, 30.0 + 198.0);
    expectText(1, QStringLiteral("300"), 120.0, 40.0 + 198.0);
    expectText(1, QStringLiteral("001003"), 30.0, 60.0 + 198.0);
}

TEST_F(BatchPrint, StartsAtTheSlotAskedForAndGoesOnToTheNextSheet)
{
    model::Form form = cheque();
    // Two slots, the second 5 mm right and 140 mm down, so Kiss goes to (35, 170); Nagy starts
    // sheet 2 in slot 1 at (30, 30) and Tóth fills slot 2.
    form.sheet = model::Sheet{2, 5.0, 140.0};
    fill::Batch batch = batchOf(form);
    batch.startSlot = 2;
    const fill::BatchResult result = print(batch);
    EXPECT_EQ(result.sheets, 2U);
    ASSERT_EQ(printingtest::pdfPageCount(pdf()), 2);
    // The first slot of a sheet already used in part stays empty.
    EXPECT_EQ(printingtest::readPdfText(pdf(), 1).words.size(), 3U);
    // The three words of page 1 are Kiss's name, amount and running number.
    expectText(1, QStringLiteral("Kiss"), 35.0, 170.0);
    expectText(2, QStringLiteral("Nagy"), 30.0, 30.0);
    expectText(2, QStringLiteral("Tóth"), 35.0, 170.0);
}

TEST_F(BatchPrint, AStartSlotTheSheetDoesNotHaveIsRefusedBeforeAnything)
{
    model::Form form = cheque();
    form.sheet = model::Sheet{3, 0.0, 99.0};
    fill::Batch batch = batchOf(form);
    // Slot 4 of a three-slot sheet is refused with an error thrown before the PDF file is created.
    batch.startSlot = 4;
    EXPECT_THROW(print(batch), model::Error);
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(BatchPrint, StopsBetweenSheetsWhenToldAndKeepsWhatWentBefore)
{
    std::vector<std::size_t> seen;
    // Asked with 0, 1 and 2 forms done: true, true, then false, so Kiss and Nagy go out, the job
    // stops at 2 and both pages stay in the file.
    const fill::BatchResult result = print(batchOf(cheque()), [&seen](const fill::BatchProgress& progress) {
        seen.push_back(progress.formsDone);
        EXPECT_EQ(progress.formCount, 3U);
        return progress.formsDone < 2;
    });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.formsSent, 2U);
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2}));
    ASSERT_EQ(printingtest::pdfPageCount(pdf()), 2);
    expectText(2, QStringLiteral("Nagy"), 30.0, 30.0);
}

TEST_F(BatchPrint, WithoutATablePrintsTheSavedTextsOnce)
{
    // No table and no rows: one form goes out with the saved text, and the counter still prints
    // its first value.
    fill::Batch batch;
    batch.form = cheque();
    const fill::BatchResult result = print(batch);
    EXPECT_EQ(result.formsSent, 1U);
    ASSERT_EQ(printingtest::pdfPageCount(pdf()), 1);
    expectText(1, QStringLiteral("mentett"), 30.0, 30.0);
    expectText(1, QStringLiteral("001001"), 30.0, 60.0);
}

// The scan under every page is one image in the file, its JPEG's bytes as they are.
TEST_F(BatchPrint, TheScanUnderEveryPageIsEmbeddedOnceAsItsJpeg)
{
    const QString scan = folder_.filePath(QStringLiteral("urlap.jpg"));
    QImage pixels(210, 296, QImage::Format_Grayscale8);
    pixels.fill(200);
    // A uniform grey picture saved as JPEG, whose file bytes are later compared with the image
    // stored in the PDF.
    ASSERT_TRUE(pixels.save(scan, "JPG"));
    fill::Batch batch = batchOf(cheque());
    batch.picture.picture = toolkit::LoadPicture(scan);
    print(batch);

    ASSERT_EQ(printingtest::pdfPageCount(pdf()), 3);
    const std::vector<printingtest::EmbeddedXObject> images =
        printingtest::ofSubtype(printingtest::embeddedXObjects(pdf()), QStringLiteral("/Image"));
    ASSERT_EQ(images.size(), 1U);
    // The one image object is used by all three pages rather than stored once per page.
    EXPECT_EQ(images[0].pages, 3);
    EXPECT_EQ(images[0].colourSpace, QStringLiteral("/DeviceGray"));
    QFile file(scan);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stored data must equal the JPEG file byte for byte, so the picture is not re-encoded.
    EXPECT_TRUE(images[0].data == file.readAll());
    expectText(3, QStringLiteral("Tóth"), 30.0, 30.0);
}

} // namespace
