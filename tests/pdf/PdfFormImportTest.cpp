// A template made of a fillable PDF: the fields read from the PDF, the template they make (order, names,
// paper, boxes, alignment, what is left out), and the template printed over its picture: every text in its box.
#include "pdf/PdfFormFields.h"
#include "pdf/PdfFormImport.h"
#include "pdf/PictureFile.h"

#include "model/Readout.h"
#include "tests/pdf/PdfFixtures.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"
#include "tests/support/CaseName.h"
#include "toolkit/events/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using pdftest::FixtureField;
using pdftest::FixturePage;

class FillablePdf : public ::testing::Test {
protected:
    QString write(const std::vector<FixturePage>& pages, const QString& name = QStringLiteral("űrlap.pdf"))
    {
        const QString path = folder_.filePath(name);
        pdftest::writeFile(path, pdftest::fillablePdf(pages));
        return path;
    }

    pdf::ImportedForm import(const std::vector<FixturePage>& pages, int page = 1)
    {
        const QString path = write(pages);
        return pdf::templateFromPdf(pdf::readPdfForm(path), path, page);
    }

    QTemporaryDir folder_;
};

// The PDF's own word on each field: names, box, cells, alignment.
TEST_F(FillablePdf, ReadsEachTextFieldAsThePdfStatesIt)
{
    const pdf::PdfForm read = pdf::readPdfForm(write(pdftest::sampleForm()));
    ASSERT_EQ(read.pageSizesMm.size(), 1U);
    EXPECT_NEAR(read.pageSizesMm[0].width(), 210.0, 0.01);
    EXPECT_NEAR(read.pageSizesMm[0].height(), 297.0, 0.01);
    ASSERT_EQ(read.textFields.size(), 4U);
    const std::vector<FixtureField> written = pdftest::sampleForm().front().fields;
    for (std::size_t k = 0; k < written.size(); ++k) {
        const pdf::PdfTextField& field = read.textFields[k];
        EXPECT_EQ(field.name, written[k].name);
        EXPECT_EQ(field.uiName, written[k].tooltip);
        EXPECT_EQ(field.page, 1);
        EXPECT_NEAR(field.mm.left(), written[k].mm.left(), 0.01) << k;
        EXPECT_NEAR(field.mm.top(), written[k].mm.top(), 0.01) << k;
        EXPECT_NEAR(field.mm.width(), written[k].mm.width(), 0.01) << k;
        EXPECT_NEAR(field.mm.height(), written[k].mm.height(), 0.01) << k;
        EXPECT_EQ(field.comb, written[k].comb) << k;
        EXPECT_EQ(field.maxLength, written[k].maxLength > 0 ? written[k].maxLength : -1) << k;
        EXPECT_EQ(field.align, written[k].quadding == 2 ? model::Align::Right : model::Align::Left) << k;
    }
}

// Fields in reading order, named by their tooltips else their names; the comb as boxes, one per cell; the
// right-aligned field right-aligned within the box; the PDF's page the picture.
TEST_F(FillablePdf, MakesOneFieldPerTextFieldInReadingOrder)
{
    const pdf::ImportedForm imported = import(pdftest::sampleForm());
    const model::Form& form = imported.form;
    EXPECT_TRUE(imported.leftOut.isEmpty());
    EXPECT_EQ(form.fieldCount, 4);
    const QStringList names{QStringLiteral("Név"), QStringLiteral("Datum"), QStringLiteral("Adószám"),
                            QStringLiteral("Osszeg")};
    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        EXPECT_EQ(form.field(slot).shown, slot < 4) << slot;
        EXPECT_EQ(form.field(slot).name, slot < 4 ? names[slot] : QString()) << slot;
        EXPECT_EQ(form.field(slot).text, QString()) << slot;
    }
    EXPECT_EQ(form.field(0).extras, model::FieldExtras{});
    EXPECT_EQ(form.field(1).extras, model::FieldExtras{});
    ASSERT_TRUE(form.field(2).extras.boxes);
    EXPECT_EQ(form.field(2).extras.boxes->count, pdftest::SampleCombCells);
    EXPECT_NEAR(form.field(2).extras.boxes->pitch, 8.0, 1e-3);
    EXPECT_EQ(form.field(3).extras.align, model::Align::Right);
    ASSERT_TRUE(form.field(3).extras.width);
    EXPECT_NEAR(*form.field(3).extras.width, 48.0, 1e-3);
    EXPECT_EQ(form.picturePath, folder_.filePath(QStringLiteral("űrlap.pdf")));
    EXPECT_EQ(form.paper.kind, model::PaperKind::A4);
    EXPECT_EQ(form.orientation, model::Orientation::Portrait);
    // The row's two fields stand at the same height, at tenths of a millimetre the readouts show exactly.
    EXPECT_NEAR(model::readoutOf(form.field(0).top).mm(), model::readoutOf(form.field(1).top).mm() - 0.5, 1e-9);
}

