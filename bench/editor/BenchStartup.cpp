// Start-up with large template files:
//   listing the templates in the window's list, at 10,000 and 32,767 templates, beside reading the file;
//   the program's start-up to its first painted window, in CPU time, with 10,000 and 32,767 templates (the
//   latter also with the file out of the page cache) beside the same with an empty file, and the empty
//   file's beside plain Qt programs that link Qt Widgets alone (startup_floor): the same window made of
//   plain Qt widgets (from the inventory of what the window shows, taken in a start of its own before the
//   runs), a Qt main window of the same size with one label, and a bare Qt Widgets window, the least any
//   window costs. The same label window in the program's probe, which loads every library the program does,
//   shows apart what loading them costs and what the window itself does. Each start runs in a process of
//   its own, all of them in turns; each ratio is given of the medians and of the minima. Under xvfb-run
//   (DISPLAY set) the windows are mapped on the X server; otherwise Qt's offscreen platform shows them.
//   Goals: the empty file at most 1.3 times the same window made of plain Qt widgets; 32,767 templates at
//   most 1.2 times the empty file's start, 1.5 times out of the page cache; peak memory at most 10 MiB above
//   the empty file's. The time until the list is filled is given too.
#include "bench/editor/PlainWindow.h"
#include "bench/editor/WindowInventory.h"
#include "bench/support/SideBySide.h"
#include "editor/Start.h"
#include "editor/TemplateStore.h"
#include "model/TemplateFile.h"
#include "toolkit/app/App.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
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
    double wallMs = 0;     // from starting the process to its first paint on screen
    double cpuMs = 0;      // CPU time the process used until then
    double peakBytes = 0;
    QSize size;
    double listedWallMs = 0; // the main window: until its template list is filled
    double listedCpuMs = 0;
};

