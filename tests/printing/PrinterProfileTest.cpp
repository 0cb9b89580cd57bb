// A printer profile in force: the map the printer is sent through, for a lying page turned onto the paper either
// way, the profile found for a queue (or why it cannot be used), and a page printed through it onto a PDF sheet,
// read back: each text, mapped through the printer's map, lands at its readout plus corrections from the paper's
// corner, the picture keeps its place against the texts, upright or lying, and proofing judges the texts where
// they land.
#include "printing/PrinterProfile.h"

#include "model/Error.h"
#include "printing/LayOutPage.h"
#include "printing/PlanPage.h"
#include "printing/PrinterProfilesFile.h"
#include "printing/Proofing.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"
#include "tests/support/CaseName.h"
#include "tests/support/ConfigHome.h"

#include <QLineF>

#include <gtest/gtest.h>

namespace {

using namespace printingtest;
using printing::MeasuredCross;
using printing::ProfileInForce;

constexpr double ToleranceMm = 0.1;
const QString Face = QStringLiteral("Times New Roman");

// What the sheet's printer does to a page, beyond its stated margins: the paper lands 1.7 mm right and
// 0.8 mm up, 0.4 % long, turned by 0.2 degrees.
QTransform printerMap(QPointF marginMm)
{
    return QTransform::fromScale(1.0, 1.004) * QTransform().rotate(0.2)
           * QTransform::fromTranslate(marginMm.x() + 1.7, marginMm.y() - 0.8);
}

std::vector<MeasuredCross> crossesThrough(const QTransform& map)
{
    std::vector<MeasuredCross> crosses;
    for (const QPointF sent : {QPointF(20, 20), QPointF(180, 20), QPointF(100, 160), QPointF(20, 260), QPointF(180, 260)}) {
        crosses.push_back({sent, map.map(sent)});
    }
    return crosses;
}

ProfileInForce profileThrough(const QTransform& map)
{
    const printing::FitOutcome outcome = printing::fitAffine(crossesThrough(map));
    EXPECT_TRUE(outcome.fit) << outcome.refusal.toStdString();
    return {QStringLiteral("Sheet"), outcome.fit.value_or(printing::AffineFit{})};
}

TEST(ProfileInForce, SendsTheLayoutsPointsWhereTheyLandSixMillimetresFurther)
{
    const QTransform map = printerMap(QPointF(4.2, 5.1));
    const QTransform toPrinter = profileThrough(map).toPrinter();
    for (const QPointF layout : {QPointF(-7, -4), QPointF(0, 0), QPointF(44, 94), QPointF(200, 285)}) {
        EXPECT_LT(QLineF(map.map(toPrinter.map(layout)), layout + QPointF(6, 6)).length(), 1e-9);
    }
    EXPECT_EQ(printing::landedWithProfile().map(QPointF(44, 94)), QPointF(50, 100));
}

TEST(ProfileInForce, PreviewsThePageWhereItLandsOnTheSheet)
{
    const QPageLayout sheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5.0, 8.0, 3.0, 6.0),
                            QPageLayout::Millimeter);
    // The preview's origin is the printable corner in whole points: 14 and 23 points.
    const QPointF cornerMm = QPointF(14.0, 23.0) * 25.4 / 72.0;
    const QPointF onSheet = printing::previewWithProfile(sheet).map(QPointF(44, 94)) + cornerMm;
    EXPECT_NEAR(onSheet.x(), 50.0, 1e-9);
    EXPECT_NEAR(onSheet.y(), 100.0, 1e-9);
}

// A lying page through the profile, for a queue that turns it each way. Each corner of the lying paper comes
// onto the upright paper where the table says; the layout's point 6 mm before it, sent through the profile onto
// the lying sheet and turned onto the upright paper by the print service, lands through the printer's map
// exactly on that corner.
struct LyingCorner {
    const char* name;
    toolkit::LandscapeTurn turn;
    QPointF ofLyingPaper;   // the corner, as a fraction of the lying paper's width and height
    QPointF ofUprightPaper; // where it comes on the upright paper, as a fraction of its width and height
};

class LyingProfile : public ::testing::TestWithParam<LyingCorner> {};

