/*
 * Turns a point of a lying page onto the upright paper.
 */
#include "tests/printing/TurnedPage.h"

namespace printingtest {

QPointF turnedUpright(QPointF lyingMm, QSizeF lyingPaperMm, toolkit::LandscapeTurn turn)
{
    if (turn == toolkit::LandscapeTurn::Plus90) {
        // Lying paper 297×210 mm, point (10,20) lands at (20,287).
        return {lyingMm.y(), lyingPaperMm.width() - lyingMm.x()};
    }
    return {lyingPaperMm.height() - lyingMm.y(), lyingMm.x()};
}

} // namespace printingtest
