// A PDF page printed into a PDF file under the texts goes in as a form of its own drawing: lines stay lines
// whatever the page's /Rotate and a printer profile's turn, and the boxes land where the page shows them.
#include "pdf/PictureFile.h"

#include "tests/pdf/PdfFixtures.h"
#include "tests/printing/PdfObjects.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"
#include "tests/support/CaseName.h"
#include "toolkit/printer/Printer.h"

#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr double ToleranceMm = 0.2;
const QSizeF PageMm(180.0, 250.0);
const std::vector<QRectF> BoxesMm{QRectF(15.0, 20.0, 40.0, 12.0), QRectF(120.0, 30.0, 45.0, 25.0),
                                  QRectF(20.0, 210.0, 140.0, 20.0)};
// Where the page is printed, in mm from the printable area's corner: not its own size, so it is stretched.
const QRectF PlaceMm(10.0, 12.0, 200.0, 260.0);

// The page as a PDF reader shows it, turned clockwise by `degrees`: its size and where a box of it lies.
QSizeF shownSize(int degrees)
{
    return degrees % 180 == 0 ? PageMm : PageMm.transposed();
}

QRectF shownBox(const QRectF& box, int degrees)
{
    const double w = PageMm.width();
    const double h = PageMm.height();
    switch (degrees) {
    case 90: return {h - box.bottom(), box.left(), box.height(), box.width()};
    case 180: return {w - box.right(), h - box.bottom(), box.width(), box.height()};
    case 270: return {box.top(), w - box.right(), box.height(), box.width()};
    default: return box;
    }
}

struct UnderlayCase {
    const char* name;
    int rotate;        // the source page's /Rotate
    bool profile;      // printed through a printer profile's map, which turns the page a little
    bool ownerLocked;  // the source encrypted with an owner's password only
};

class PdfPageUnderlay : public ::testing::TestWithParam<UnderlayCase> {
protected:
    static QTransform pageTransform()
    {
        QTransform map;
        if (GetParam().profile) {
            map.translate(1.7, -0.8);
            map.rotate(0.2);
            map.scale(1.0, 1.004);
        }
        return map;
    }

    QTemporaryDir folder_;
};

TEST_P(PdfPageUnderlay, TheBoxesLandWhereThePageShowsThemDrawnAsLines)
{
    const QString upright = folder_.filePath(QStringLiteral("allo.pdf"));
    const QString source = folder_.filePath(QStringLiteral("forras.pdf"));
    pdftest::writeFile(upright, pdftest::boxesPdf(PageMm, BoxesMm));
    const QByteArray rotated = pdftest::rotatedPdf(pdftest::boxesPdf(PageMm, BoxesMm), GetParam().rotate);
    pdftest::writeFile(source, GetParam().ownerLocked ? pdftest::ownerLockedPdf(rotated) : rotated);
    printingtest::PdfSheet sheet(QPageSize(QPageSize::A3), QMarginsF(5.0, 8.0, 3.0, 6.0));
    {
        toolkit::Printer printer(sheet.target());
        printer.setScaleMode(toolkit::vbMillimeters);
        printer.setPageTransform(pageTransform());
        printer.PaintPicture(pdf::loadPictureFile(source), static_cast<float>(PlaceMm.x()),
                             static_cast<float>(PlaceMm.y()), static_cast<float>(PlaceMm.width()),
                             static_cast<float>(PlaceMm.height()));
        printer.EndDoc();
    }

    const std::vector<printingtest::EmbeddedXObject> objects = printingtest::embeddedXObjects(sheet.path());
    EXPECT_TRUE(printingtest::ofSubtype(objects, QStringLiteral("/Image")).empty());
    EXPECT_EQ(printingtest::ofSubtype(objects, QStringLiteral("/Form")).size(), 1U);
    const QSizeF shown = shownSize(GetParam().rotate);
    const double scaleX = PlaceMm.width() / shown.width();
    const double scaleY = PlaceMm.height() / shown.height();
    const QPointF origin = sheet.printableOriginMm();
    for (const QRectF& box : BoxesMm) {
        // The frame's outer edges, as the upright page itself shows them.
        const QRectF inSource = printingtest::findInkRectangleMm(upright, box);
        ASSERT_FALSE(inSource.isNull());
        const QRectF onPage = shownBox(inSource, GetParam().rotate);
        const QRectF drawn(PlaceMm.topLeft() + QPointF(onPage.left() * scaleX, onPage.top() * scaleY),
                           QSizeF(onPage.width() * scaleX, onPage.height() * scaleY));
        const QPointF topLeft = origin + pageTransform().map(drawn.topLeft());
        const QPointF bottomRight = origin + pageTransform().map(drawn.bottomRight());
        const QRectF printed = printingtest::findInkRectangleMm(sheet.path(), QRectF(topLeft, bottomRight));
        ASSERT_FALSE(printed.isNull());
        EXPECT_NEAR(printed.left(), topLeft.x(), ToleranceMm);
        EXPECT_NEAR(printed.top(), topLeft.y(), ToleranceMm);
        EXPECT_NEAR(printed.right(), bottomRight.x(), ToleranceMm);
        EXPECT_NEAR(printed.bottom(), bottomRight.y(), ToleranceMm);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PdfPageUnderlay,
                         ::testing::Values(UnderlayCase{"Upright", 0, false, false},
                                           UnderlayCase{"TurnedRight", 90, false, false},
                                           UnderlayCase{"UpsideDown", 180, false, false},
                                           UnderlayCase{"TurnedLeft", 270, false, false},
                                           UnderlayCase{"ThroughAProfile", 0, true, false},
                                           UnderlayCase{"LockedByItsOwner", 0, false, true}),
                         testsupport::CaseName());

} // namespace
