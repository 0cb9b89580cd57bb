/*
 * Shows a floor window, waits for its first paint and prints what the process has cost up to then.
 * runFloor picks the window from the arguments, makes the QApplication and hands the shown window
 * to reportFirstPaint. reportFirstPaint puts an event filter on the whole application and runs the
 * event loop until any Paint event passes it. It then reads getrusage and /proc/self/status for
 * the printed line. The QApplication must exist before reportFirstPaint runs, because the filter
 * is installed on qApp.
 */
#include "bench/editor/FirstPaintReport.h"

#include "bench/editor/PlainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace benchstartup {

namespace {

// VmHWM of /proc/self/status, in bytes.
double peakBytes()
{
    // Where /proc cannot be read the peak is reported as 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                // A line such as "VmHWM:   123456 kB" loses its 6-character key, is trimmed, and
                // its first field counts kibibytes, so 123456 gives 126418944 bytes.
                return line.mid(6).trimmed().split(' ').front().toDouble() * 1024.0;
            }
        }
    }
    return 0;
}

// Sees the first paint of any widget; the whole pass it belongs to, up to the screen, ends before the
// event loop takes the next event.
class FirstPaint : public QObject {
public:
    bool seen = false;

protected:
    // The filter sits on the application, so it sees the events of every object. It only records
    // the paint and passes the event on, so the paint still happens.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            seen = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

double cpuMilliseconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    // User and system time are added, so 1 s 250000 µs of user time and nothing else gives 1250
    // ms.
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void reportFirstPaint(const QWidget& window)
{
    FirstPaint paint;
    qApp->installEventFilter(&paint);
    while (!paint.seen) {
        // WaitForMoreEvents sleeps when no event is pending instead of spinning, so the wait
        // itself adds little CPU time to the figure.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    qApp->removeEventFilter(&paint);
    std::printf("painted %.3f %.0f %d %d\n", cpuMilliseconds(), peakBytes(), window.width(), window.height());
    std::fflush(stdout);
}

int runFloor(int argc, char** argv)
{
    // The argument counts must match exactly, so "label" without a height returns -1 before any
    // QApplication is made.
    const bool minimal = argc == 2 && std::strcmp(argv[1], "minimal") == 0;
    const bool label = argc == 4 && std::strcmp(argv[1], "label") == 0;
    const bool same = argc == 3 && std::strcmp(argv[1], "same") == 0;
    if (!minimal && !label && !same) {
        return -1;
    }
    QApplication app(argc, argv);
    if (minimal) {
        QWidget window;
        window.show();
        reportFirstPaint(window);
    } else if (same) {
        PlainWindow window(PlainWindow::readInventory(QString::fromLocal8Bit(argv[2])));
        window.window().show();
        reportFirstPaint(window.window());
    } else {
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Elmentett nyomtatványok:")));
        window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
        window.show();
        reportFirstPaint(window);
    }
    return 0;
}

} // namespace benchstartup
