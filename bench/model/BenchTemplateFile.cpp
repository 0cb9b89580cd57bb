// The template file with 10,000 templates, each operation timed beside the plain file operation it rests on:
//   listing the names and finding the last template   beside   reading the file's bytes,
//   deleting one template                             beside   copying the file and syncing the copy.
// Each benchmark reports baseline_ms, measured_ms and their ratio (the listing's goal: ratio at most 3).
#include "model/Module1.h"
#include "model/TemplateFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kTemplates = 10'000;

using Clock = std::chrono::steady_clock;

// A folder holding the template file, built once for all benchmarks.
struct TemplateFolder {
    TemplateFolder()
    {
        if (!folder.isValid())
            throw std::runtime_error("no temporary folder");
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(kTemplates * model::Nyomtatvany::kSize));
        model::Nyomtatvany record;
        for (int k = 1; k <= kTemplates; ++k) {
            record.Nev.setText(QStringLiteral("Nyomtatvány %1").arg(k));
            record.Sorszam = static_cast<std::int16_t>(k);
            record.Szoveg[0].setText(QStringLiteral("Mező szövege %1").arg(k));
            const model::RecordBytes encoded = record.encode();
            bytes.append(encoded.data(), static_cast<qsizetype>(encoded.size()));
        }
        content = bytes;
        restore();
    }

    void restore() const
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
            throw std::runtime_error("cannot write the template file");
    }

    QTemporaryDir folder;
    QString path = folder.filePath("Nyomtatvanyok.dat");
    QByteArray content;
};

const TemplateFolder& templateFolder()
{
    static const TemplateFolder instance;
    return instance;
}

int openOrThrow(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path.toStdString());
    return fd;
}

// Plain POSIX reading of the whole file, the least any walk over it costs.
QByteArray readPlain(const QString& path)
{
    QByteArray bytes(static_cast<qsizetype>(kTemplates * model::Nyomtatvany::kSize + 1), Qt::Uninitialized);
    const int fd = openOrThrow(path, O_RDONLY);
    qsizetype filled = 0;
    for (ssize_t got; (got = ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled))) > 0;)
        filled += got;
    ::close(fd);
    bytes.truncate(filled);
    return bytes;
}

// Plain POSIX copy of the file, synced: the least a change that rewrites the file costs.
void copyAndSync(const QString& from, const QString& to)
{
    const QByteArray bytes = readPlain(from);
    const int fd = openOrThrow(to, O_WRONLY | O_CREAT | O_TRUNC);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (put < 0)
            throw std::runtime_error("cannot write the copy");
        written += put;
    }
    ::fsync(fd);
    ::close(fd);
}

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Times `baseline` and `measured` one after the other in every iteration; the benchmark's own time is the
// measured operation's. `reset` runs untimed after each iteration.
void compare(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& measured,
             const std::function<void()>& reset = {})
{
    double baselineSeconds = 0;
    double measuredSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        baseline();
        const auto middle = Clock::now();
        measured();
        const auto end = Clock::now();
        if (reset)
            reset();
        baselineSeconds += secondsBetween(start, middle);
        measuredSeconds += secondsBetween(middle, end);
        state.SetIterationTime(secondsBetween(middle, end));
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baselineSeconds / iterations * 1000.0;
    state.counters["measured_ms"] = measuredSeconds / iterations * 1000.0;
    state.counters["ratio"] = measuredSeconds / baselineSeconds;
}

void BM_ReadFileBytes(benchmark::State& state)
{
    const QString& path = templateFolder().path;
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlain(path));
    state.SetBytesProcessed(state.iterations() * templateFolder().content.size());
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

void BM_ListNamesBesideReading(benchmark::State& state)
{
    const model::TemplateFile file(templateFolder().path);
    model::Module1 module;
    compare(
        state, [&] { benchmark::DoNotOptimize(readPlain(file.path())); },
        [&] {
            const QStringList names = module.listNames(file);
            if (names.size() != kTemplates)
                state.SkipWithError("wrong number of names");
            benchmark::DoNotOptimize(names);
        });
}
BENCHMARK(BM_ListNamesBesideReading)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FindLastBesideReading(benchmark::State& state)
{
    const model::TemplateFile file(templateFolder().path);
    model::Module1 module;
    const QString last = QStringLiteral("Nyomtatvány %1").arg(kTemplates);
    compare(
        state, [&] { benchmark::DoNotOptimize(readPlain(file.path())); },
        [&] {
            if (module.find(file, last) != kTemplates)
                state.SkipWithError("the last template was not found");
        });
}
BENCHMARK(BM_FindLastBesideReading)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeleteBesideCopyingAndSyncing(benchmark::State& state)
{
    const TemplateFolder& folder = templateFolder();
    const model::TemplateFile file(folder.path);
    const QString copy = folder.folder.filePath("copy.dat");
    compare(
        state, [&] { copyAndSync(folder.path, copy); }, [&] { file.remove(kTemplates / 2); },
        [&] {
            QFile::remove(copy);
            folder.restore();
        });
}
BENCHMARK(BM_DeleteBesideCopyingAndSyncing)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