struct PaperCase {
    const char* name;
    QSizeF pageMm;
    model::PaperKind kind;
    double width;
    double height;
    model::Orientation orientation;
};

class PaperOfPage : public FillablePdf, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperOfPage, GivesThePaperAndOrientation)
{
    const PaperCase& c = GetParam();
    const model::Form form =
        import({FixturePage{c.pageMm, {FixtureField{QStringLiteral("Egy"), {}, QRectF(10.0, 10.0, 30.0, 8.0)}}}}).form;
    EXPECT_EQ(form.paper.kind, c.kind);
    EXPECT_EQ(form.paper.width.mm(), c.width);
    EXPECT_EQ(form.paper.height.mm(), c.height);
    EXPECT_EQ(form.orientation, c.orientation);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PaperOfPage,
    ::testing::Values(
        PaperCase{"A4", QSizeF(210.0, 297.0), model::PaperKind::A4, 210.0, 296.0, model::Orientation::Portrait},
        PaperCase{"A4Lying", QSizeF(297.0, 210.0), model::PaperKind::Custom, 297.0, 210.0, model::Orientation::Landscape},
        PaperCase{"A5Lying", QSizeF(210.0, 148.5), model::PaperKind::A5, 210.0, 148.0, model::Orientation::Landscape},
        PaperCase{"A5Standing", QSizeF(148.5, 210.0), model::PaperKind::Custom, 149.0, 210.0,
                  model::Orientation::Portrait},
        PaperCase{"Letter", QSizeF(215.9, 279.4), model::PaperKind::Custom, 216.0, 279.0, model::Orientation::Portrait},
        PaperCase{"Cheque", QSizeF(200.0, 99.0), model::PaperKind::Custom, 200.0, 99.0, model::Orientation::Landscape}),
    testsupport::CaseName());

