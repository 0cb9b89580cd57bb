#pragma once

#include <QPointF>
#include <QString>
#include <QTransform>

#include <cstddef>
#include <optional>
#include <vector>

namespace printing {

// One cross of a calibration sheet as the user measured it: where the program sent it, in millimetres from
// the printable area's corner, and where it landed, in millimetres from the paper's left and top edges.
struct MeasuredCross {
    QPointF sentMm;
    QPointF landedMm;
    friend bool operator==(const MeasuredCross&, const MeasuredCross&) = default;
};

// What no printer does, so that a fit this far off is a typing mistake and is refused.
inline constexpr std::size_t FewestCrosses = 3;
inline constexpr double LargestScaleErrorPercent = 5.0;
inline constexpr double LargestRotationDegrees = 3.0;
// Crosses closer than this to one straight line (their spread across it, as a root mean square) cannot
// tell a turn of the page from a scale.
inline constexpr double ThinnestSpreadMm = 10.0;
// A cross this far from where the fitted map puts it was probably mistyped.
inline constexpr double MistypedResidualMm = 0.5;

// The affine map from where a cross was sent to where it landed that fits the crosses best (least squares),
// and what it does to a page in the user's terms. The sheet's y runs down, so a positive rotation turns the
// page clockwise as one looks at it.
struct AffineFit {
    QTransform sentToLanded;
    QPointF cornerLandsMm;        // where the printable area's corner lands on the paper
    double scaleXPercent = 100.0; // a length across the page, as printed against as sent
    double scaleYPercent = 100.0; // a length down the page
    double rotationDegrees = 0.0; // of the page's x axis
    double skewDegrees = 0.0;     // how far its y axis leans off square to the x axis
    double largestResidualMm = 0.0;
    // The index of the cross that fits worst; when one was probably mistyped, the one whose leaving out lets
    // the others fit best (with at least two crosses more than the fewest: a wrong cross pulls the fit to
    // itself, and the largest residual can be another's).
    std::size_t worstCross = 0;

    bool probablyMistyped() const { return largestResidualMm > MistypedResidualMm; }
};

// A fit, or why there is none (Hungarian, ready to show): fewer than FewestCrosses crosses, crosses in a
// line, a scale off by more than LargestScaleErrorPercent or an axis turned by more than
// LargestRotationDegrees.
struct FitOutcome {
    std::optional<AffineFit> fit;
    QString refusal;
};
FitOutcome fitAffine(const std::vector<MeasuredCross>& crosses);

} // namespace printing
