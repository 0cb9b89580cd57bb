#pragma once

// What the benchmarks share: a template file of 10,000 templates in a temporary folder, the plain
// file operations the program's own are measured against, and a side-by-side timing that reports
// baseline_ms, measured_ms and their ratio.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace benchsupport {

inline constexpr int kTemplates = 10'000;

// A folder holding Nyomtatvanyok.dat with kTemplates templates named "Nyomtatvány 1" and on.
struct TemplateFolder {
    TemplateFolder();
    // Writes the original content back after a benchmark changed the file.
    void restore() const;

    QTemporaryDir folder;
    QString path;
    QByteArray content;
};

// Built once for all benchmarks of a program.
const TemplateFolder& templateFolder();

// Plain POSIX reading of the whole file, the least any walk over it costs.
QByteArray readPlain(const QString& path);
// Plain POSIX copy of the file, synced: the least a change that rewrites the file costs.
void copyAndSync(const QString& from, const QString& to);

// Times `baseline` and `measured` one after the other in every iteration; the benchmark's own time
// is the measured operation's (use UseManualTime()). `reset` runs untimed after each iteration.
void compare(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& measured,
             const std::function<void()>& reset = {});

} // namespace benchsupport
