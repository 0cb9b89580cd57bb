// Started by bench_startup: starts as the program does and, once its window's first paint has reached the
// screen, prints "painted CPU_MS PEAK_BYTES WIDTH HEIGHT": the CPU time the process has used (all its
// threads), its peak resident size and the window's size in pixels.
// Usage:
//   startup_probe window FOLDER   the main window over FOLDER's template file; it then also waits for the
//                                 template list to fill and prints "listed CPU_MS".
//   startup_probe label W H       the floor: a Qt main window of W x H pixels with one label.
//   startup_probe minimal         a bare Qt Widgets window.
#include "editor/Start.h"
#include "editor/TemplateStore.h"
#include "toolkit/app/App.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/app/Translations.h"
#include "toolkit/app/WindowStyle.h"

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

namespace {

// VmHWM of /proc/self/status, in bytes.
double peakBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                return line.mid(6).trimmed().split(' ').front().toDouble() * 1024.0;
            }
        }
    }
    return 0;
}

double cpuMilliseconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Sees the first paint of any widget; the whole pass it belongs to, up to the screen, ends before the
// event loop takes the next event.
class FirstPaint : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            seen = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void waitUntilPainted(const QWidget& window)
{
    FirstPaint paint;
    qApp->installEventFilter(&paint);
    while (!paint.seen) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    qApp->removeEventFilter(&paint);
    std::printf("painted %.3f %.0f %d %d\n", cpuMilliseconds(), peakBytes(), window.width(), window.height());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const bool minimal = argc == 2 && std::strcmp(argv[1], "minimal") == 0;
    const bool label = argc == 4 && std::strcmp(argv[1], "label") == 0;
    if (!minimal && !label && !(argc == 3 && std::strcmp(argv[1], "window") == 0)) {
        std::fprintf(stderr, "usage: %s window FOLDER | label WIDTH HEIGHT | minimal\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    if (minimal) {
        QWidget window;
        window.show();
        waitUntilPainted(window);
    } else if (label) {
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Elmentett nyomtatványok:")));
        window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
        window.show();
        waitUntilPainted(window);
    } else {
        // As the program's main() starts it.
        QApplication::setApplicationName(QStringLiteral("Brevaro"));
        toolkit::installFontSubstitutes();
        toolkit::installWindowStyle();
        toolkit::installQtTranslations();
        toolkit::App::setPath(QString::fromLocal8Bit(argv[2]));
        editor::Start start;
        start.Show();
        if (start.startupFailed()) {
            return 1;
        }
        waitUntilPainted(*start.window());
        while (start.templates().listing()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        std::printf("listed %.3f\n", cpuMilliseconds());
        std::fflush(stdout);
    }
    return 0;
}
