// Start-up with large template files:
//   listing the templates in the window's list, at 10,000 and 32,767 templates, beside reading the file;
//   the program's start-up, from starting the process to its window on screen, and its peak memory, with
//   10,000 and 32,767 templates beside the same with an empty file, and with an empty file beside a bare
//   Qt Widgets window (and, to show what text and a menu bar cost by themselves, beside a main window with
//   a menu bar and one line of text). Each start runs in a process of its own (startup_probe), all five in
//   turns, and each figure is the median of its starts. Under xvfb-run (DISPLAY set) the windows are
//   mapped on the X server; otherwise Qt's offscreen platform shows them. Goals: at most 1.2 times the empty file's start-up at 10,000, 1.5 times at 32,767; the empty
//   file at most 1.5 times the bare window; peak memory at most 10 MiB above the empty file's.
#include "bench/support/SideBySide.h"
#include "editor/Start.h"
#include "editor/TemplateStore.h"
#include "model/TemplateFile.h"
#include "toolkit/app/App.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

using benchsupport::kMostTemplates;
using benchsupport::kTemplates;

constexpr double MiB = 1024.0 * 1024.0;

void BM_ListTemplatesBesideReading(benchmark::State& state)
{
    const int templates = static_cast<int>(state.range(0));
    const benchsupport::TemplateFolder& folder = benchsupport::templateFolder(templates);
    toolkit::App::setPath(QFileInfo(folder.path).absolutePath());
    editor::Start window;
    const model::TemplateFile file(folder.path);
    benchsupport::compare(
        state, [&] { benchmark::DoNotOptimize(benchsupport::readPlain(folder.path)); },
        [&] { window.templates().listTemplates(file); },
        [&] {
            if (window.cmbNyomtatvanyok.ListCount() != templates)
                state.SkipWithError("the list does not hold every template");
            window.cmbNyomtatvanyok.Clear();
        });
}
BENCHMARK(BM_ListTemplatesBesideReading)
    ->ArgName("templates")
    ->Arg(kTemplates)
    ->Arg(kMostTemplates)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

struct StartFigures {
    double milliseconds = 0;
    double peakBytes = 0;
};

// Starts the probe with `arguments` and times it until it reports its window on screen.
StartFigures startProbe(const QStringList& arguments)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This program runs offscreen; with a display the probe shows its window there, as the program does.
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty()) {
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    probe.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(STARTUP_PROBE), arguments);
    if (!probe.waitForReadyRead(60'000)) {
        throw std::runtime_error("the probe showed no window: " + probe.readAllStandardError().toStdString());
    }
    const double milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double peak = probe.readAllStandardOutput().trimmed().toDouble();
    probe.waitForFinished(60'000);
    return {milliseconds, peak};
}

double medianOf(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void BM_StartupToWindowOnScreen(benchmark::State& state)
{
    QTemporaryDir emptyFolder;
    const QString folders[] = {
        benchsupport::templateFolder(kTemplates).folder.path(),
        benchsupport::templateFolder(kMostTemplates).folder.path(),
        emptyFolder.path(),
    };
    // Per run: 10,000 templates, 32,767 templates, the empty file, the bare window, the menu window.
    constexpr int kStarts = 5;
    std::vector<double> milliseconds[kStarts];
    double peak[kStarts] = {};
    int turn = 0;
    try {
        for (auto _ : state) {
            for (int k = 0; k < kStarts; ++k) {
                const int which = (k + turn) % kStarts;
                const StartFigures figures = which == 3   ? startProbe({QStringLiteral("minimal")})
                                             : which == 4 ? startProbe({QStringLiteral("menu")})
                                                          : startProbe({QStringLiteral("window"), folders[which]});
                milliseconds[which].push_back(figures.milliseconds);
                peak[which] = std::max(peak[which], figures.peakBytes);
            }
            ++turn;
            state.SetIterationTime(milliseconds[0].back() / 1000.0);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    // Medians: a start that the machine happened to slow down does not move them.
    double median[kStarts] = {};
    for (int k = 0; k < kStarts; ++k) {
        median[k] = medianOf(milliseconds[k]);
    }
    state.counters["ms_10000"] = median[0];
    state.counters["ms_32767"] = median[1];
    state.counters["ms_empty"] = median[2];
    state.counters["ms_bare_window"] = median[3];
    state.counters["ms_menu_window"] = median[4];
    state.counters["ratio_10000"] = median[0] / median[2];
    state.counters["ratio_32767"] = median[1] / median[2];
    state.counters["ratio_empty_to_bare"] = median[2] / median[3];
    state.counters["ratio_empty_to_menu_window"] = median[2] / median[4];
    state.counters["peak_MiB_empty"] = peak[2] / MiB;
    state.counters["peak_MiB_above_empty_10000"] = (peak[0] - peak[2]) / MiB;
    state.counters["peak_MiB_above_empty_32767"] = (peak[1] - peak[2]) / MiB;
}
BENCHMARK(BM_StartupToWindowOnScreen)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