TEST_P(LyingProfile, BringsTheLyingPapersCornerBackOntoItself)
{
    constexpr double MmPerPoint = 25.4 / 72.0;
    const QMarginsF margins(5.0, 8.0, 3.0, 6.0);
    const QPageLayout lyingSheet(QPageSize(QPageSize::A4), QPageLayout::Landscape, margins, QPageLayout::Millimeter);
    const QPageLayout uprightSheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    const QSizeF lyingPaper = QSizeF(lyingSheet.fullRectPoints().size()) * MmPerPoint;
    const QPointF lyingCorner = QRectF(lyingSheet.paintRectPoints()).topLeft() * MmPerPoint;
    const QPointF uprightCorner = QRectF(uprightSheet.paintRectPoints()).topLeft() * MmPerPoint;
    const LyingCorner& c = GetParam();
    const QPointF corner(c.ofLyingPaper.x() * lyingPaper.width(), c.ofLyingPaper.y() * lyingPaper.height());
    const QPointF wanted(c.ofUprightPaper.x() * lyingPaper.height(), c.ofUprightPaper.y() * lyingPaper.width());

    const QTransform turn = printing::lyingPaperOntoUpright(lyingPaper, c.turn);
    EXPECT_LT(QLineF(turn.map(corner), wanted).length(), 1e-9);

    const QTransform map = printerMap(uprightCorner);
    const ProfileInForce profile = printing::lyingOnto(profileThrough(map), lyingSheet, c.turn);
    const QPointF sent = profile.toPrinter().map(corner - QPointF(6.0, 6.0));
    const QPointF landed = map.map(turn.map(sent + lyingCorner) - uprightCorner);
    EXPECT_NEAR(landed.x(), wanted.x(), 0.01);
    EXPECT_NEAR(landed.y(), wanted.y(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    EitherTurn, LyingProfile,
    ::testing::Values(LyingCorner{"Plus90TopLeft", toolkit::LandscapeTurn::Plus90, {0, 0}, {0, 1}},
                      LyingCorner{"Plus90TopRight", toolkit::LandscapeTurn::Plus90, {1, 0}, {0, 0}},
                      LyingCorner{"Plus90BottomLeft", toolkit::LandscapeTurn::Plus90, {0, 1}, {1, 1}},
                      LyingCorner{"Plus90BottomRight", toolkit::LandscapeTurn::Plus90, {1, 1}, {1, 0}},
                      LyingCorner{"Minus90TopLeft", toolkit::LandscapeTurn::Minus90, {0, 0}, {1, 0}},
                      LyingCorner{"Minus90TopRight", toolkit::LandscapeTurn::Minus90, {1, 0}, {1, 1}},
                      LyingCorner{"Minus90BottomLeft", toolkit::LandscapeTurn::Minus90, {0, 1}, {0, 0}},
                      LyingCorner{"Minus90BottomRight", toolkit::LandscapeTurn::Minus90, {1, 1}, {0, 1}}),
    testsupport::CaseName());

class ProfileOfAQueue : public ::testing::Test {
protected:
    void store(const QString& name, const std::vector<MeasuredCross>& crosses)
    {
        printing::PrinterProfilesFile file;
        file.setProfile({name, crosses});
        file.write();
    }

    testsupport::ConfigHome config_;
};

TEST_F(ProfileOfAQueue, IsFittedFromItsCrosses)
{
    const QTransform map = printerMap(QPointF(6.0, 6.0));
    store(QStringLiteral("Irodai"), crossesThrough(map));
    EXPECT_FALSE(printing::profileInForce(printing::PrinterProfilesFile(), QStringLiteral("Masik")));
    const std::optional<ProfileInForce> profile = printing::profileInForce(printing::PrinterProfilesFile(), QStringLiteral("Irodai"));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name, QStringLiteral("Irodai"));
    EXPECT_LT(QLineF(profile->fit.sentToLanded.map(QPointF(210, 297)), map.map(QPointF(210, 297))).length(), 0.01);
}

TEST_F(ProfileOfAQueue, IsNeverUsedWhenItsCrossesAreRefusedOrTheFileIsFaulty)
{
    store(QStringLiteral("Irodai"), {{{20, 20}, {25, 24}}, {{180, 260}, {185, 264}}});
    try {
        printing::profileInForce(printing::PrinterProfilesFile(), QStringLiteral("Irodai"));
        FAIL() << "a profile of two crosses was used";
    } catch (const model::Error& error) {
        for (const QString& told : {QStringLiteral("„Irodai” nyomtató"), config_.printerProfilesPath(), QStringLiteral("most 2 van megadva")}) {
            EXPECT_TRUE(error.message().contains(told)) << error.message().toStdString();
        }
    }

    QFile file(config_.printerProfilesPath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[Masik]\ncrosses=\"20 20\"\n");
    file.close();
    try {
        printing::profileInForce(printing::PrinterProfilesFile(), QStringLiteral("Harmadik"));
        FAIL() << "a faulty file was used";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("„Masik” nyomtató"))) << error.message().toStdString();
    }
}

