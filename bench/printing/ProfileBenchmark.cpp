// Printing a page to a printer that has a profile, beside printing the same page to one without: goal, within
// the noise (ratio about 1). The profiled print reads the profiles file, fits the crosses and sends the whole
// page through the map; the page is 30 fields over a 150-dpi A4 scan, so that the picture goes through it too.
// The benchmark reports baseline_ms, measured_ms and their ratio, for the texts alone and with the scan, upright
// and lying; a lying page's profile is also turned onto the lying sheet, as for a queue that turns a lying page
// anticlockwise (asking the queue which way is a round trip to the print service, which does not run here).
#include "bench/support/FormScan.h"
#include "bench/support/FormToPrint.h"
#include "bench/support/SideBySide.h"
#include "printing/LayOutPage.h"
#include "printing/PlanPage.h"
#include "printing/PrinterProfilesFile.h"
#include "toolkit/printer/LandscapeTurn.h"

#include <QTemporaryDir>

#include <optional>

#include <benchmark/benchmark.h>

namespace {

const QString Queue = QStringLiteral("Irodai");

// A printer that puts the page 1.7 mm right and 0.8 mm up of its stated margins, 0.4 % long, turned by 0.2°.
QString profilesFile(const QTemporaryDir& folder)
{
    const QTransform map = QTransform::fromScale(1.0, 1.004) * QTransform().rotate(0.2) * QTransform::fromTranslate(5.9, 3.4);
    printing::PrinterProfile profile{Queue, {}};
    for (const QPointF sent : {QPointF(20, 20), QPointF(180, 20), QPointF(100, 160), QPointF(20, 260), QPointF(180, 260)}) {
        profile.crosses.push_back({sent, map.map(sent)});
    }
    const QString path = folder.filePath(QStringLiteral("printers.conf"));
    printing::PrinterProfilesFile file(path);
    file.setProfile(profile);
    file.write();
    return path;
}

// What a print to a queue does: find the queue's profile (none for a queue without one), for a lying page turn it
// onto the lying sheet, then lay the page out through it.
void printTo(const QString& queue, const QString& profiles, const benchsupport::FormToPrint& filled, const QString& pdf)
{
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(pdf));
    std::optional<printing::ProfileInForce> profile =
        printing::profileInForce(printing::PrinterProfilesFile(profiles), queue);
    if (profile && filled.form.landscape()) {
        printer.setOrientation(toolkit::vbPRORLandscape);
        profile = printing::lyingOnto(std::move(*profile), printer.sheet(), toolkit::LandscapeTurn::Plus90);
    }
    const printing::DrawnThroughProfile through(printer, profile);
    printing::layOutPage(printer, printing::planPage(filled.form, filled.picture));
}

void comparePages(benchmark::State& state, model::Orientation orientation)
{
    QTemporaryDir folder;
    const QString profiles = profilesFile(folder);
    benchsupport::FormToPrint filled =
        benchsupport::formWithPicture(toolkit::Picture(benchsupport::formScan(QSize(1240, 1754))));
    filled.form.orientation = orientation;
    if (state.range(0) == 0) {
        filled.picture = {};
    }
    benchsupport::compare(
        state, [&] { printTo(QStringLiteral("Masik"), profiles, filled, folder.filePath(QStringLiteral("without.pdf"))); },
        [&] { printTo(Queue, profiles, filled, folder.filePath(QStringLiteral("with.pdf"))); });
}

void BM_PageWithAProfileBesideWithout(benchmark::State& state)
{
    comparePages(state, model::Orientation::Portrait);
}
BENCHMARK(BM_PageWithAProfileBesideWithout)
    ->ArgName("scan")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void BM_LyingPageWithAProfileBesideWithout(benchmark::State& state)
{
    comparePages(state, model::Orientation::Landscape);
}
BENCHMARK(BM_LyingPageWithAProfileBesideWithout)
    ->ArgName("scan")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