// Starts `program` with `arguments` and times it until it reports its first paint (and the window its filled
// list).
StartFigures startProbe(const QString& program, const QStringList& arguments)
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
    probe.start(program, arguments);
    StartFigures figures;
    const auto readLine = [&](const char* word) {
        while (!probe.canReadLine()) {
            if (!probe.waitForReadyRead(60'000)) {
                throw std::runtime_error(std::string("the probe did not report ") + word + ": "
                                         + probe.readAllStandardError().toStdString());
            }
        }
        const QList<QByteArray> line = probe.readLine().trimmed().split(' ');
        if (line.front() != word) {
            throw std::runtime_error(std::string("the probe did not report ") + word);
        }
        return line;
    };
    const QList<QByteArray> painted = readLine("painted");
    figures.wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    figures.cpuMs = painted.value(1).toDouble();
    figures.peakBytes = painted.value(2).toDouble();
    figures.size = QSize(painted.value(3).toInt(), painted.value(4).toInt());
    if (arguments.front() == QStringLiteral("window")) {
        const QList<QByteArray> listed = readLine("listed");
        figures.listedWallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        figures.listedCpuMs = listed.value(1).toDouble();
    }
    probe.waitForFinished(60'000);
    return figures;
}

double medianOf(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double minimumOf(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// Drops the file's pages from the page cache, so that the next start reads it from the disk.
void evictFromPageCache(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fdatasync(fd) != 0 || ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0) {
        throw std::runtime_error("cannot drop the template file from the page cache");
    }
    ::close(fd);
}

enum Probe {
    Templates10000,
    Templates32767,
    Templates32767Cold,
    Empty,
    SameSizeLabel,
    BareWindow,
    SameSizeLabelWithLibraries,
    SameControls,
    kStarts
};

StartFigures startWindow(const QString& folder)
{
    return startProbe(QStringLiteral(STARTUP_PROBE), {QStringLiteral("window"), folder});
}

// What the plain window made from the inventory in `path` shows unlike the window the inventory was taken of.
QString plainWindowDifference(const QString& path)
{
    const QJsonObject inventory = benchstartup::PlainWindow::readInventory(path);
    benchstartup::PlainWindow plain(inventory);
    plain.window().show();
    QCoreApplication::processEvents();
    return benchstartup::differenceBetween(inventory, benchstartup::windowInventory(plain.window()));
}

void BM_StartupToFirstPaint(benchmark::State& state)
{
    QTemporaryDir emptyFolder;
    QTemporaryDir inventoryFolder;
    const QString inventory = inventoryFolder.filePath(QStringLiteral("window.json"));
    const benchsupport::TemplateFolder& most = benchsupport::templateFolder(kMostTemplates);
    const QString folders[] = {benchsupport::templateFolder(kTemplates).folder.path(), most.folder.path(),
                               most.folder.path(), emptyFolder.path()};
    std::vector<StartFigures> figures[kStarts];
    try {
        // What the window shows, and its size, for the floors; this first start also brings the libraries into
        // the page cache.
        const QSize size =
            startProbe(QStringLiteral(STARTUP_PROBE), {QStringLiteral("inventory"), emptyFolder.path(), inventory}).size;
        const QStringList label{QStringLiteral("label"), QString::number(size.width()), QString::number(size.height())};
        const QStringList sameControls{QStringLiteral("same"), inventory};
        const QString difference = plainWindowDifference(inventory);
        if (!difference.isEmpty()) {
            throw std::runtime_error("the plain window does not show what the window shows: " + difference.toStdString());
        }
        int turn = 0;
        for (auto _ : state) {
            for (int k = 0; k < kStarts; ++k) {
                const int which = (k + turn) % kStarts;
                if (which == Templates32767Cold) {
                    evictFromPageCache(most.path);
                }
                figures[which].push_back(
                    which == BareWindow      ? startProbe(QStringLiteral(STARTUP_FLOOR), {QStringLiteral("minimal")})
                    : which == SameSizeLabel ? startProbe(QStringLiteral(STARTUP_FLOOR), label)
                    : which == SameSizeLabelWithLibraries ? startProbe(QStringLiteral(STARTUP_PROBE), label)
                    : which == SameControls               ? startProbe(QStringLiteral(STARTUP_FLOOR), sameControls)
                                                          : startWindow(folders[which]));
            }
            ++turn;
            state.SetIterationTime(figures[Templates32767].back().wallMs / 1000.0);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const auto series = [&](int which, double StartFigures::*figure) {
        std::vector<double> values;
        for (const StartFigures& start : figures[which]) {
            values.push_back(start.*figure);
        }
        return values;
    };
    // Medians, so that a start the machine happened to slow down does not move them, and minima.
    const auto median = [&](int which, double StartFigures::*figure) { return medianOf(series(which, figure)); };
    const auto minimum = [&](int which, double StartFigures::*figure) { return minimumOf(series(which, figure)); };
    const auto ratios = [&](const std::string& name, int which, int floor) {
        state.counters["cpu_ratio_" + name] = median(which, &StartFigures::cpuMs) / median(floor, &StartFigures::cpuMs);
        state.counters["cpu_ratio_min_" + name] =
            minimum(which, &StartFigures::cpuMs) / minimum(floor, &StartFigures::cpuMs);
        state.counters["wall_ratio_" + name] =
            median(which, &StartFigures::wallMs) / median(floor, &StartFigures::wallMs);
    };
    const char* names[] = {"10000",       "32767",       "32767_cold", "empty", "same_size_label",
                           "bare_window", "same_size_label_with_libraries", "same_controls"};
    for (int k = 0; k < kStarts; ++k) {
        state.counters[std::string("cpu_ms_") + names[k]] = median(k, &StartFigures::cpuMs);
        state.counters[std::string("wall_ms_") + names[k]] = median(k, &StartFigures::wallMs);
    }
    ratios("empty_to_same_controls", Empty, SameControls);
    ratios("empty_to_same_size_label", Empty, SameSizeLabel);
    ratios("empty_to_bare_window", Empty, BareWindow);
    ratios("empty_to_same_size_label_with_libraries", Empty, SameSizeLabelWithLibraries);
    ratios("libraries_loaded", SameSizeLabelWithLibraries, SameSizeLabel);
    ratios("10000_to_empty", Templates10000, Empty);
    ratios("32767_to_empty", Templates32767, Empty);
    ratios("32767_cold_to_empty", Templates32767Cold, Empty);
    for (const int which : {Templates10000, Templates32767, Templates32767Cold}) {
        state.counters[std::string("listed_wall_ms_") + names[which]] = median(which, &StartFigures::listedWallMs);
        state.counters[std::string("listed_cpu_ms_") + names[which]] = median(which, &StartFigures::listedCpuMs);
    }
    state.counters["peak_MiB_empty"] = median(Empty, &StartFigures::peakBytes) / MiB;
    state.counters["peak_MiB_above_empty_10000"] =
        (median(Templates10000, &StartFigures::peakBytes) - median(Empty, &StartFigures::peakBytes)) / MiB;
    state.counters["peak_MiB_above_empty_32767"] =
        (median(Templates32767, &StartFigures::peakBytes) - median(Empty, &StartFigures::peakBytes)) / MiB;
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
