// One step of dragging a field label: a mouse move event reaching the label with a button held,
// the label moving, both millimetre readouts rewritten and the repaint requested. Goal: under a
// tenth of a millisecond per move, measured over 10,000 moves; printed beside the goal with the ratio.
#include "editor/Start.h"
#include "toolkit/app/App.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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

    if (window.lbBal(Slot).Caption() == QStringLiteral("5") || window.Huzas) {
        state.SkipWithError("the drag did not reach the readouts");
    }
    const double moveMilliseconds = seconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["move_ms"] = moveMilliseconds;
    state.counters["goal_ms"] = GoalMilliseconds;
    state.counters["ratio"] = moveMilliseconds / GoalMilliseconds;
}
BENCHMARK(BM_DragStep)->Iterations(Moves)->Unit(benchmark::kMicrosecond);

} // namespace
