/*
 * Builds the sheet and profile that a profiled PDF is drawn with. It first looks up the queue's
 * profile. It then refuses a lying page on a queue whose landscape turn is unknown. Next it asks
 * the printer for its sheet with the chosen paper and orientation. For a lying page it passes the
 * profile through lyingOnto with that sheet and turn. Both refusals come before the printer is
 * built, so neither needs the queue installed.
 */
#include "printing/ProfiledPdf.h"

#include "model/Error.h"
#include "printing/PrinterProfilesFile.h"
#include "toolkit/printer/LandscapeTurn.h"
#include "toolkit/printer/PrinterTarget.h"

#include <memory>

namespace printing {

ProfiledPdf profiledPdf(const PrinterProfilesFile& file, const QString& queue, const std::optional<QPageSize>& paper,
                        toolkit::PageOrientation orientation)
{
    std::optional<ProfileInForce> profile = profileInForce(file, queue);
    if (!profile) {
        throw model::Error(QStringLiteral("A(z) „%1” nyomtatónak nincs profilja a(z) „%2” fájlban. Profilt a "
                                          "Nyomtatás menü „Nyomtató kalibrálása...” pontjával lehet mérni.")
                               .arg(queue, file.path()));
    }
    // A profile is measured on an upright sheet: a lying page goes through it only on a queue that tells which way
    // the print service turns a lying page onto the paper.
    const toolkit::LandscapeTurn turn =
        orientation == toolkit::vbPRORLandscape ? toolkit::landscapeTurn(queue) : toolkit::LandscapeTurn::Unknown;
    // For a standing page `turn` is left Unknown and is never used, so only a lying page can be
    // refused here.
    if (orientation == toolkit::vbPRORLandscape && turn == toolkit::LandscapeTurn::Unknown) {
        throw model::Error(QStringLiteral("A(z) „%1” nyomtató profilja álló lapon mért; fekvő lapra nem használható, "
                                          "mert nem tudható, merre fordítja a nyomtató a fekvő lapot a papíron.")
                               .arg(queue));
    }
    // The target gets queueOfProfile(queue) rather than `queue` itself, since `queue` may name a
    // paper source as "queue/source".
    toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>(queueOfProfile(queue)));
    printer.setPaper(paper);
    printer.setOrientation(orientation);
    // The try covers both sheet() and lyingOnto. A toolkit::Error from either is thrown again as
    // toolkit::Error, with a sentence added saying that the PDF needs the printer's sheet.
    try {
        const QPageLayout sheet = printer.sheet();
        if (orientation == toolkit::vbPRORLandscape) {
            return {sheet, lyingOnto(std::move(*profile), sheet, turn)};
        }
        return {sheet, std::move(*profile)};
    } catch (const toolkit::Error& error) {
        throw toolkit::Error(QString::fromStdString(error.what())
                             + QStringLiteral(" A profilja szerinti PDF-hez a nyomtató lapja (papírja és nyomtatható "
                                              "területe) kell."));
    }
}

} // namespace printing