// A form printed through a profile onto a PDF sheet: the sheet holds what the printer is sent; mapped through
// what the printer does, each text's cell is at its readout plus corrections from the paper's corner.
TEST(PrintedThroughAProfile, TextsLandAtReadoutPlusCorrectionFromThePapersCorner)
{
    PdfSheet sheet;
    const QPointF margin = sheet.printableOriginMm();
    const QTransform map = printerMap(margin);
    model::Form form = startForm();
    showField(form, 0, QStringLiteral("Bal"), 20.0, 15.0);
    showField(form, 30, QStringLiteral("Jobbra"), 170.0, 30.0);
    showField(form, 12, QStringLiteral("Lent"), 30.0, 270.0);
    showField(form, 46, QStringLiteral("Sarok"), 180.0, 280.0);
    form.xCorrection = model::Millimetres::of(1.0);
    form.yCorrection = model::Millimetres::of(-2.0);
    {
        toolkit::Printer printer(sheet.target());
        const printing::DrawnThroughProfile through(printer, profileThrough(map));
        printForm(form, printer);
    }

    const struct {
        const char* text;
        QPointF landsMm;
    } expected[] = {{"Bal", {21, 13}}, {"Jobbra", {171, 28}}, {"Lent", {31, 268}}, {"Sarok", {181, 278}}};
    for (const auto& e : expected) {
        const QPointF sent = sheet.onlyWordCellMm(QString::fromUtf8(e.text), Face, 12.0);
        const QPointF landed = map.map(sent);
        EXPECT_NEAR(landed.x(), e.landsMm.x(), ToleranceMm) << e.text;
        EXPECT_NEAR(landed.y(), e.landsMm.y(), ToleranceMm) << e.text;
    }
}

// The picture stays 1 mm left of and 2 mm below the texts' frame, as without a profile (its 7 and 4 mm
// against the texts' 6): with its corrections at 10 mm its corner lands at 9, 12 mm from the paper's corner.
TEST(PrintedThroughAProfile, ThePictureKeepsItsPlaceAgainstTheTexts)
{
    PdfSheet sheet(QPageSize(QPageSize::A3), QMarginsF(20.0, 15.0, 10.0, 10.0));
    const QPointF margin = sheet.printableOriginMm();
    // Unturned, so that the picture stays a rectangle to find.
    const QTransform map = QTransform::fromScale(1.0, 1.004) * QTransform::fromTranslate(margin.x() + 1.7, margin.y() - 0.8);
    QImage black(620, 874, QImage::Format_RGB32);
    black.fill(Qt::black);
    {
        toolkit::Printer printer(sheet.target());
        const printing::DrawnThroughProfile through(printer, profileThrough(map));
        printForm(startForm(), printer,
                  {toolkit::Picture(black), model::Millimetres::of(10.0), model::Millimetres::of(10.0)});
    }
    const QTransform sentOnSheet = map.inverted() * QTransform::fromTranslate(margin.x(), margin.y());
    const QRectF found = findInkRectangleMm(sheet.path(), sentOnSheet.mapRect(QRectF(9.0, 12.0, 210.0, 296.0)));
    ASSERT_FALSE(found.isNull());
    const QRectF landed = map.mapRect(found.translated(-margin));
    EXPECT_NEAR(landed.left(), 9.0, ToleranceMm);
    EXPECT_NEAR(landed.top(), 12.0, ToleranceMm);
    EXPECT_NEAR(landed.width(), 210.0, ToleranceMm);
    EXPECT_NEAR(landed.height(), 296.0, ToleranceMm);
}

