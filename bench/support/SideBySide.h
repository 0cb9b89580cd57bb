#pragma once

// What the benchmarks share: template files of 10,000 and of 32,767 templates in temporary folders,
// the plain file operations the program's own are measured against, and a side-by-side timing that
// reports baseline_ms, measured_ms and their ratios.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace benchsupport {

inline constexpr int kTemplates = 10'000;
// The most templates a file can number (the largest 16-bit Sorszam and record number).
inline constexpr int kMostTemplates = 32'767;

// A folder holding Nyomtatvanyok.dat with `templates` templates named "Nyomtatvány 1" and on.
struct TemplateFolder {
    explicit TemplateFolder(int templates);
    // Writes the original content back after a benchmark changed the file.
    void restore() const;

    QTemporaryDir folder;
    QString path;
    QByteArray content;
    // A copy of the file in the same folder, for the floor's rewrites: the program's own file then
    // changes only by the program.
    QString floorPath;
};

// Built once per size for all benchmarks of a program; kTemplates unless said.
const TemplateFolder& templateFolder(int templates = kTemplates);

// Plain POSIX reading of the whole file into a buffer sized from it, the least any walk over it costs.
QByteArray readPlain(const QString& path);
// Plain POSIX read of record `recordNumber` alone: the least choosing a template costs.
QByteArray readOneRecord(const QString& path, int recordNumber);
// The least a durable change of the whole file costs: the file read, written to a new file beside it,
// synced, renamed over it and the folder synced.
void durableRewrite(const QString& path);
// The least a durable change of one record costs: record `recordNumber` (one past the last: appended)
// written in place and synced with fdatasync.
void durableRecordWrite(const QString& path, int recordNumber);

// The CPU time the process has used so far, in seconds.
double cpuSeconds();

// Times `baseline` and `measured` one after the other in every iteration, by the wall clock, the first of
// them taking turns; the benchmark's own time is the measured operation's (use UseManualTime()). `reset`
// runs untimed after each iteration. Reports the ratio of the sums, the median of the pairs' own ratios
// (ratio_median), and the measured operation's minimum and median.
void compare(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& measured,
             const std::function<void()>& reset = {});
// The same in the process's CPU time, for what the user waits for that the machine's other work should not
// move; also reports the measured operation's minimum and median.
void compareCpu(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& measured,
                const std::function<void()>& reset = {});

} // namespace benchsupport
