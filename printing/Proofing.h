#pragma once

#include "printing/LayOutPage.h"
#include "printing/PrinterProfile.h"

#include <QPageLayout>
#include <QString>

#include <optional>
#include <vector>

namespace printing {

// What proofing finds before a page is sent: texts that would fall off the paper, where nothing prints, or
// off the printer's printable area, where the printer leaves them out.
struct SheetFault {
    enum class Where { OffPaper, OffPrintableArea };
    QString title; // the field as messages name it
    Where where = Where::OffPaper;
    QRectF mm;     // where its text stands, mm from the printable corner
};

// The texts of `extents` (the layout's mm from the printable corner) that do not lie wholly on `sheet` as
// oriented, each once, the ones off the paper first. With a profile in force a text is on the paper where
// the profile lands it, and on the printable area where the printer is sent it.
std::vector<SheetFault> sheetFaults(const std::vector<TextExtent>& extents, const QPageLayout& sheet,
                                    const std::optional<ProfileInForce>& profile = std::nullopt);

// Whether every text would lie on the paper if the sheet were turned: a form laid out lying, printed on a
// sheet standing.
bool wouldFitTurned(const std::vector<TextExtent>& extents, const QPageLayout& sheet,
                    const std::optional<ProfileInForce>& profile = std::nullopt);

// The warning that names the faults, one line each (at most a dozen), and, when the sheet stands and turning
// it would help, how to turn it.
QString proofingWarning(const std::vector<SheetFault>& faults, bool turningHelps);

} // namespace printing
