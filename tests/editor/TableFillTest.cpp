// "Kitöltés táblázatból..." on the real window: the table chosen, its columns matched to the fields and
// changed by hand, rows chosen three ways, the preview stepping sheet by sheet, one print job of a page per
// row read from the file twice at most, and the rows at fault named before anything goes out.
#include "tests/editor/PrintWindow.h"
#include "tests/editor/StartTestHook.h"

#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"
#include "editor/TableFillDialog.h"
#include "fill/FillLog.h"
#include "tests/support/CaseName.h"
#include "tests/table/CountedReadings.h"
#include "tests/table/TableFiles.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {

class TableFill : public editortest::SheetPrintWindowFixture {
protected:
    // The window with fields 1 and 2 named "Név:" and "Összeg:" and placed away from the sheet's edges, and
    // the table chosen through the menu.
    editor::TableFillDialog& openWith(const QByteArray& csv, const QString& fileName = QStringLiteral("tagok.csv"))
    {
        fileName_ = fileName;
        editor::Start& window = openShown();
        readings_.watched = QFile::encodeName(dataPath());
        editor::StartTestHook::useTableFileSystem(window, readings_);
        window.lbMezonev(0).setCaption(QStringLiteral("Név:"));
        window.lbMezonev(1).setCaption(QStringLiteral("Összeg:"));
        typeField(0, QStringLiteral("mentett"));
        place(0, 1815.0F, 1815.0F);
        place(1, 4535.0F, 2268.0F);
        QFile file(dataPath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(csv);
        file.close();
        dialogs_.answerOpenFile(dataPath());
        Q_EMIT window.mnuKitoltes->Click();
        EXPECT_NE(window.printing().tableFill(), nullptr);
        return *window.printing().tableFill();
    }

    QString dataPath() const { return folder_.filePath(fileName_); }

    std::vector<QString> namesOnPages(const QString& pdf) const
    {
        std::vector<QString> names;
        for (int page = 1; page <= printingtest::pdfPageCount(pdf); ++page) {
            for (const printingtest::PdfWord& word : printingtest::readPdfText(pdf, page).words)
                names.push_back(word.text);
        }
        return names;
    }

    QString fileName_;
    tabletest::CountedReadings readings_;
};

const QByteArray Members = "N\xc3\xa9v;#2;Megjegyz\xc3\xa9s\nKiss;100;a\nNagy;200;b\nT\xc3\xb3th;300;c\n";

TEST_F(TableFill, MatchesColumnsToFieldsAndLetsTheUserChange)
{
    editor::TableFillDialog& dialog = openWith(Members);
    EXPECT_EQ(dialog.fieldOfColumn(0).currentText(), QStringLiteral("1. mező (Név)"));
    EXPECT_EQ(dialog.fieldOfColumn(1).currentText(), QStringLiteral("2. mező (Összeg)"));
    EXPECT_EQ(dialog.fieldOfColumn(2).currentIndex(), 0);
    EXPECT_FALSE(dialog.sheetChoice().isVisibleTo(&dialog)) << "a text table has no sheets";
    EXPECT_TRUE(dialog.matchingNotes().text().contains(QStringLiteral("Nem nyomtatódó oszlopok: Megjegyzés.")))
        << dialog.matchingNotes().text().toStdString();

    // Giving field 1 to the remarks takes it from the names: a field is filled from one column.
    dialog.fieldOfColumn(2).setCurrentIndex(1);
    EXPECT_EQ(dialog.fieldOfColumn(0).currentIndex(), 0);
    const fill::Batch batch = dialog.batch();
    EXPECT_EQ(batch.match.slotOfColumn, (std::vector<int>{-1, 1, 0}));
    EXPECT_TRUE(dialog.matchingNotes().text().contains(QStringLiteral("Nem nyomtatódó oszlopok: Név.")));
}

TEST_F(TableFill, ChoosesAllListedOrTickedRows)
{
    editor::TableFillDialog& dialog = openWith(Members);
    EXPECT_EQ(dialog.batch().rows, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(dialog.rowsView().model()->headerData(0, Qt::Vertical).toInt(), 2);

    QTest::keyClicks(&dialog.rowList(), QStringLiteral("3-4"));
    EXPECT_TRUE(dialog.listedRows().isChecked());
    EXPECT_EQ(dialog.batch().rows, (std::vector<std::size_t>{1, 2}));

    dialog.rows().setData(dialog.rows().index(2, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(dialog.tickedRows().isChecked());
    EXPECT_EQ(dialog.batch().rows, (std::vector<std::size_t>{2}));

    // A list that cannot be read stops the button with a message, and nothing prints.
    dialog.listedRows().setChecked(true);
    dialog.rowList().setText(QStringLiteral("3-x"));
    QTest::mouseClick(&dialog.printButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.startsWith(QStringLiteral("A sorok megadása nem értelmezhető: „3-x”")));
    EXPECT_FALSE(printerSheet_.printed());
}

TEST_F(TableFill, PrintsTheChosenRowsAsOneJobAndLogsThem)
{
    editor::TableFillDialog& dialog = openWith(Members);
    dialog.listedRows().setChecked(true);
    dialog.rowList().setText(QStringLiteral("2,4"));
    QTest::mouseClick(&dialog.printButton(), Qt::LeftButton);

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(printerSheet_.printed());
    EXPECT_EQ(namesOnPages(printerSheet_.path()),
              (std::vector<QString>{QStringLiteral("Kiss"), QStringLiteral("100"), QStringLiteral("Tóth"), QStringLiteral("300")}));
    // Each row's name stands at its field's place: 50 mm, 50 mm less the 6 mm shift.
    const QPointF cell = printerSheet_.cellTopLeftMm(
        printingtest::wordsWithText(printingtest::readPdfText(printerSheet_.path(), 2), QStringLiteral("Tóth")).front(),
        Face, 12.0);
    EXPECT_NEAR(cell.x(), 44.0, 0.1);
    EXPECT_NEAR(cell.y(), 44.0, 0.1);
    EXPECT_TRUE(start().StatusText().startsWith(QStringLiteral("2 nyomtatvány (2,4. sor) elküldve: ")))
        << start().StatusText().toStdString();
    QFile log(fill::fillLogPathOf(dataPath()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).trimmed().endsWith(QStringLiteral(";2,4")));
}

using tabletest::inlineCell;

// A workbook of three sheets: "Tagok" as Members has them, "Befizetések" with its rows further down and its
// amounts under their field's name, and "Üres" with a header only.
QByteArray workbook()
{
    const QString members = tabletest::inlineSheetData({{"Név", "#2"}, {"Kiss", "100"}});
    const QString payments = "<sheetData><row r=\"3\">" + inlineCell("A3", "Név") + inlineCell("B3", "Összeg") +
                             "</row><row r=\"5\">" + inlineCell("A5", "Szabó") + inlineCell("B5", "400") +
                             "</row><row r=\"6\">" + inlineCell("A6", "Varga") + inlineCell("B6", "500") + "</row></sheetData>";
    const QString empty = tabletest::inlineSheetData({{"Név"}});
    return tabletest::zipOf(tabletest::xlsxParts({{"Tagok", members}, {"Befizetések", payments}, {"Üres", empty}}, {}));
}

TEST_F(TableFill, AWorkbooksSheetIsChosenAndReadAgain)
{
    editor::TableFillDialog& dialog = openWith(workbook(), QStringLiteral("tagok.xlsx"));
    ASSERT_TRUE(dialog.sheetChoice().isVisibleTo(&dialog));
    ASSERT_EQ(dialog.sheetChoice().count(), 3);
    EXPECT_EQ(dialog.sheetChoice().itemText(1), QStringLiteral("Befizetések"));
    EXPECT_EQ(dialog.sheetChoice().currentIndex(), 0);
    EXPECT_EQ(dialog.rows().rowCount(), 1);

    dialog.sheetChoice().setCurrentIndex(1);
    ASSERT_EQ(dialog.rows().rowCount(), 2);
    EXPECT_EQ(dialog.rows().data(dialog.rows().index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Szabó"));
    EXPECT_EQ(dialog.rowsView().model()->headerData(1, Qt::Vertical).toInt(), 6);
    EXPECT_EQ(dialog.fieldOfColumn(1).currentText(), QStringLiteral("2. mező (Összeg)"));
    dialog.listedRows().setChecked(true);
    dialog.rowList().setText(QStringLiteral("6"));
    QTest::mouseClick(&dialog.printButton(), Qt::LeftButton);
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(namesOnPages(printerSheet_.path()), (std::vector<QString>{QStringLiteral("Varga"), QStringLiteral("500")}));

    // A sheet that cannot be read is told, and the one shown stays.
    dialog.sheetChoice().setCurrentIndex(2);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("„Üres” munkalapjának csak fejléce van")))
        << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(dialog.sheetChoice().currentIndex(), 1);
    EXPECT_EQ(dialog.rows().rowCount(), 2);
}

TEST_F(TableFill, ATableChangedSinceItWasShownPrintsNothing)
{
    editor::TableFillDialog& dialog = openWith(Members);
    QFile file(dataPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Members);
    file.close();
    QTest::mouseClick(&dialog.printButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("megváltozott, amióta beolvastam")))
        << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_FALSE(printerSheet_.printed());
    EXPECT_FALSE(QFileInfo::exists(fill::fillLogPathOf(dataPath())));
}

TEST_F(TableFill, ARowAtFaultIsNamedAndNothingGoesOut)
{
    editor::TableFillDialog& dialog = openWith("N\xc3\xa9v;#2\nKiss;100\n" + QByteArray(61, 'x') + ";200\n");
    dialogs_.answerSaveFile(folder_.filePath(QStringLiteral("tagok.pdf")));
    QTest::mouseClick(&dialog.pdfButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("- 3. sor, „Név” oszlop, 1. mező (Név): 61 karakter")))
        << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_TRUE(dialogs_.saveRequests().empty());
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("tagok.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(fill::fillLogPathOf(dataPath())));
}

TEST_F(TableFill, SavesEveryRowIntoOnePdfAndThePreviewStepsThroughTheSheets)
{
    editor::TableFillDialog& dialog = openWith(Members);
    dialogs_.answerSaveFile(folder_.filePath(QStringLiteral("tagok")));
    QTest::mouseClick(&dialog.pdfButton(), Qt::LeftButton);
    const QString pdf = folder_.filePath(QStringLiteral("tagok.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(printingtest::pdfPageCount(pdf), 3);
    EXPECT_FALSE(printerSheet_.printed());

    QTest::mouseClick(&dialog.previewButton(), Qt::LeftButton);
    editor::PrintPreview* preview = start().printing().printPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pageCaption().text(), QStringLiteral("2. sor (1 / 3)"));
    EXPECT_FALSE(preview->previousButton().isEnabled());
    QTest::mouseClick(&preview->nextButton(), Qt::LeftButton);
    QTest::mouseClick(&preview->nextButton(), Qt::LeftButton);
    EXPECT_EQ(preview->pageCaption().text(), QStringLiteral("4. sor (3 / 3)"));
    EXPECT_FALSE(preview->nextButton().isEnabled());
    EXPECT_EQ(preview->currentPage(), 2);
}

// The paper and the proofing go by the first sheet the check read: a first chosen row whose name runs off
// the sheet is warned of ("Mégse" prints nothing); left out of the choice, the job goes out unwarned.
TEST_F(TableFill, TheFirstSheetTheCheckReadIsProofed)
{
    editor::TableFillDialog& dialog = openWith("N\xc3\xa9v;#2\n" + QByteArray(55, 'W') + ";100\nNagy;200\n");
    QTest::mouseClick(&dialog.printButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].style.buttons, toolkit::MessageButtons::PrintAnywayCancel);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("Az 1. mező (Név) kilóg a lapról.")))
        << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_FALSE(printerSheet_.printed());

    dialog.listedRows().setChecked(true);
    dialog.rowList().setText(QStringLiteral("3"));
    QTest::mouseClick(&dialog.printButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs_.messages().size(), 1U);
    ASSERT_TRUE(printerSheet_.printed());
    EXPECT_EQ(namesOnPages(printerSheet_.path()), (std::vector<QString>{QStringLiteral("Nagy"), QStringLiteral("200")}));
}

// What a job does in the window, from the dialog's buttons on.
struct JobCase {
    const char* name;
    std::function<void(editor::TableFillDialog&, editor::Start&)> run;
    bool toPdf; // into a PDF file the user names, rather than onto the printer
    int readings;
};

class TableFillJob : public TableFill, public ::testing::WithParamInterface<JobCase> {};

// A job reads the table's file twice: once to check every row, which also gives the paper and the proofing
// their first sheet, and once to print. The pages are still the rows', in order.
TEST_P(TableFillJob, ReadsTheFileOnceToCheckAndOnceToPrint)
{
    editor::TableFillDialog& dialog = openWith(Members);
    const QString pdf = folder_.filePath(QStringLiteral("tagok.pdf"));
    if (GetParam().toPdf)
        dialogs_.answerSaveFile(pdf);
    readings_.readings = 0;
    GetParam().run(dialog, start());
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(readings_.readings, GetParam().readings);
    ASSERT_EQ(printerSheet_.printed(), !GetParam().toPdf);
    ASSERT_EQ(QFileInfo::exists(pdf), GetParam().toPdf);
    EXPECT_EQ(namesOnPages(GetParam().toPdf ? pdf : printerSheet_.path()),
              (std::vector<QString>{QStringLiteral("Kiss"), QStringLiteral("100"), QStringLiteral("Nagy"),
                                    QStringLiteral("200"), QStringLiteral("Tóth"), QStringLiteral("300")}));
}

void clickPrint(editor::TableFillDialog& dialog, editor::Start&)
{
    QTest::mouseClick(&dialog.printButton(), Qt::LeftButton);
}

void clickPdf(editor::TableFillDialog& dialog, editor::Start&)
{
    QTest::mouseClick(&dialog.pdfButton(), Qt::LeftButton);
}

// The preview reads the file once, to check the rows, and shows them from the dialog's; its print button is
// a job of its own, which reads it twice more.
void printFromThePreview(editor::TableFillDialog& dialog, editor::Start& window)
{
    QTest::mouseClick(&dialog.previewButton(), Qt::LeftButton);
    editor::PrintPreview* preview = window.printing().printPreview();
    ASSERT_NE(preview, nullptr);
    QTest::mouseClick(&preview->printButton(), Qt::LeftButton);
}

const JobCase kJobs[] = {
    {"Print", clickPrint, false, 2},
    {"SavePdf", clickPdf, true, 2},
    {"PreviewThenPrint", printFromThePreview, false, 3},
};

INSTANTIATE_TEST_SUITE_P(Jobs, TableFillJob, ::testing::ValuesIn(kJobs), testsupport::CaseName{});

} // namespace
