// One step of dragging a field label: a mouse move event reaching the label with a button held,
// the label moving, both millimetre readouts rewritten and the repaint requested. Goal: under a
// tenth of a millisecond per move, measured over 10,000 moves; printed beside the goal with the ratio.
// Beside it, one arrow-key step of the chosen field, which must cost no more than a drag step.
#include "bench/support/SideBySide.h"
#include "editor/FieldPlacement.h"
#include "editor/Start.h"
#include "toolkit/app/App.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <chrono>

namespace {

constexpr int Moves = 10'000;
constexpr double GoalMilliseconds = 0.1;
constexpr int Slot = 5;

void sendMouse(QWidget* label, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, label->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(label, &event);
}

void BM_DragStep(benchmark::State& state)
{
    QTemporaryDir programFolder;
    toolkit::App::setPath(programFolder.path());
    editor::Start window;
    window.Show();
    window.Text1(Slot).setText(QStringLiteral("Befizető neve"));
    window.Label1(Slot).setLeft(1500.0F);
    window.Label1(Slot).setTop(3000.0F);
    QWidget* label = window.Label1(Slot).widget();
    const QPointF grab(8.0, 4.0);
    sendMouse(label, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);

    // The pointer goes 3 pixels right and a pixel down, then back: the label follows it to and fro.
    double seconds = 0;
    int step = 0;
    for (auto _ : state) {
        const QPointF at = grab + ((step++ % 2 == 0) ? QPointF(3.0, 1.0) : QPointF(-3.0, -1.0));
        const auto start = std::chrono::steady_clock::now();
        sendMouse(label, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    sendMouse(label, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    // The repaints asked for run outside the timing, as the event loop does them between moves.
    QCoreApplication::processEvents();

    if (window.lbBal.caption(Slot) == QStringLiteral("5") || window.placement().state().Huzas) {
        state.SkipWithError("the drag did not reach the readouts");
    }
    const double moveMilliseconds = seconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["move_ms"] = moveMilliseconds;
    state.counters["goal_ms"] = GoalMilliseconds;
    state.counters["ratio"] = moveMilliseconds / GoalMilliseconds;
}
BENCHMARK(BM_DragStep)->Iterations(Moves)->Unit(benchmark::kMicrosecond);

void sendKey(QWidget* receiver, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
}

// Each iteration times one drag step of one field (the baseline) and one arrow-key step of another,
// chosen field: the label moving a pixel, its readouts, the status line and the undo step.
void BM_ArrowStepBesideDragStep(benchmark::State& state)
{
    QTemporaryDir programFolder;
    toolkit::App::setPath(programFolder.path());
    editor::Start window;
    window.Show();
    QApplication::setActiveWindow(window.window());
    constexpr int Chosen = 7;
    window.Text1(Slot).setText(QStringLiteral("Befizető neve"));
    window.Label1(Slot).setLeft(1500.0F);
    window.Label1(Slot).setTop(3000.0F);
    window.Text1(Chosen).setText(QStringLiteral("Befizető címe"));
    window.Label1(Chosen).setLeft(1500.0F);
    window.Label1(Chosen).setTop(5000.0F);
    window.placement().chooseField(Chosen);
    QWidget* area = window.Frame1.widget();
    QWidget* label = window.Label1(Slot).widget();
    const QPointF grab(8.0, 4.0);
    sendMouse(label, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);

    int dragStep = 0;
    int arrowStep = 0;
    benchsupport::compare(
        state,
        [&] {
            const QPointF at = grab + ((dragStep++ % 2 == 0) ? QPointF(3.0, 1.0) : QPointF(-3.0, -1.0));
            sendMouse(label, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        },
        [&] { sendKey(area, (arrowStep++ % 2 == 0) ? Qt::Key_Right : Qt::Key_Left); });
    sendMouse(label, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();

    if (window.lbBal.caption(Chosen) == QStringLiteral("5") || !window.history.canUndo()) {
        state.SkipWithError("the arrow keys did not reach the chosen field");
    }
}
BENCHMARK(BM_ArrowStepBesideDragStep)->Iterations(Moves)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
