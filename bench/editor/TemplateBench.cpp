// The saved-template handlers at 10,000 and at 32,767 templates, each beside the plain file operation it
// rests on:
//   choosing the first or the last template, with the other one shown before, until the window has
//   repainted                                  beside   reading that one record, in CPU time
//                                                                                  (goal: at most 4 ms),
//                                              and      showing the same in the same window made of plain Qt
//                                                        widgets (its texts, places and fonts that differ set,
//                                                        then repainted), the least showing them costs,
//   saving, modifying and deleting a template  beside   the durable rewrite of the file (read, write,
//                                                        sync, rename, folder sync)   (goal: ratio at most 1.3).
// All run in one program, so their figures and ratios print side by side.
#include "bench/editor/PlainWindow.h"
#include "bench/editor/WindowInventory.h"
#include "bench/support/SideBySide.h"
#include "editor/Start.h"
#include "editor/TemplateStore.h"
#include "tests/support/ScriptedDialogs.h"
#include "toolkit/app/App.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QTest>

#include <stdexcept>
#include <utility>

namespace {

using benchsupport::kMostTemplates;
using benchsupport::kTemplates;
using benchsupport::TemplateFolder;

QString nameOf(int recordNumber)
{
    return QStringLiteral("Nyomtatvány %1").arg(recordNumber);
}

// The main window started over the folder's template file, as the user finds it.
struct ShownWindow {
    explicit ShownWindow(const TemplateFolder& folder)
    {
        toolkit::App::setPath(QFileInfo(folder.path).absolutePath());
        window.Show();
        if (!window.awaitTemplateList() || !QTest::qWaitForWindowExposed(window.window()))
            throw std::runtime_error("the window did not start");
    }
    void choose(int recordNumber)
    {
        window.cmbNyomtatvanyok.setText(nameOf(recordNumber));
        window.templates().cmbNyomtatvanyok_Click();
    }

    editor::Start window;
};

// Everything the window has to do now, its repaint included.
void repaintWindow()
{
    QCoreApplication::processEvents();
}

// range(0): templates in the file; range(1): 1 chooses the first template, 0 the last. The other one is
// shown before each choice, so that every field, its name and its place change.
void BM_ChooseBesideReadingItsRecord(benchmark::State& state)
{
    const int templates = static_cast<int>(state.range(0));
    const int chosen = state.range(1) != 0 ? 1 : templates;
    const int other = chosen == 1 ? templates : 1;
    const TemplateFolder& folder = benchsupport::templateFolder(templates);
    ShownWindow shown(folder);
    shown.choose(other);
    repaintWindow();
    benchsupport::compareCpu(
        state, [&] { benchmark::DoNotOptimize(benchsupport::readOneRecord(folder.path, chosen)); },
        [&] {
            shown.choose(chosen);
            repaintWindow();
        },
        [&] {
            if (shown.window.templates().state().AktRekord != chosen)
                state.SkipWithError("the template was not loaded");
            shown.choose(other);
            repaintWindow();
        });
}
BENCHMARK(BM_ChooseBesideReadingItsRecord)
    ->ArgNames({"templates", "first"})
    ->ArgsProduct({{kTemplates, kMostTemplates}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// As above, beside the same window made of plain Qt widgets going from what the window shows with the other
// template to what it shows with the chosen one.
void BM_ChooseBesideThePlainWindow(benchmark::State& state)
{
    const int templates = static_cast<int>(state.range(0));
    const int chosen = state.range(1) != 0 ? 1 : templates;
    const int other = chosen == 1 ? templates : 1;
    ShownWindow shown(benchsupport::templateFolder(templates));
    const auto& window = *qobject_cast<QMainWindow*>(shown.window.window());
    shown.choose(chosen);
    repaintWindow();
    const QJsonObject chosenInventory = benchstartup::windowInventory(window);
    shown.choose(other);
    repaintWindow();
    const QJsonObject otherInventory = benchstartup::windowInventory(window);
    benchstartup::PlainWindow plain(otherInventory);
    const auto chosenShown = benchstartup::PlainWindow::shownIn(chosenInventory);
    const auto otherShown = benchstartup::PlainWindow::shownIn(otherInventory);
    plain.window().show();
    if (!QTest::qWaitForWindowExposed(&plain.window())) {
        state.SkipWithError("the plain window did not show");
        return;
    }
    // The plain window shows what the window shows with either template.
    for (const auto& [shownThere, inventory] : {std::pair(&chosenShown, &chosenInventory), std::pair(&otherShown, &otherInventory)}) {
        plain.show(*shownThere);
        repaintWindow();
        const QString difference = benchstartup::differenceBetween(*inventory, benchstartup::windowInventory(plain.window()));
        if (!difference.isEmpty()) {
            state.SkipWithError(("the plain window does not show what the window shows: " + difference).toStdString().c_str());
            return;
        }
    }
    try {
        benchsupport::compareCpu(
            state,
            [&] {
                plain.show(chosenShown);
                repaintWindow();
            },
            [&] {
                shown.choose(chosen);
                repaintWindow();
            },
            [&] {
                shown.choose(other);
                plain.show(otherShown);
                repaintWindow();
            });
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_ChooseBesideThePlainWindow)
    ->ArgNames({"templates", "first"})
    ->ArgsProduct({{kTemplates, kMostTemplates}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

enum class Change { Save, Modify, Delete };

// range(0): templates in the file; range(1): the change.
void BM_ChangeBesideTheDurableRewrite(benchmark::State& state)
{
    // A file with one template less, so that a save does not pass the largest Sorszam.
    const int templates = static_cast<int>(state.range(0)) - 1;
    const auto change = static_cast<Change>(state.range(1));
    const TemplateFolder& folder = benchsupport::templateFolder(templates);
    testsupport::ScriptedDialogs dialogs;
    ShownWindow shown(folder);
    shown.window.cmdNyomtatvanySave.setEnabled(true);
    const int chosen = templates / 2;
    shown.choose(chosen);
    benchsupport::compare(
        state, [&] { benchsupport::durableRewrite(folder.floorPath); },
        [&] {
            switch (change) {
            case Change::Save:
                dialogs.answerInput(QStringLiteral("Új nyomtatvány"));
                shown.window.templates().cmdNyomtatvanySave_Click();
                break;
            case Change::Modify:
                dialogs.answerMessage(toolkit::vbYes);
                shown.window.templates().cmdModosit_Click();
                break;
            case Change::Delete:
                dialogs.answerMessage(toolkit::vbYes);
                shown.window.templates().cmdNyomtatvanyDel_Click();
                break;
            }
        },
        [&] {
            const int expected = templates + (change == Change::Save ? 1 : change == Change::Delete ? -1 : 0);
            if (shown.window.cmbNyomtatvanyok.ListCount() != expected)
                state.SkipWithError("the list does not show the change");
            folder.restore();
            Q_EMIT shown.window.Activate();
            shown.choose(chosen);
        });
    state.SetLabel(change == Change::Save ? "save" : change == Change::Modify ? "modify" : "delete");
}
BENCHMARK(BM_ChangeBesideTheDurableRewrite)
    ->ArgNames({"templates", "change"})
    ->ArgsProduct({{kTemplates, kMostTemplates},
                   {static_cast<int>(Change::Save), static_cast<int>(Change::Modify), static_cast<int>(Change::Delete)}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
