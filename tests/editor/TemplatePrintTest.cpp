// A template prints the same from the window as from its form alone: the window and the form agree on
// every printed position.
#include "tests/editor/TemplateWindow.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"

#include "model/FormRecord.h"
#include "toolkit/printer/DefaultPrinter.h"

namespace {

using model::Form;

// The fixture adds a stored thirty-field form and a reader that returns the words of a PDF sheet
// in the order they were printed.
class TemplatePrint : public editortest::TemplateWindow {
protected:
    // A template of 30 fields spread over the page, the multi-line one among them, with text corrections.
    static Form storedForm()
    {
        Form form;
        // Every slot gets a text, a name and a position, although fieldCount is set to 30 further
        // down.
        for (int i = 0; i < Form::SlotCount; ++i) {
            model::FormField& field = form.field(i);
            field.text = QStringLiteral("Mezo%1").arg(i + 1);
            field.name = QStringLiteral("Név %1:").arg(i + 1);
            // Fields fall into five columns by i % 5 and move down the page with i. Field 7 (i =
            // 6) gets left 17,500,000 + 1 × 3,331,234 = 20,831,234 and top 2,000,000 + 6 ×
            // 2,150,001 = 14,900,006, both in stored units.
            field.left = model::Twips::fromStored(17'500'000LL + 3'331'234LL * (i % 5));
            field.top = model::Twips::fromStored(2'000'000LL + 2'150'001LL * i);
        }
        // The line break splits this text into two printed words, so 30 fields give the 31 words
        // counted below.
        form.field(Form::MultiLineSlot).text = QStringLiteral("Elso\r\nMasodik");
        form.fieldCount = 30;
        // Both corrections are non-zero and point in opposite directions, so a print that skipped
        // or swapped either one would land at different positions.
        form.xCorrection = model::Millimetres::of(2.0);
        form.yCorrection = model::Millimetres::of(-1.0);
        form.name = QStringLiteral("Nyomtatott");
        return form;
    }

    static std::vector<printingtest::PdfWord> wordsOf(const printingtest::PdfSheet& sheet)
    {
        return printingtest::readPdfText(sheet.path()).words;
    }
};

TEST_F(TemplatePrint, TheWindowPrintsATemplateWhereItsFormPrints)
{
    // withPicture gives the record a picture that exists, so choosing it shows the scan instead of
    // the missing-picture message.
    const model::Nyomtatvany record = withPicture(model::recordOf(storedForm()));
    writeTemplateFile(fileOf({record}));
    editor::Start& window = open();
    choose(0);

    printingtest::PdfSheet fromWindow;
    // The window's print goes into fromWindow. The previous target is put back right after the
    // click so that later prints are not sent there.
    std::unique_ptr<toolkit::PrinterTarget> previous = toolkit::setPrinterTarget(fromWindow.target());
    click(window.cmdPrint);
    toolkit::setPrinterTarget(std::move(previous));

    printingtest::PdfSheet fromForm;
    toolkit::Printer printer(fromForm.target());
    // The same record printed straight from its form, without the window, serves as the reference.
    printingtest::printForm(model::formOf(record), printer);

    const std::vector<printingtest::PdfWord> printed = wordsOf(fromWindow);
    const std::vector<printingtest::PdfWord> expected = wordsOf(fromForm);
    ASSERT_EQ(printed.size(), 31U) << "30 fields, the multi-line one on two lines";
    ASSERT_EQ(printed.size(), expected.size());
    // Words are compared by position in the list, so both prints must produce their words in the
    // same order.
    for (std::size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(printed[i].text, expected[i].text);
        // Positions must agree to within 0.01 pt on the left and top edges of each word's box.
        EXPECT_NEAR(printed[i].boxPt.left(), expected[i].boxPt.left(), 0.01);
        EXPECT_NEAR(printed[i].boxPt.top(), expected[i].boxPt.top(), 0.01);
    }
}

} // namespace
