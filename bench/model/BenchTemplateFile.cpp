// The template file at 10,000 and at 32,767 templates, each operation timed beside the plain file operation
// it rests on:
//   listing the names                       beside   reading the file's bytes,
//   finding the last template by its name   beside   reading that one record,
//   saving a new template (appended)        beside   appending one record and fdatasync   (goal: ratio at most 5),
//   modifying a template (one record)       beside   writing one record and fdatasync     (goal: ratio at most 5),
//   deleting one template                   beside   the durable rewrite (read, write, sync, rename, folder sync).
// Each benchmark reports baseline_ms, measured_ms and their ratio.
#include "bench/support/SideBySide.h"
#include "model/RecordBuffer.h"
#include "model/TemplateFile.h"

#include <QFile>

namespace {

using benchsupport::compare;
using benchsupport::kMostTemplates;
using benchsupport::kTemplates;
using benchsupport::readPlain;
using benchsupport::templateFolder;
using benchsupport::TemplateFolder;

int templatesOf(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void BM_ReadFileBytes(benchmark::State& state)
{
    const TemplateFolder& folder = templateFolder(templatesOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlain(folder.path));
    state.SetBytesProcessed(state.iterations() * folder.content.size());
}
BENCHMARK(BM_ReadFileBytes)->ArgName("templates")->Arg(kTemplates)->Arg(kMostTemplates)->Unit(benchmark::kMillisecond);

void BM_ListNamesBesideReading(benchmark::State& state)
{
    const model::TemplateFile file(templateFolder(templatesOf(state)).path);
    model::RecordBuffer recordBuffer;
    compare(
        state, [&] { benchmark::DoNotOptimize(readPlain(file.path())); },
        [&] {
            const QStringList names = recordBuffer.listNames(file).names;
            if (names.size() != templatesOf(state))
                state.SkipWithError("wrong number of names");
            benchmark::DoNotOptimize(names);
        });
}
BENCHMARK(BM_ListNamesBesideReading)
    ->ArgName("templates")
    ->Arg(kTemplates)
    ->Arg(kMostTemplates)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FindLastBesideReadingItsRecord(benchmark::State& state)
{
    const model::TemplateFile file(templateFolder(templatesOf(state)).path);
    model::RecordBuffer recordBuffer;
    const QString last = QStringLiteral("Nyomtatvány %1").arg(templatesOf(state));
    model::TemplateFile::Listing listed = file.list();
    compare(
        state, [&] { benchmark::DoNotOptimize(benchsupport::readOneRecord(file.path(), templatesOf(state))); },
        [&] {
            if (recordBuffer.find(file, listed, last).recordNumber != templatesOf(state))
                state.SkipWithError("the last template was not found");
        });
}
BENCHMARK(BM_FindLastBesideReadingItsRecord)
    ->ArgName("templates")
    ->Arg(kTemplates)
    ->Arg(kMostTemplates)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

enum class Change { Save, Modify };

// range(0): templates in the file; range(1): the change. A save is taken back after each round, so that
// every round saves into the same file.
void BM_SaveOrModifyBesideWritingOneRecord(benchmark::State& state)
{
    const TemplateFolder& folder = templateFolder(templatesOf(state));
    const model::TemplateFile file(folder.path);
    const auto change = static_cast<Change>(state.range(1));
    const int chosen = templatesOf(state) / 2;
    model::TemplateRef chosenRef = model::TemplateRef::of(chosen, file.read(chosen));
    model::Nyomtatvany record = file.read(chosen);
    record.Szoveg[1].setText(QStringLiteral("Módosított szöveg"));
    const int floorRecord = change == Change::Save ? templatesOf(state) + 1 : chosen;
    compare(
        state, [&] { benchsupport::durableRecordWrite(folder.floorPath, floorRecord); },
        [&] {
            if (change == Change::Save) {
                model::Nyomtatvany saved = record;
                file.appendNew(saved);
            } else {
                chosenRef = model::TemplateRef::of(file.rewrite(chosenRef, record).recordNumber, record);
            }
        },
        [&] {
            if (change != Change::Save)
                return;
            if (!QFile::resize(folder.path, folder.content.size()) ||
                !QFile::resize(folder.floorPath, folder.content.size()))
                state.SkipWithError("cannot take the save back");
        });
    folder.restore(); // as the other benchmarks expect it
    state.SetLabel(change == Change::Save ? "save" : "modify");
}
BENCHMARK(BM_SaveOrModifyBesideWritingOneRecord)
    ->ArgNames({"templates", "change"})
    ->ArgsProduct({{kTemplates}, {static_cast<int>(Change::Save), static_cast<int>(Change::Modify)}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DeleteBesideTheDurableRewrite(benchmark::State& state)
{
    const TemplateFolder& folder = templateFolder(templatesOf(state));
    const model::TemplateFile file(folder.path);
    compare(
        state, [&] { benchsupport::durableRewrite(folder.floorPath); },
        [&] { file.remove(templatesOf(state) / 2); }, [&] { folder.restore(); });
}
BENCHMARK(BM_DeleteBesideTheDurableRewrite)
    ->ArgName("templates")
    ->Arg(kTemplates)
    ->Arg(kMostTemplates)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