// A form of 50 fields: the first 47 in reading order are taken, the other three named in the message.
TEST_F(FillablePdf, TakesTheFirst47FieldsAndNamesTheRest)
{
    FixturePage page{QSizeF(210.0, 297.0), {}};
    for (int k = 49; k >= 0; --k) {
        page.fields.push_back({QStringLiteral("m%1").arg(k + 1), {}, QRectF(10.0 + 40.0 * (k % 5), 10.0 + 12.0 * (k / 5), 35.0, 8.0)});
    }
    const pdf::ImportedForm imported = import({page});
    EXPECT_EQ(imported.form.fieldCount, 47);
    EXPECT_EQ(imported.form.field(0).name, QStringLiteral("m1"));
    EXPECT_EQ(imported.form.field(46).name, QStringLiteral("m47"));
    EXPECT_EQ(imported.leftOut, QStringList({QStringLiteral("m48 (1. oldal)"), QStringLiteral("m49 (1. oldal)"),
                                             QStringLiteral("m50 (1. oldal)")}));
    const QString message = pdf::leftOutMessage(imported);
    EXPECT_TRUE(message.contains(QStringLiteral("47"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("m48 (1. oldal), m49 (1. oldal), m50 (1. oldal)"))) << message.toStdString();
}

// A template holds one page: the fields of the other pages are named as left out, and a page other than the
// first is kept in the picture's path.
TEST_F(FillablePdf, FieldsOfOtherPagesAreLeftOut)
{
    const std::vector<FixturePage> pages{
        FixturePage{QSizeF(210.0, 297.0), {FixtureField{QStringLiteral("Elso"), {}, QRectF(10.0, 10.0, 30.0, 8.0)}}},
        FixturePage{QSizeF(210.0, 297.0), {}},
        FixturePage{QSizeF(210.0, 297.0), {FixtureField{QStringLiteral("Harmadik"), {}, QRectF(10.0, 10.0, 30.0, 8.0)}}}};
    const QString path = write(pages);
    const pdf::PdfForm read = pdf::readPdfForm(path);
    EXPECT_EQ(pdf::pagesWithTextFields(read), (std::vector<int>{1, 3}));

    const pdf::ImportedForm first = pdf::templateFromPdf(read, path, 1);
    EXPECT_EQ(first.form.field(0).name, QStringLiteral("Elso"));
    EXPECT_EQ(first.leftOut, QStringList{QStringLiteral("Harmadik (3. oldal)")});
    EXPECT_EQ(first.form.picturePath, path);

    const pdf::ImportedForm third = pdf::templateFromPdf(read, path, 3);
    EXPECT_EQ(third.form.field(0).name, QStringLiteral("Harmadik"));
    EXPECT_EQ(third.form.picturePath, path + QStringLiteral("#3"));
}

// Names are what the record keeps: 25 characters, single spaces; a tooltip of spaces alone gives way to the name.
TEST_F(FillablePdf, NamesAreCutToWhatTheRecordKeeps)
{
    const pdf::ImportedForm imported = import({FixturePage{
        QSizeF(210.0, 297.0),
        {FixtureField{QStringLiteral("a"), QStringLiteral("A kérelmező  születési\nhelye és ideje"), QRectF(10, 10, 30, 8)},
         FixtureField{QStringLiteral("Sajat nev"), QStringLiteral("   "), QRectF(10, 30, 30, 8)}}}});
    EXPECT_EQ(imported.form.field(0).name, QStringLiteral("A kérelmező születési hel"));
    EXPECT_EQ(imported.form.field(1).name, QStringLiteral("Sajat nev"));
}

TEST_F(FillablePdf, APdfWithoutTextFieldsIsRefused)
{
    const QString path = folder_.filePath(QStringLiteral("sima.pdf"));
    pdftest::writeFile(path, pdftest::boxesPdf(QSizeF(210.0, 297.0), {QRectF(10.0, 10.0, 30.0, 8.0)}));
    try {
        pdf::templateFromPdf(pdf::readPdfForm(path), path, 1);
        FAIL() << "made a template";
    } catch (const toolkit::Error& error) {
        const QString message = QString::fromStdString(error.what());
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("nincs kitölthető szövegmező"))) << message.toStdString();
    }
}

// The imported template filled in and printed over its picture: where each text stands against its box.
class ImportedAndPrinted : public FillablePdf {
protected:
    void SetUp() override
    {
        const QString path = write(pdftest::sampleForm());
        model::Form form = pdf::templateFromPdf(pdf::readPdfForm(path), path, 1).form;
        form.field(0).text = QStringLiteral("Kiss");
        form.field(1).text = QStringLiteral("2024");
        form.field(2).text = QStringLiteral("12345678");
        form.field(3).text = QStringLiteral("999");
        toolkit::Printer printer(sheet_.target());
        printingtest::printForm(form, printer, {pdf::loadPictureFile(form.picturePath), {}, {}});
        ASSERT_TRUE(sheet_.printed());
    }

    // A box of the PDF as printed: the picture's corner 7 and 4 mm before the printable area's, the page
    // stretched over 210 x 296 mm.
    QRectF printedBox(const QRectF& box) const
    {
        const QPointF corner = sheet_.printableOriginMm() - QPointF(7.0, 4.0);
        const double scaleY = 296.0 / 297.0;
        return {corner + QPointF(box.left(), box.top() * scaleY), QSizeF(box.width(), box.height() * scaleY)};
    }

