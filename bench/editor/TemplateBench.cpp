// The saved-template handlers with a template file of 10,000 templates, each beside the plain file
// operation it rests on:
//   choosing the last template in the list   beside   reading the file's bytes       (goal: ratio at most 3),
//   deleting a template                      beside   copying the file and syncing it (goal: ratio at most 2).
// Both run in one program, so their figures and ratios print side by side.
#include "bench/support/SideBySide.h"
#include "editor/Start.h"
#include "tests/support/ScriptedDialogs.h"
#include "toolkit/app/App.h"

#include <QFileInfo>

namespace {

using benchsupport::kTemplates;

QString nameOf(int recordNumber)
{
    return QStringLiteral("Nyomtatvány %1").arg(recordNumber);
}

void BM_ChooseLastBesideReading(benchmark::State& state)
{
    const benchsupport::TemplateFolder& folder = benchsupport::templateFolder();
    toolkit::App::setPath(QFileInfo(folder.path).absolutePath());
    editor::Start window;
    benchsupport::compare(
        state, [&] { benchmark::DoNotOptimize(benchsupport::readPlain(folder.path)); },
        [&] {
            window.cmbNyomtatvanyok.setText(nameOf(kTemplates));
            window.cmbNyomtatvanyok_Click();
        },
        [&] {
            if (window.AktRekord != kTemplates)
                state.SkipWithError("the last template was not loaded");
            window.AktRekord = 0;
        });
}
BENCHMARK(BM_ChooseLastBesideReading)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeleteBesideCopyingAndSyncing(benchmark::State& state)
{
    const benchsupport::TemplateFolder& folder = benchsupport::templateFolder();
    toolkit::App::setPath(QFileInfo(folder.path).absolutePath());
    const QString copy = folder.folder.filePath(QStringLiteral("copy.dat"));
    testsupport::ScriptedDialogs dialogs;
    editor::Start window;
    constexpr int chosen = kTemplates / 2;
    window.AktRekord = chosen;
    benchsupport::compare(
        state, [&] { benchsupport::copyAndSync(folder.path, copy); },
        [&] {
            dialogs.answerMessage(toolkit::vbYes);
            window.cmdNyomtatvanyDel_Click();
        },
        [&] {
            if (window.cmbNyomtatvanyok.ListCount() != kTemplates - 1)
                state.SkipWithError("the template was not deleted");
            QFile::remove(copy);
            folder.restore();
            window.AktRekord = chosen;
        });
}
BENCHMARK(BM_DeleteBesideCopyingAndSyncing)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
