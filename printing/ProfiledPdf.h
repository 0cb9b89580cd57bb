#pragma once

#include "printing/PrinterProfile.h"
#include "toolkit/printer/Printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

namespace printing {

class PrinterProfilesFile;

// A PDF page laid out as a printer's print would be: on the sheet that printer prints on (its paper, or
// the one asked for, its printable area, the page's orientation), drawn through that printer's profile, so
// that the PDF holds what the printer would be sent.
struct ProfiledPdf {
    QPageLayout sheet;
    ProfileInForce profile;
};

// For the profile of `queue` in `file` (a queue's, or one of its paper sources' as "queue/source"): throws
// model::Error when the file holds none for it, or one that cannot be used (profileInForce), or the page lies
// and the queue does not tell which way it turns a lying page (such a page prints without a profile), and
// toolkit::Error when the queue is not installed, as its
// printable area is then unknown.
ProfiledPdf profiledPdf(const PrinterProfilesFile& file, const QString& queue, const std::optional<QPageSize>& paper,
                        toolkit::PageOrientation orientation);

} // namespace printing
