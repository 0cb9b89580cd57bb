#pragma once

#include <QString>

namespace toolkit {

// Which way a CUPS queue turns a lying page onto the upright paper. A lying page goes to the queue drawn lying,
// and the print service turns it a quarter turn onto the paper as the queue's PPD says (its
// LandscapeOrientation). The scheduler tells it only in the PPD itself, which it hands out on request.
enum class LandscapeTurn {
    Unknown, // the queue tells nothing (no PPD: a raw or driverless queue), or it cannot be asked
    Plus90,  // anticlockwise: the lying page's top edge runs along the paper's left edge
    Minus90, // clockwise: the lying page's top edge runs along the paper's right edge
};

// Asks the print service how `queue` (the part of the name before any slash) turns a lying page; Unknown when
// it cannot be asked (libcups missing, the scheduler not reached).
LandscapeTurn landscapeTurn(const QString& queue);

} // namespace toolkit
