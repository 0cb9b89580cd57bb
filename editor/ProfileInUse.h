#pragma once

#include "printing/PrinterProfile.h"
#include "toolkit/printer/LandscapeTurn.h"

#include <QPageLayout>
#include <QString>

#include <optional>

namespace editor {

// The printer profile a page printed on a CUPS queue goes through, and what the user is told of it. A profile
// is measured on an upright sheet; a lying page goes to the queue as a lying sheet and the print service turns
// it onto the paper, so it goes through the profile only where the queue tells which way it is turned (its
// PPD does; a queue without one leaves it to the printer, which the program is not told).
struct ProfileInUse {
    QString queue;
    std::optional<printing::ProfileInForce> profile; // none: the page prints as without a profile
    // Why the queue's stored profile is not used (a faulty profiles file, crosses that are refused), ready to
    // show; empty when nothing is wrong.
    QString unusable;
    // How the queue turns a lying page; asked only when the file holds a profile for it.
    toolkit::LandscapeTurn lyingTurn = toolkit::LandscapeTurn::Unknown;
    bool lyingPageWithout = false; // the queue has a profile, and the lying page prints without it
};

// Reads the user's profiles file (printing::printerProfilesPath()) for `queue`, for a page on `lyingSheet`, or an
// upright one when there is none; an empty queue (a file, no printer) has no profile. Nothing throws: what is
// wrong is told in `unusable`.
ProfileInUse profileInUse(const QString& queue, const std::optional<QPageLayout>& lyingSheet);

// What the correction boxes' tooltip says of the queue's profile: empty when the queue has none. It tells of
// upright and lying pages alike, so it reads the same whichever the page is.
QString correctionsNote(const ProfileInUse& used);
// What the preview's title adds to "Nyomtatási kép": the profile it shows the page through, or why none.
QString previewNote(const ProfileInUse& used);

} // namespace editor
