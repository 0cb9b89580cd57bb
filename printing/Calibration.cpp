/*
 * Lays out the calibration sheet on a toolkit::Printer in millimetres: tick rulers along the top
 * and left edges, a grid of crosses each labelled with its position, numbers on up to five of
 * them, and an instruction. calibrationCrosses and numberedCrosses both take their positions from
 * gridSteps, so the crosses drawn and the crosses numbered come from the same arithmetic. The
 * label size stays the current font while crosses and numbers are drawn, and drawNumber switches
 * to its own size and back.
 */
#include "printing/Calibration.h"

#include "toolkit/printer/WholeJob.h"

#include <QLineF>

#include <algorithm>
#include <iterator>

namespace printing {

namespace {

// The size the printer is left at between crosses; drawNumber changes it and restores it.
constexpr float LabelFontSize = 6.0F;
constexpr float NumberFontSize = 12.0F;
constexpr float InstructionFontSize = 9.0F;
// Ruler ticks: every millimetre, longer at 5 and longer still at 10.
constexpr double TickMm = 1.5;
constexpr double HalfTickMm = 2.5;
constexpr double TenTickMm = 4.0;
// The instruction stands between the top ruler and the first row of crosses.
constexpr float InstructionLeftMm = 8.0F;
constexpr float InstructionTopMm = 5.0F;

const QString InstructionLines[] = {
    QStringLiteral("Kalibráló lap. Mérje meg, milyen messze van a számozott keresztek közepe a papír"),
    QStringLiteral("bal szélétől és felső szélétől, és írja be az értékeket a Nyomtatás menü"),
    QStringLiteral("„Nyomtató kalibrálása...” pontjában. Három kereszt is elég, de több pontosabb."),
};

double tickLength(int mm)
{
    // Ten wins over five because it is tested first: 20 gives 4.0, 15 gives 2.5, 7 gives 1.5, and
    // 0 gives 4.0.
    if (mm % 10 == 0) {
        return TenTickMm;
    }
    return mm % 5 == 0 ? HalfTickMm : TickMm;
}

void drawRulers(toolkit::Printer& printer, QSizeF printableMm)
{
    // The cast drops the fraction, so a width of 190.5 draws ticks 0 to 190, 191 in all; the top
    // ruler's ticks hang down from its edge and the left ruler's reach in from its own.
    for (int mm = 0; mm <= static_cast<int>(printableMm.width()); ++mm) {
        const auto x = static_cast<float>(mm);
        printer.Line(x, 0.0F, x, static_cast<float>(tickLength(mm)));
    }
    for (int mm = 0; mm <= static_cast<int>(printableMm.height()); ++mm) {
        const auto y = static_cast<float>(mm);
        printer.Line(0.0F, y, static_cast<float>(tickLength(mm)), y);
    }
}

void drawCross(toolkit::Printer& printer, QPoint cross)
{
    const auto x = static_cast<float>(cross.x());
    const auto y = static_cast<float>(cross.y());
    const auto arm = static_cast<float>(CrossArmMm);
    printer.Line(x - arm, y, x + arm, y);
    printer.Line(x, y - arm, x, y + arm);
    // The label starts right of and below the centre and reads as whole millimetres, "x/y".
    printer.setCurrentX(x + static_cast<float>(CrossLabelOffsetMm));
    printer.setCurrentY(y + static_cast<float>(CrossLabelOffsetMm));
    printer.Print(QStringLiteral("%1/%2").arg(cross.x()).arg(cross.y()));
}

// The cross's number, larger, left of its upright arm and below its level one, where no label is.
void drawNumber(toolkit::Printer& printer, QPoint cross, int number)
{
    printer.setFontSize(NumberFontSize);
    const QString text = QString::number(number);
    // TextWidth is measured after the number's size is set, so the number's right edge ends
    // exactly at the offset left of the upright arm.
    printer.setCurrentX(static_cast<float>(cross.x() - CrossLabelOffsetMm) - printer.TextWidth(text));
    printer.setCurrentY(static_cast<float>(cross.y() + CrossLabelOffsetMm));
    printer.Print(text);
    printer.setFontSize(LabelFontSize);
}

// The grid's steps on one side: a cross keeps its arms and label inside the printable area.
std::vector<int> gridSteps(double sideMm)
{
    // A cross needs its arm and half a step beyond it: room is 12.5, so a side of 190 gives steps
    // 20, 40 and so on to 160, and a side under 32.5 gives none.
    const double room = CrossArmMm + CalibrationStepMm / 2.0;
    std::vector<int> steps;
    // Steps start one step in, never at 0.
    for (int at = CalibrationStepMm; at + room <= sideMm; at += CalibrationStepMm) {
        steps.push_back(at);
    }
    return steps;
}

bool inALine(QPoint a, QPoint b, QPoint c)
{
    // Compares the two cross products in exact integers: (0,0), (2,2) and (5,5) give 2*5 == 2*5
    // and are in a line.
    return (b.x() - a.x()) * (c.y() - a.y()) == (b.y() - a.y()) * (c.x() - a.x());
}

// The cross nearest the centre that stands in no line with two of the corners: with no three crosses in a
// line, the five tell which one of them was mistyped (AffineFit.h). Where every cross is in such a line
// (a grid of one row), the nearest.
QPoint middleCross(const std::vector<QPoint>& grid, const std::vector<QPoint>& corners, QPointF centre)
{
    const auto inLineWithCorners = [&corners](QPoint cross) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            for (std::size_t j = i + 1; j < corners.size(); ++j) {
                if (inALine(corners[i], corners[j], cross)) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto nearer = [centre](QPoint a, QPoint b) {
        return QLineF(QPointF(a), centre).length() < QLineF(QPointF(b), centre).length();
    };
    std::vector<QPoint> apart;
    std::copy_if(grid.cbegin(), grid.cend(), std::back_inserter(apart), [&](QPoint c) { return !inLineWithCorners(c); });
    // When every cross is in a line with two corners, all of them remain candidates.
    const std::vector<QPoint>& candidates = apart.empty() ? grid : apart;
    // The grid is never empty here because numberedCrosses returns early when either side has no
    // step; among equal distances min_element keeps the first, so the earlier cross row by row
    // wins.
    return *std::min_element(candidates.cbegin(), candidates.cend(), nearer);
}

} // namespace

std::vector<QPoint> calibrationCrosses(QSizeF printableMm)
{
    std::vector<QPoint> crosses;
    const std::vector<int> across = gridSteps(printableMm.width());
    // Rows form the outer loop, so crosses come row by row, left to right within each row.
    for (const int y : gridSteps(printableMm.height())) {
        for (const int x : across) {
            crosses.emplace_back(x, y);
        }
    }
    return crosses;
}

std::vector<QPoint> numberedCrosses(QSizeF printableMm)
{
    const std::vector<int> across = gridSteps(printableMm.width());
    const std::vector<int> down = gridSteps(printableMm.height());
    // Either side without steps means no grid, and front() and back() below would be invalid.
    if (across.empty() || down.empty()) {
        return {};
    }
    const std::vector<QPoint> corners = {
        {across.front(), down.front()}, {across.back(), down.front()}, {across.front(), down.back()}, {across.back(), down.back()}};
    const QPoint middle = middleCross(calibrationCrosses(printableMm), corners,
                                      QPointF(printableMm.width() / 2.0, printableMm.height() / 2.0));
    std::vector<QPoint> numbered;
    // This order gives the numbers 1 to 5. Coinciding corners, as in a one-column grid, are kept
    // once, so a grid of a single cross gets one number.
    for (const QPoint cross : {corners[0], corners[1], middle, corners[2], corners[3]}) {
        if (std::find(numbered.cbegin(), numbered.cend(), cross) == numbered.cend()) {
            numbered.push_back(cross);
        }
    }
    return numbered;
}

void layOutCalibrationSheet(toolkit::Printer& printer, QSizeF printableMm)
{
    // These are set before printWhole, so every position drawn inside it is in millimetres on a
    // portrait page.
    printer.setScaleMode(toolkit::vbMillimeters);
    printer.setOrientation(toolkit::vbPRORPortrait);
    printer.setFontName(QStringLiteral("DejaVu Sans"));
    printer.setFontSize(LabelFontSize);
    toolkit::printWhole(printer, [&] {
        // The label text is drawn over a transparent background.
        printer.setTextBackground(toolkit::TextBackground::Transparent);
        drawRulers(printer, printableMm);
        for (const QPoint cross : calibrationCrosses(printableMm)) {
            drawCross(printer, cross);
        }
        const std::vector<QPoint> numbered = numberedCrosses(printableMm);
        // Numbers start at 1 and follow numberedCrosses' order.
        for (std::size_t k = 0; k < numbered.size(); ++k) {
            drawNumber(printer, numbered[k], static_cast<int>(k + 1));
        }
        printer.setFontSize(InstructionFontSize);
        // Y is set once, before the first line; X is set again for each line.
        printer.setCurrentY(InstructionTopMm);
        for (const QString& line : InstructionLines) {
            printer.setCurrentX(InstructionLeftMm);
            printer.Print(line);
        }
    });
}

} // namespace printing
