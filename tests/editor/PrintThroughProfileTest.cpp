// Printing from the real window to a printer that has a profile: the print button sends each text where the
// printer lands it at its readout plus corrections from the paper's corner; without a profile, with a lying
// page and on a PDF file nothing changes; a profile that cannot be used is told before the page goes; the
// preview shows the page as it lands and names the profile; the correction boxes tell of it; the
// calibration sheet never goes through it.
#include "tests/editor/ProfileWindow.h"

#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PrintedCell.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineF>
#include <QTest>

namespace {

using editortest::ProfileWindowFixture;

constexpr double ToleranceMm = 0.1;
constexpr int PreviewDpi = 150;

class PrintThroughProfile : public ProfileWindowFixture {
protected:
    // The form of these tests: "Mezo" at 50,0 and 100,0 mm, corrections 1 and -2.
    editor::Start& openWithField()
    {
        editor::Start& window = openShown();
        typeField(5, QStringLiteral("Mezo"));
        place(5, 1815.0F, 3631.0F);
        retype(window.txtXkorrekcio, QStringLiteral("1"));
        retype(window.txtYkorrekcio, QStringLiteral("-2"));
        return window;
    }

    void pressPrint() { QTest::mouseClick(start().cmdPrint.widget(), Qt::LeftButton); }

    // Where the word's cell lands on the paper, from its corner: as the printer maps what it is sent.
    QPointF landedCell(const QTransform& map) const
    {
        return map.map(sheet_.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0));
    }

    // The ink of "Mezo" on the open preview at PreviewDpi, in pixels of the sheet.
    QRect previewInk()
    {
        Q_EMIT start().mnuNyomtatasiKep->Click();
        editor::PrintPreview* preview = start().printing().printPreview();
        EXPECT_NE(preview, nullptr);
        preview->view().setDotsPerInch(PreviewDpi);
        const QImage shown = preview->view().pageImage().convertToFormat(QImage::Format_Grayscale8);
        const double scale = PreviewDpi / 25.4;
        const QRect around = QRectF(QPointF(40.0, 90.0) * scale, QSizeF(30.0, 20.0) * scale).toAlignedRect();
        return printingtest::inkBounds(shown.copy(around), 128).translated(around.topLeft());
    }
};

TEST_F(PrintThroughProfile, EachTextLandsAtItsReadoutPlusCorrectionsFromThePapersCorner)
{
    storeProfile(printerMap());
    openWithField();
    pressPrint();

    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(sheet_.printed());
    const QPointF landed = landedCell(printerMap());
    EXPECT_NEAR(landed.x(), 51.0, ToleranceMm);
    EXPECT_NEAR(landed.y(), 98.0, ToleranceMm);
    EXPECT_TRUE(start().StatusText().endsWith(QStringLiteral("a nyomtató profiljával."))) << start().StatusText().toStdString();
}

TEST_F(PrintThroughProfile, WithoutAProfileThePagePrintsAsBefore)
{
    openWithField();
    pressPrint();
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    const QPointF cell = sheet_.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0);
    EXPECT_NEAR(cell.x(), 45.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 92.0, ToleranceMm);
    EXPECT_TRUE(start().txtXkorrekcio.ToolTipText().isEmpty());
    EXPECT_FALSE(start().StatusText().contains(QStringLiteral("profil")));
}

// A profile is measured on an upright sheet, and the sheet's queue is not one the print service knows, so it does
// not tell which way it turns a lying page: a lying page prints as without the profile, and the preview and the
// correction boxes say so.
TEST_F(PrintThroughProfile, ALyingPagePrintsWithoutTheProfile)
{
    storeProfile(printerMap());
    editor::Start& window = openWithField();
    QTest::mouseClick(window.opOrientacio(0).widget(), Qt::LeftButton);
    pressPrint();
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_TRUE(window.txtXkorrekcio.ToolTipText().endsWith(QStringLiteral("Fekvő lapot a nyomtató profil nélkül nyomtat.")))
        << window.txtXkorrekcio.ToolTipText().toStdString();
    EXPECT_FALSE(window.StatusText().contains(QStringLiteral("profil"))) << window.StatusText().toStdString();
    const QPointF cell = sheet_.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0, toolkit::vbPRORLandscape);
    EXPECT_NEAR(cell.x(), 45.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 92.0, ToleranceMm);

    Q_EMIT window.mnuNyomtatasiKep->Click();
    EXPECT_TRUE(window.printing().printPreview()->windowTitle().endsWith(QStringLiteral("csak álló lapra érvényes")))
        << window.printing().printPreview()->windowTitle().toStdString();
}

