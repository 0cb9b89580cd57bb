/*
 * Checks where each text of a laid-out page falls on the sheet. areasOf builds the paper and
 * printable rectangles, each with the map from layout millimetres into it. sheetFaults sorts out
 * the texts that miss them, and wouldFitTurned tries the same with the orientation swapped.
 * proofingWarning turns the faults into message lines. With a profile, texts reach the paper
 * through landedWithProfile() and the printable area through toPrinter().
 */
#include "printing/Proofing.h"

#include <algorithm>

namespace printing {

namespace {

// Positions are measured to a hundredth of a millimetre: a text that touches an edge is on the sheet.
constexpr double SlackMm = 0.01;
// Faults past this many are not named but counted: 15 faults give 12 lines and then "...és még 3
// mező.".
constexpr int MostNamed = 12;

// Each edge may overshoot by SlackMm, so a text whose right edge is at 210.005 mm still lies on a
// 210 mm paper.
bool within(const QRectF& text, const QRectF& area)
{
    return text.left() >= area.left() - SlackMm && text.top() >= area.top() - SlackMm
           && text.right() <= area.right() + SlackMm && text.bottom() <= area.bottom() + SlackMm;
}

// The paper, in millimetres from its corner, and the printable area, from its own, each with the map that
// takes the layout's millimetres there.
struct SheetAreas {
    QRectF paper;
    QTransform onPaper;
    QRectF printable;
    QTransform onPrintable;

    bool onThePaper(const QRectF& extent) const { return within(onPaper.mapRect(extent), paper); }
    bool onThePrintable(const QRectF& extent) const { return within(onPrintable.mapRect(extent), printable); }
};

SheetAreas areasOf(const QPageLayout& sheet, const std::optional<ProfileInForce>& profile)
{
    // Both rectangles start at 0,0 in their own frame, so all the placing is done by the two maps.
    const QRectF paper(QPointF(0.0, 0.0), sheet.fullRect(QPageLayout::Millimeter).size());
    const QRectF paint = sheet.paintRect(QPageLayout::Millimeter);
    const QRectF printable(QPointF(0.0, 0.0), paint.size());
    if (profile) {
        return {paper, landedWithProfile(), printable, profile->toPrinter()};
    }
    // Without a profile the layout is already in printable-area millimetres. Shifting by the paint
    // corner puts it on the paper: a text at 0,0 with 5 mm left and 4 mm top margins lands at 5,4.
    return {paper, QTransform::fromTranslate(paint.left(), paint.top()), printable, QTransform()};
}

// "A 12. mező", "Az 5. mező": the article goes by how the field's number is said (egy, öt: "az").
QString withArticle(const QString& title)
{
    // The number is the title's text before its first dot, so "12. mező" gives 12, and a title
    // with no leading number gives 0 and "A ".
    const int number = title.section(QLatin1Char('.'), 0, 0).toInt();
    return (number == 1 || number == 5 ? QStringLiteral("Az ") : QStringLiteral("A ")) + title;
}

} // namespace

std::vector<SheetFault> sheetFaults(const std::vector<TextExtent>& extents, const QPageLayout& sheet,
                                    const std::optional<ProfileInForce>& profile)
{
    const SheetAreas areas = areasOf(sheet, profile);
    std::vector<SheetFault> offPaper;
    std::vector<SheetFault> offPrintable;
    for (const TextExtent& extent : extents) {
        // A text off the paper is reported only as off the paper, even if it also misses the
        // printable area, so each text appears at most once.
        if (!areas.onThePaper(extent.mm))
            offPaper.push_back({extent.title, SheetFault::Where::OffPaper, extent.mm});
        else if (!areas.onThePrintable(extent.mm))
            offPrintable.push_back({extent.title, SheetFault::Where::OffPrintableArea, extent.mm});
    }
    // Off-paper faults come first, then the off-printable ones, each group in the order of
    // `extents`.
    offPaper.insert(offPaper.end(), offPrintable.cbegin(), offPrintable.cend());
    return offPaper;
}

bool wouldFitTurned(const std::vector<TextExtent>& extents, const QPageLayout& sheet,
                    const std::optional<ProfileInForce>& profile)
{
    QPageLayout turned = sheet;
    // Only the orientation changes, so areasOf sees the full and paint rectangles with width and
    // height swapped.
    turned.setOrientation(sheet.orientation() == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
    const SheetAreas areas = areasOf(turned, profile);
    // Only the paper is tested here, not the printable area. An empty list gives true.
    return std::all_of(extents.cbegin(), extents.cend(),
                       [&areas](const TextExtent& extent) { return areas.onThePaper(extent.mm); });
}

QString proofingWarning(const std::vector<SheetFault>& faults, bool turningHelps)
{
    QStringList lines;
    for (std::size_t k = 0; k < faults.size() && k < MostNamed; ++k) {
        const SheetFault& fault = faults[k];
        lines << (fault.where == SheetFault::Where::OffPaper
                      ? QStringLiteral("%1 kilóg a lapról.").arg(withArticle(fault.title))
                      : QStringLiteral("%1 kilóg a nyomtató nyomtatható területéről, ott a nyomtató nem nyomtat.")
                            .arg(withArticle(fault.title)));
    }
    if (faults.size() > MostNamed)
        lines << QStringLiteral("...és még %1 mező.").arg(faults.size() - MostNamed);
    // An empty line sets the hint apart from the fault lines, which are joined with CR LF.
    if (turningHelps)
        lines << QString() << QStringLiteral("A nyomtatvány fekvő lapra készült? Válassza a „Fekvő” tájolást, és minden szöveg a lapra kerül.");
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace printing
