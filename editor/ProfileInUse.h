#pragma once

#include "printing/PrinterProfile.h"
#include "toolkit/printer/Printer.h"

#include <QString>

#include <optional>

namespace editor {

// The printer profile a page printed on a CUPS queue goes through, and what the user is told of it. A profile
// is measured on an upright sheet, so a lying page prints without it: a lying page goes to the queue as a
// lying sheet, and which way it is then turned onto the paper is the driver's choice (CUPS turns it one way
// or the other as the queue's PPD says, a queue that passes the PDF on leaves it to the printer), which the
// program is not told.
struct ProfileInUse {
    QString queue;
    std::optional<printing::ProfileInForce> profile; // none: the page prints as without a profile
    // Why the queue's stored profile is not used (a faulty profiles file, crosses that are refused), ready to
    // show; empty when nothing is wrong.
    QString unusable;
    bool lyingPageWithout = false; // the queue has a profile, and the lying page prints without it
};

// Reads the user's profiles file (printing::printerProfilesPath()) for `queue`; an empty queue (a file, no
// printer) has no profile. Nothing throws: what is wrong is told in `unusable`.
ProfileInUse profileInUse(const QString& queue, toolkit::PageOrientation orientation);

// What the correction boxes' tooltip says of the queue's profile: empty when the queue has none.
QString correctionsNote(const ProfileInUse& used);
// What the preview's title adds to "Nyomtatási kép": the profile it shows the page through, or why none.
QString previewNote(const ProfileInUse& used);

} // namespace editor