// A profile that cannot be used (two crosses) is told with the reason before the page goes: "Mégse" sends
// nothing, "Nyomtatás mégis" prints as without a profile.
TEST_F(PrintThroughProfile, AProfileThatCannotBeUsedIsToldBeforeThePageGoes)
{
    storeProfile({{{20, 20}, {25, 24}}, {{180, 260}, {185, 264}}});
    openWithField();
    pressPrint();
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const auto& warning = dialogs_.messages()[0];
    EXPECT_EQ(warning.style, toolkit::MessageButtons::PrintAnywayCancel | toolkit::vbExclamation);
    for (const QString& told : {QStringLiteral("„Irodai” nyomtató profilja"), QStringLiteral("most 2 van megadva"),
                                QStringLiteral("profil nélkül")}) {
        EXPECT_TRUE(warning.prompt.contains(told)) << warning.prompt.toStdString();
    }
    EXPECT_FALSE(sheet_.printed());
    EXPECT_TRUE(start().txtXkorrekcio.ToolTipText().contains(QStringLiteral("nem használható")));

    dialogs_.answerMessage(toolkit::MessageAnswer::PrintAnyway);
    pressPrint();
    ASSERT_TRUE(sheet_.printed());
    const QPointF cell = sheet_.onlyWordCellMm(QStringLiteral("Mezo"), Face, 12.0);
    EXPECT_NEAR(cell.x(), 45.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 92.0, ToleranceMm);
}

// The preview draws the page where it lands, not as the printer is sent it: with the profile the text stands
// at 51 / 98 mm from the paper's corner, without it at the printable corner (5 / 8 mm, in whole points) plus
// 45 / 92 mm.
TEST_F(PrintThroughProfile, ThePreviewShowsWhereThePageLandsAndNamesTheProfile)
{
    editor::Start& window = openWithField();
    const QRect without = previewInk();
    EXPECT_EQ(window.printing().printPreview()->windowTitle(), QStringLiteral("Nyomtatási kép"));

    storeProfile(printerMap());
    const QRect with = previewInk();
    EXPECT_TRUE(window.printing().printPreview()->windowTitle().endsWith(QStringLiteral("„Irodai” nyomtató profiljával")))
        << window.printing().printPreview()->windowTitle().toStdString();
    ASSERT_FALSE(without.isNull());
    ASSERT_FALSE(with.isNull());
    const double pixelsPerMm = PreviewDpi / 25.4;
    const QPointF withoutMm = sheet_.printableOriginMm() + QPointF(45.0, 92.0);
    EXPECT_NEAR(with.left() - without.left(), (51.0 - withoutMm.x()) * pixelsPerMm, 1.0);
    EXPECT_NEAR(with.top() - without.top(), (98.0 - withoutMm.y()) * pixelsPerMm, 1.0);
    // Not turned or stretched: the ink keeps its size.
    EXPECT_LE(std::abs(with.width() - without.width()), 1);
    EXPECT_LE(std::abs(with.height() - without.height()), 1);
}

TEST_F(PrintThroughProfile, APdfFileGetsNoProfile)
{
    storeProfile(printerMap());
    editor::Start& window = openWithField();
    const QString pdf = folder_.filePath(QStringLiteral("kimenet.pdf"));
    dialogs_.answerSaveFile(pdf);
    Q_EMIT window.mnuPdf->Click();
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    const std::vector<printingtest::PdfWord> words = printingtest::wordsWithText(printingtest::readPdfText(pdf), QStringLiteral("Mezo"));
    ASSERT_EQ(words.size(), 1U);
    const QPointF cell = printingtest::cellTopLeftMm(words[0], pdf, *sheet_.target(), Face, 12.0);
    EXPECT_NEAR(cell.x(), 45.0, ToleranceMm);
    EXPECT_NEAR(cell.y(), 92.0, ToleranceMm);
}

TEST_F(PrintThroughProfile, TheCorrectionBoxesTellOfTheProfileOnceTheWindowIsUp)
{
    storeProfile(printerMap());
    editor::Start& window = openShown();
    QCoreApplication::processEvents();
    for (const toolkit::TextBox* box : {&window.txtXkorrekcio, &window.txtYkorrekcio}) {
        EXPECT_TRUE(box->ToolTipText().contains(QStringLiteral("„Irodai” nyomtató profilja érvényes")))
            << box->ToolTipText().toStdString();
    }
}

// The sheet that measures the printer goes out as the printer is: the label of the 20/20 cross a millimetre
// right of and below the cross, from the printable corner.
TEST_F(PrintThroughProfile, TheCalibrationSheetNeverGoesThroughTheProfile)
{
    storeProfile(printerMap());
    editor::Start& window = openShown();
    Q_EMIT window.mnuKalibraloNyomtatas->Click();
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    const std::vector<printingtest::PdfWord> labels =
        printingtest::wordsWithText(printingtest::readPdfText(sheet_.path()), QStringLiteral("20/20"));
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_NEAR(printingtest::pointsToMm(labels[0].boxPt.left()) - sheet_.printableOriginMm().x(), 21.0, ToleranceMm);
}

} // namespace