    // The ink inside `box` (sheet millimetres) clear of its frame, in sheet millimetres; null when there is none.
    QRectF inkWithin(const QRectF& box) const { return inkAround(box, box.adjusted(0.4, 0.4, -0.4, -0.4)); }

    // The ink within 2 mm of `box` (sheet millimetres) that is not the box's frame: the text's, wherever it
    // lies, in sheet millimetres; null when there is none.
    QRectF textInkAround(const QRectF& box) const { return inkAround(box, box.adjusted(-2.0, -2.0, 2.0, 2.0)); }

    QRectF inkAround(const QRectF& box, const QRectF& regionMm) const
    {
        constexpr int DotsPerInch = 1200;
        constexpr double FrameReachMm = 0.35; // half the frame's line and a pixel or two of its edge
        const printingtest::RenderedRegion region = printingtest::renderPdfRegion(sheet_.path(), regionMm, DotsPerInch);
        const QRectF outer = box.adjusted(-FrameReachMm, -FrameReachMm, FrameReachMm, FrameReachMm);
        const QRectF inner = box.adjusted(FrameReachMm, FrameReachMm, -FrameReachMm, -FrameReachMm);
        QRectF ink;
        for (int y = 0; y < region.grey.height(); ++y) {
            for (int x = 0; x < region.grey.width(); ++x) {
                const QPointF at = region.pixelToMm(x + 0.5, y + 0.5);
                const bool onFrame = outer.contains(at) && !inner.contains(at);
                if (region.grey.pixelColor(x, y).value() < 128 && !onFrame) {
                    ink |= QRectF(region.pixelToMm(x, y), QSizeF(region.mmPerPixel, region.mmPerPixel));
                }
            }
        }
        return ink;
    }

    printingtest::PdfSheet sheet_;
};

// Each text's ink lies inside its box, away from the frame; the digits' ink is centred on the box's height;
// the right-aligned text ends a small margin inside the box's right edge.
TEST_F(ImportedAndPrinted, EachTextStandsInItsBox)
{
    const std::vector<FixtureField> fields = pdftest::sampleForm().front().fields;
    for (const FixtureField& field : fields) {
        const QRectF box = printedBox(field.mm);
        const QRectF ink = textInkAround(box);
        ASSERT_FALSE(ink.isNull()) << field.name.toStdString();
        EXPECT_TRUE(box.contains(ink)) << field.name.toStdString() << ": ink " << ink.left() << " " << ink.top() << " "
                                       << ink.right() << " " << ink.bottom();
        if (field.name == QStringLiteral("Datum")) {
            EXPECT_NEAR(ink.center().y(), box.center().y(), 0.5);
        }
        if (field.name == QStringLiteral("Osszeg")) {
            EXPECT_NEAR(ink.right(), box.right() - 1.0, 0.4);
        }
        if (field.name == QStringLiteral("Nev")) {
            EXPECT_NEAR(ink.left(), box.left() + 1.0, 0.4);
        }
    }
}

// The comb's characters stand one to a cell, each ink centred on its cell within 0.1 mm.
TEST_F(ImportedAndPrinted, CombCharactersAreCentredInTheirCells)
{
    const FixtureField comb = pdftest::sampleForm().front().fields.at(1);
    ASSERT_TRUE(comb.comb);
    const QRectF box = printedBox(comb.mm);
    const double cell = box.width() / pdftest::SampleCombCells;
    for (int k = 0; k < pdftest::SampleCombCells; ++k) {
        const QRectF cellBox(box.left() + k * cell, box.top(), cell, box.height());
        const QRectF ink = inkWithin(cellBox);
        ASSERT_FALSE(ink.isNull()) << k;
        EXPECT_NEAR(ink.center().x(), cellBox.center().x(), 0.1) << k;
    }
}

} // namespace
