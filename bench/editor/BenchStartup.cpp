// Start-up with a template file of 10,000 templates: listing them in the window's template list,
// beside reading the same bytes from the file. Goal: the listing costs at most 3 times the reading.
#include "bench/support/SideBySide.h"
#include "editor/Start.h"
#include "model/TemplateFile.h"
#include "toolkit/app/App.h"

#include <QFileInfo>

namespace {

void BM_ListTemplatesBesideReading(benchmark::State& state)
{
    const benchsupport::TemplateFolder& folder = benchsupport::templateFolder();
    toolkit::App::setPath(QFileInfo(folder.path).absolutePath());
    editor::Start window;
    const model::TemplateFile file(folder.path);
    benchsupport::compare(
        state, [&] { benchmark::DoNotOptimize(benchsupport::readPlain(folder.path)); },
        [&] { window.listTemplates(file); },
        [&] {
            if (window.cmbNyomtatvanyok.ListCount() != benchsupport::kTemplates)
                state.SkipWithError("the list does not hold every template");
            window.cmbNyomtatvanyok.Clear();
        });
}
BENCHMARK(BM_ListTemplatesBesideReading)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