// On a lying page the picture keeps its place against the texts too: the sheet turned onto the upright paper as a
// queue that turns it anticlockwise does and mapped by the printer, a 200 × 150 mm picture with its corrections
// at 10 mm lands with its corner 9, 12 mm from the lying paper's corner.
TEST(PrintedThroughAProfile, OnALyingPageThePictureKeepsItsPlaceAgainstTheTexts)
{
    constexpr double MmPerPoint = 25.4 / 72.0;
    PdfSheet sheet;
    const QPointF uprightCorner = sheet.printableOriginMm();
    // Unturned, so that the picture stays a rectangle to find.
    const QTransform map =
        QTransform::fromScale(1.0, 1.004) * QTransform::fromTranslate(uprightCorner.x() + 1.7, uprightCorner.y() - 0.8);
    model::Form form = startForm();
    form.orientation = model::Orientation::Landscape;
    form.paper.width = model::Millimetres::of(200.0);
    form.paper.height = model::Millimetres::of(150.0);
    QImage black(600, 450, QImage::Format_RGB32);
    black.fill(Qt::black);
    toolkit::Printer printer(sheet.target());
    printer.setOrientation(toolkit::vbPRORLandscape);
    const QPageLayout lyingSheet = printer.sheet();
    {
        const printing::DrawnThroughProfile through(
            printer, printing::lyingOnto(profileThrough(map), lyingSheet, toolkit::LandscapeTurn::Plus90));
        printForm(form, printer, {toolkit::Picture(black), model::Millimetres::of(10.0), model::Millimetres::of(10.0)});
    }

    const QTransform turn = printing::lyingPaperOntoUpright(QSizeF(lyingSheet.fullRectPoints().size()) * MmPerPoint,
                                                             toolkit::LandscapeTurn::Plus90);
    // From the lying PDF's millimetres to where the printer lands them, on the lying paper.
    const QTransform landing = turn * QTransform::fromTranslate(-uprightCorner.x(), -uprightCorner.y()) * map * turn.inverted();
    const QRectF wanted(9.0, 12.0, 200.0, 150.0);
    const QRectF found = findInkRectangleMm(sheet.path(), landing.inverted().mapRect(wanted));
    ASSERT_FALSE(found.isNull());
    const QRectF landed = landing.mapRect(found);
    EXPECT_NEAR(landed.left(), wanted.left(), ToleranceMm);
    EXPECT_NEAR(landed.top(), wanted.top(), ToleranceMm);
    EXPECT_NEAR(landed.width(), wanted.width(), ToleranceMm);
    EXPECT_NEAR(landed.height(), wanted.height(), ToleranceMm);
}

// Proofing with a profile: a text that by its readout ends 8 mm from the paper's right edge is on the paper,
// but this printer's page starts 3 mm from the paper's corner, not at its stated 5 mm, so its printable area
// ends 9 mm from that edge and it would leave the text out. Without the profile the same text stands 6 mm
// further left and on the printable area.
TEST(PrintedThroughAProfile, ProofingJudgesTheTextsWhereTheProfileLandsThem)
{
    const QPageLayout sheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5.0, 5.0, 7.0, 5.0),
                            QPageLayout::Millimeter);
    const std::vector<printing::TextExtent> extents = {{0, QStringLiteral("1. mező"), QRectF(191.0, 50.0, 5.0, 4.0)}};
    EXPECT_TRUE(printing::sheetFaults(extents, sheet).empty());
    const ProfileInForce profile = profileThrough(QTransform::fromTranslate(3.0, 3.0));
    const std::vector<printing::SheetFault> faults = printing::sheetFaults(extents, sheet, profile);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].where, printing::SheetFault::Where::OffPrintableArea);

    const std::vector<printing::TextExtent> beyond = {{0, QStringLiteral("1. mező"), QRectF(200.0, 50.0, 6.0, 4.0)}};
    ASSERT_EQ(printing::sheetFaults(beyond, sheet, profile).size(), 1U);
    EXPECT_EQ(printing::sheetFaults(beyond, sheet, profile)[0].where, printing::SheetFault::Where::OffPaper);
}

} // namespace
