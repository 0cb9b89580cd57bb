// The template file with 10,000 templates, each operation timed beside the plain file operation it rests on:
//   listing the names and finding the last template   beside   reading the file's bytes,
//   deleting one template                             beside   copying the file and syncing the copy.
// Each benchmark reports baseline_ms, measured_ms and their ratio (the listing's goal: ratio at most 3).
#include "bench/support/SideBySide.h"
#include "model/Module1.h"
#include "model/TemplateFile.h"

#include <QFile>

namespace {

using benchsupport::compare;
using benchsupport::copyAndSync;
using benchsupport::kTemplates;
using benchsupport::readPlain;
using benchsupport::templateFolder;
using benchsupport::TemplateFolder;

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
