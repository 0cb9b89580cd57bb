#pragma once

#include "printing/AffineFit.h"
#include "toolkit/printer/LandscapeTurn.h"
#include "toolkit/printer/Printer.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

namespace printing {

class PrinterProfilesFile;

// A printer's calibration: the crosses measured on its calibration sheet, kept under the name of its CUPS
// queue ("queue/source" for one of its paper sources).
struct PrinterProfile {
    QString name;
    std::vector<MeasuredCross> crosses;
    friend bool operator==(const PrinterProfile&, const PrinterProfile&) = default;
};

// The name a printer's profile is kept under: its queue's, or "queue/source" when the jobs ask for one of its
// paper sources (a media-source keyword), which is measured on its own.
QString profileName(const QString& queue, const QString& paperSource);
// The queue a profile's name belongs to: the name less its paper source.
QString queueOfProfile(const QString& name);

// A profile a printer prints through: its name and the map fitted from its crosses.
//
// Without a profile a text goes to its readout less 6 mm plus the corrections, from the printable area's
// corner, the 6 mm standing for a typical printer's margin. With one it lands at its readout plus the
// corrections from the paper's left and top edges: the layout still draws at readout - 6 + correction, and
// the printer is sent the inverse of the fitted map of that point moved 6 mm right and down. Everything
// drawn goes the same way, so the picture keeps its place against the texts.
//
// A lying page is measured from the lying paper's corner, as the user holds the form: the point it should land
// on is turned onto the upright paper the profile was measured on, sent there through the inverse map, and
// turned back onto the lying sheet the printer is sent, which the print service turns onto the paper again.
struct ProfileInForce {
    QString name;
    AffineFit fit;
    // For a lying page (lyingOnto): from the lying paper's corner to the upright paper's, as the print service
    // turns the sheet; and the same turn from the lying sheet's printable corner to the upright one's, the
    // printer's origins. Both the identity for an upright page.
    QTransform lyingPaperTurn = QTransform();
    QTransform lyingSentTurn = QTransform();

    // From the layout's millimetres to the millimetres the printer is sent (Printer::setPageTransform).
    QTransform toPrinter() const;
};

// Where a point of a lying paper (millimetres from its corner; the paper `lyingPaperMm` wide and high as it
// lies) is on the same paper upright, from its corner, when it is turned as `turn` says (Plus90 or Minus90).
QTransform lyingPaperOntoUpright(QSizeF lyingPaperMm, toolkit::LandscapeTurn turn);
// `upright` made to serve a lying page on `lyingSheet`, which the queue turns onto the paper as `turn` says
// (Plus90 or Minus90: a queue that does not tell prints a lying page without its profile). The upright sheet
// the profile's crosses were sent on is the same paper with the same margins, as Qt keeps them when a sheet is
// turned.
ProfileInForce lyingOnto(ProfileInForce upright, const QPageLayout& lyingSheet, toolkit::LandscapeTurn turn);

// Where the layout's millimetres land on the paper, from its corner, with a profile in force.
QTransform landedWithProfile();
// For a preview of `sheet` (whose printer origin is the printable area's corner in whole points, as Qt's
// print engines keep it): the layout's millimetres moved to where they land on the paper with a profile in
// force, so that the preview shows the page as it comes out rather than as the printer is sent it.
QTransform previewWithProfile(const QPageLayout& sheet);

// The profile of `queue` in `file`, fitted; none when the file holds none for it. Throws model::Error naming
// the file and the queue, and saying why, when the file is faulty or the profile's crosses are refused
// (fitAffine): such a profile is never used.
std::optional<ProfileInForce> profileInForce(const PrinterProfilesFile& file, const QString& queue);

// The profile `printer` prints a page in `orientation` through: its queue's (or its paper source's) in `file`,
// for a lying page made to serve the printer's lying sheet as the queue turns it (lyingOnto). None when the file
// holds none, or the page lies and the queue does not tell which way it turns it: such a page prints without
// the profile. Throws as profileInForce does; leaves the printer in `orientation`.
std::optional<ProfileInForce> printerProfile(const PrinterProfilesFile& file, toolkit::Printer& printer,
                                             toolkit::PageOrientation orientation);

// Draws on `printer` through the profile (none: as the layout puts it) while it lives, then as the layout
// puts it again, so that no later job (a calibration sheet, a file) goes through it.
class DrawnThroughProfile {
public:
    DrawnThroughProfile(toolkit::Printer& printer, const std::optional<ProfileInForce>& profile);
    ~DrawnThroughProfile();
    DrawnThroughProfile(const DrawnThroughProfile&) = delete;
    DrawnThroughProfile& operator=(const DrawnThroughProfile&) = delete;

private:
    toolkit::Printer& printer_;
};

} // namespace printing
