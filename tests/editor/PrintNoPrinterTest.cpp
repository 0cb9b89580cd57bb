// The print button and the print menu with no printer installed. The CUPS client is pointed at a
// scheduler that does not exist, so the machine's own printers play no part: printing says so and
// points to saving as PDF, while the preview and "Mentés PDF-be..." work on an A4 sheet without margins.
#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"
#include "tests/editor/StartFixture.h"
#include "tests/printing/NoPrinterSuite.h"
#include "tests/printing/PdfReadback.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QFileInfo>
#include <QTest>

namespace {

const QString NoPrinterWithWayOut = QStringLiteral(
    "Nincs telepített nyomtató. A lapot a Nyomtatás menü „Mentés PDF-be...” pontjával PDF-fájlba mentheti.");

class PrintWithoutPrinter : public printingtest::WithoutPrinters<editortest::StartFixture> {
protected:
    editor::Start& openWithText()
    {
        editor::Start& window = open();
        QTest::keyClicks(window.Text1(5).widget(), QStringLiteral("Mezo"));
        EXPECT_EQ(window.Label1(5).Caption(), QStringLiteral("Mezo"));
        // Well inside the margin-less sheet: the slot's first place lies closer to the edge than the
        // 6 mm the texts move up and left, so its text would start off the paper.
        window.Label1(5).setLeft(1500.0F);
        return window;
    }
};

TEST_F(PrintWithoutPrinter, TheButtonSaysNoPrinterIsInstalledAndSuggestsThePdf)
{
    editor::Start& window = openWithText();

    window.cmdPrint.setValue(true);

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].prompt, NoPrinterWithWayOut);
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::vbCritical);
}

TEST_F(PrintWithoutPrinter, ThePreviewShowsTheTextOnAnA4SheetWithoutMargins)
{
    editor::Start& window = openWithText();

    Q_EMIT window.mnuNyomtatasiKep->Click();

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_NE(window.printing().printPreview(), nullptr);
    toolkit::PageView& view = window.printing().printPreview()->view();
    EXPECT_EQ(view.sheet().fullRect(QPageLayout::Millimeter), QRectF(0.0, 0.0, 210.0, 297.0));
    EXPECT_EQ(view.sheet().paintRect(QPageLayout::Millimeter), QRectF(0.0, 0.0, 210.0, 297.0));
    view.setDotsPerInch(150);
    const QImage page = view.pageImage().convertToFormat(QImage::Format_Grayscale8);
    EXPECT_FALSE(printingtest::inkBounds(page, 128).isNull()) << "the text is on the page";

    // Printing from the preview fails as the button does.
    QTest::mouseClick(&window.printing().printPreview()->printButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].prompt, NoPrinterWithWayOut);
}

TEST_F(PrintWithoutPrinter, SavingAsPdfWorks)
{
    editor::Start& window = openWithText();
    const QString path = folder_.filePath(QStringLiteral("lap"));
    dialogs_.answerSaveFile(path);

    Q_EMIT window.mnuPdf->Click();

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral(".pdf")));
    const printingtest::PdfTextPage page = printingtest::readPdfText(path + QStringLiteral(".pdf"));
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("Mezo")).size(), 1U);
    EXPECT_NEAR(printingtest::pointsToMm(page.widthPt), 210.0, 0.5);
    EXPECT_NEAR(printingtest::pointsToMm(page.heightPt), 297.0, 0.5);
}

TEST_F(PrintWithoutPrinter, ThePrinterChoiceSaysThereIsNoneAndSuggestsThePdf)
{
    editor::Start& window = open();

    Q_EMIT window.mnuNyomtatoValasztas->Click();

    EXPECT_TRUE(dialogs_.choiceRequests().empty());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].prompt, NoPrinterWithWayOut);
}

TEST_F(PrintWithoutPrinter, TheCalibrationSheetSavesAsPdf)
{
    editor::Start& window = open();
    const QString path = folder_.filePath(QStringLiteral("kalibralo.pdf"));
    dialogs_.answerSaveFile(path);

    Q_EMIT window.mnuKalibraloPdf->Click();

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    const printingtest::PdfTextPage page = printingtest::readPdfText(path);
    // The whole A4 sheet is printable: the crosses reach 280 mm down.
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("180/280")).size(), 1U);
}

} // namespace
