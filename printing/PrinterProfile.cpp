/*
 * Turns a printer's stored calibration into the transform the printer is sent its page through.
 * printerProfile puts the printer in the page's orientation, builds the profile's name from its
 * queue and paper source, and has profileInForce look it up and fit its crosses. For a lying page,
 * lyingOnto then adds the turns worked out from the paper and from both sheets' printable corners.
 * DrawnThroughProfile sets toPrinter() as the page transform and puts the identity back when it
 * goes.
 */
#include "printing/PrinterProfile.h"

#include "model/Error.h"
#include "printing/PrintPlan.h"
#include "printing/PrinterProfilesFile.h"

#include <QRectF>

namespace printing {

namespace {
constexpr double MmPerPoint = 25.4 / 72.0;

// The corner of the sheet's printable area on its paper, in whole points as Qt's print engines keep it.
QPointF printableCornerMm(const QPageLayout& sheet)
{
    // paintRectPoints is a whole-point QRect, so the corner keeps Qt's rounding before it is
    // scaled by 25.4 / 72 mm per point.
    return QRectF(sheet.paintRectPoints()).topLeft() * MmPerPoint;
}
} // namespace

QString profileName(const QString& queue, const QString& paperSource)
{
    // Queue "q" with source "tray2" gives "q/tray2"; with no source it is "q" alone, so the two
    // keep separate profiles.
    return paperSource.isEmpty() ? queue : queue + u'/' + paperSource;
}

QString queueOfProfile(const QString& name)
{
    // Everything before the first slash, or the whole name when it holds none.
    return name.section(u'/', 0, 0);
}

QTransform ProfileInForce::toPrinter() const
{
    // Qt applies a product left to right: the layout point moves 6 mm right and down to where it
    // should land, is turned onto the upright paper, is taken back through the fitted map to where
    // it must be sent, and is turned back onto the lying sheet.
    return landedWithProfile() * lyingPaperTurn * fit.sentToLanded.inverted() * lyingSentTurn.inverted();
}

QTransform lyingPaperOntoUpright(QSizeF lyingPaperMm, toolkit::LandscapeTurn turn)
{
    // Anticlockwise the lying page's left edge comes to the paper's bottom; clockwise its top edge comes to the
    // paper's right.
    if (turn == toolkit::LandscapeTurn::Plus90) {
        // A point (x, y) goes to (y, W − x), W being the lying width: on a 297 × 210 lying paper
        // its corner (0, 0) goes to (0, 297), the upright paper's bottom-left.
        return QTransform(0.0, -1.0, 1.0, 0.0, 0.0, lyingPaperMm.width());
    }
    // A point (x, y) goes to (H − y, x), H being the lying height: on a 297 × 210 lying paper (0,
    // 0) goes to (210, 0), the upright paper's top-right.
    return QTransform(0.0, 1.0, -1.0, 0.0, lyingPaperMm.height(), 0.0);
}

ProfileInForce lyingOnto(ProfileInForce upright, const QPageLayout& lyingSheet, toolkit::LandscapeTurn turn)
{
    QPageLayout uprightSheet = lyingSheet;
    // The same paper set upright, with its margins turned along: its printable corner is the
    // origin the crosses were sent from.
    uprightSheet.setOrientation(QPageLayout::Portrait);
    const QPointF lyingCorner = printableCornerMm(lyingSheet);
    const QPointF uprightCorner = printableCornerMm(uprightSheet);
    // The paper in whole points too: the print service turns the page the PDF holds.
    upright.lyingPaperTurn = lyingPaperOntoUpright(QSizeF(lyingSheet.fullRectPoints().size()) * MmPerPoint, turn);
    // A point counted from the lying sheet's printable corner is moved onto the paper's corner,
    // turned, and counted again from the upright sheet's printable corner; toPrinter takes this
    // inverse.
    upright.lyingSentTurn = QTransform::fromTranslate(lyingCorner.x(), lyingCorner.y())
                           * upright.lyingPaperTurn * QTransform::fromTranslate(-uprightCorner.x(), -uprightCorner.y());
    return upright;
}

QTransform landedWithProfile()
{
    // The layout draws at readout − 6 mm, and with a profile the text lands at the readout itself:
    // drawn at 44 mm, it lands at 50 mm.
    return QTransform::fromTranslate(TextShiftMm, TextShiftMm);
}

QTransform previewWithProfile(const QPageLayout& sheet)
{
    const QPointF corner = printableCornerMm(sheet);
    // The preview counts from the printable corner: with that corner at 12 points (about 4.23 mm),
    // a text landing at 50 mm shows at about 45.77 mm.
    return landedWithProfile() * QTransform::fromTranslate(-corner.x(), -corner.y());
}

std::optional<ProfileInForce> profileInForce(const PrinterProfilesFile& file, const QString& queue)
{
    // A fault anywhere in the file refuses every profile, even a well-read one for this queue.
    if (!file.fault().isEmpty()) {
        throw model::Error(file.fault() + QStringLiteral(" Amíg a fájl hibás, egyik nyomtatóprofilt sem használom."));
    }
    const std::optional<PrinterProfile> profile = file.profile(queue);
    if (!profile) {
        return std::nullopt;
    }
    FitOutcome outcome = fitAffine(profile->crosses);
    if (!outcome.fit) {
        throw model::Error(QStringLiteral("A(z) „%1” nyomtató profilja (a(z) „%2” fájlban) nem használható: %3")
                               .arg(queue, file.path(), outcome.refusal));
    }
    return ProfileInForce{queue, *outcome.fit};
}

std::optional<ProfileInForce> printerProfile(const PrinterProfilesFile& file, toolkit::Printer& printer,
                                             toolkit::PageOrientation orientation)
{
    printer.setOrientation(orientation);
    const QString queue = printer.QueueName();
    const bool lying = orientation == toolkit::vbPRORLandscape;
    const toolkit::LandscapeTurn turn = lying ? toolkit::landscapeTurn(queue) : toolkit::LandscapeTurn::Unknown;
    // Returned before the file is consulted, so a faulty file does not throw for such a page.
    if (lying && turn == toolkit::LandscapeTurn::Unknown) {
        return std::nullopt;
    }
    std::optional<ProfileInForce> profile = profileInForce(file, profileName(queue, printer.PaperSource()));
    // An upright page keeps both turns at the identity.
    if (!profile || !lying) {
        return profile;
    }
    return lyingOnto(std::move(*profile), printer.sheet(), turn);
}

DrawnThroughProfile::DrawnThroughProfile(toolkit::Printer& printer, const std::optional<ProfileInForce>& profile)
    : printer_(printer)
{
    // Without a profile the identity leaves the layout's millimetres as they are.
    printer_.setPageTransform(profile ? profile->toPrinter() : QTransform());
}

DrawnThroughProfile::~DrawnThroughProfile()
{
    printer_.setPageTransform(QTransform());
}

} // namespace printing
