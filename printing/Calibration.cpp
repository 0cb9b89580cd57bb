#include "printing/Calibration.h"


#include <cmath>

namespace printing {

namespace {

constexpr float LabelFontSize = 6.0F;
constexpr float InstructionFontSize = 9.0F;
// Ruler ticks: every millimetre, longer at 5 and longer still at 10.
constexpr double TickMm = 1.5;
constexpr double HalfTickMm = 2.5;
constexpr double TenTickMm = 4.0;
// The instruction stands between the top ruler and the first row of crosses.
constexpr float InstructionLeftMm = 8.0F;
constexpr float InstructionTopMm = 5.0F;

const QString InstructionLines[] = {
    QStringLiteral("Kalibráló lap. Mérje meg, milyen messze van a 100/100 jelű kereszt közepe"),
    QStringLiteral("a papír bal szélétől és a felső szélétől, és írja be a két értéket"),
    QStringLiteral("a Nyomtatás menü „Kalibrálás mérés alapján...” pontjában."),
};

double tickLength(int mm)
{
    if (mm % 10 == 0) {
        return TenTickMm;
    }
    return mm % 5 == 0 ? HalfTickMm : TickMm;
}

void drawRulers(toolkit::Printer& printer, QSizeF printableMm)
{
    printer.setFontSize(LabelFontSize);
    for (int mm = 0; mm <= static_cast<int>(printableMm.width()); ++mm) {
        const auto x = static_cast<float>(mm);
        printer.Line(x, 0.0F, x, static_cast<float>(tickLength(mm)));
    }
    for (int mm = 0; mm <= static_cast<int>(printableMm.height()); ++mm) {
        const auto y = static_cast<float>(mm);
        printer.Line(0.0F, y, static_cast<float>(tickLength(mm)), y);
    }
}

void drawCross(toolkit::Printer& printer, int xMm, int yMm)
{
    const auto x = static_cast<float>(xMm);
    const auto y = static_cast<float>(yMm);
    const auto arm = static_cast<float>(CrossArmMm);
    printer.Line(x - arm, y, x + arm, y);
    printer.Line(x, y - arm, x, y + arm);
    printer.setCurrentX(x + static_cast<float>(CrossLabelOffsetMm));
    printer.setCurrentY(y + static_cast<float>(CrossLabelOffsetMm));
    printer.Print(QStringLiteral("%1/%2").arg(xMm).arg(yMm));
}

} // namespace

void layOutCalibrationSheet(toolkit::Printer& printer, QSizeF printableMm)
{
    printer.setScaleMode(toolkit::vbMillimeters);
    printer.setOrientation(toolkit::vbPRORPortrait);
    printer.setFontName(QStringLiteral("DejaVu Sans"));
    printer.setTextBackground(toolkit::TextBackground::Transparent);
    drawRulers(printer, printableMm);
    // A cross keeps its arms and label inside the printable area.
    const double room = CrossArmMm + CalibrationStepMm / 2.0;
    for (int y = CalibrationStepMm; y + room <= printableMm.height(); y += CalibrationStepMm) {
        for (int x = CalibrationStepMm; x + room <= printableMm.width(); x += CalibrationStepMm) {
            drawCross(printer, x, y);
        }
    }
    printer.setFontSize(InstructionFontSize);
    printer.setCurrentY(InstructionTopMm);
    for (const QString& line : InstructionLines) {
        printer.setCurrentX(InstructionLeftMm);
        printer.Print(line);
    }
    printer.EndDoc();
}

TextCorrections correctionsFromMeasured(double measuredXMm, double measuredYMm)
{
    return {static_cast<int>(std::lround(MeasuredCrossMm - measuredXMm)),
            static_cast<int>(std::lround(MeasuredCrossMm - measuredYMm))};
}

} // namespace printing
