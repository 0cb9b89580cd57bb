// Started by bench_startup: starts as the program does and, once its window's first paint has reached the
// screen, prints "painted CPU_MS PEAK_BYTES WIDTH HEIGHT" (see FirstPaintReport.h).
// Usage:
//   startup_probe window FOLDER   the main window over FOLDER's template file; it then also waits for the
//                                 template list to fill and prints "listed CPU_MS".
//   startup_probe inventory FOLDER FILE   the same window; once painted, writes what it shows to FILE
//                                 (WindowInventory.h).
//   startup_probe label W H | minimal | same FILE   a floor as startup_floor starts it, but in this program, which loads
//                                 every library the program does: beside it, what the window alone costs.
#include "bench/editor/FirstPaintReport.h"
#include "bench/editor/WindowInventory.h"
#include "editor/Start.h"
#include "editor/TemplateStore.h"
#include "toolkit/app/App.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/app/HeapReuse.h"
#include "toolkit/app/Translations.h"
#include "toolkit/app/WindowStyle.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const int floorStatus = benchstartup::runFloor(argc, argv);
    if (floorStatus >= 0) {
        return floorStatus;
    }
    const bool window = argc == 3 && std::strcmp(argv[1], "window") == 0;
    const bool inventory = argc == 4 && std::strcmp(argv[1], "inventory") == 0;
    if (!window && !inventory) {
        std::fprintf(stderr, "usage: %s window FOLDER | inventory FOLDER FILE | label WIDTH HEIGHT | minimal | same FILE\n",
                     argv[0]);
        return 2;
    }
    toolkit::keepHeapTopForReuse();
    QApplication app(argc, argv);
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
    benchstartup::reportFirstPaint(*start.window());
    if (inventory) {
        benchstartup::writeWindowInventory(*qobject_cast<QMainWindow*>(start.window()), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    while (start.templates().listing()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf("listed %.3f\n", benchstartup::cpuMilliseconds());
    std::fflush(stdout);
    return 0;
}
