#include "printing/ProfiledPdf.h"

#include "model/Error.h"
#include "printing/PrinterProfilesFile.h"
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
    // A profile is measured on an upright sheet, and which way the printer's driver turns a lying page onto
    // the paper is not told to the program: a lying page is printed without the profile, so it is not
    // saved through one either.
    if (orientation == toolkit::vbPRORLandscape) {
        throw model::Error(QStringLiteral("A(z) „%1” nyomtató profilja álló lapon mért; fekvő lapra nem használható, "
                                          "mert nem tudható, merre fordítja a nyomtató a fekvő lapot a papíron.")
                               .arg(queue));
    }
    toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>(queueOfProfile(queue)));
    printer.setPaper(paper);
    printer.setOrientation(orientation);
    try {
        return {printer.sheet(), std::move(*profile)};
    } catch (const toolkit::Error& error) {
        throw toolkit::Error(QString::fromStdString(error.what())
                             + QStringLiteral(" A profilja szerinti PDF-hez a nyomtató lapja (papírja és nyomtatható "
                                              "területe) kell."));
    }
}

} // namespace printing
