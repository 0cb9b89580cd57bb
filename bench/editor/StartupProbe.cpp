// Started by bench_startup: starts as the program does and prints, once its window is on screen, the
// peak resident size in bytes. Usage: startup_probe window FOLDER   (the main window over FOLDER's
// template file), startup_probe minimal   (a bare Qt Widgets window, the floor) or startup_probe menu   (a
// main window with a menu bar, a status line and one line of text: the floor of any window that shows
// text, which pays for the font system and the menu bar's icons).
#include "editor/Start.h"
#include "toolkit/app/App.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/app/Translations.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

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

void waitUntilExposed(QWidget& widget)
{
    while (widget.windowHandle() == nullptr || !widget.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool minimal = argc == 2 && std::strcmp(argv[1], "minimal") == 0;
    const bool menu = argc == 2 && std::strcmp(argv[1], "menu") == 0;
    if (!minimal && !menu && !(argc == 3 && std::strcmp(argv[1], "window") == 0)) {
        std::fprintf(stderr, "usage: %s window FOLDER | minimal | menu\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    if (minimal) {
        QWidget window;
        window.show();
        waitUntilExposed(window);
    } else if (menu) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Kilépés"));
        window.setCentralWidget(new QLabel(QStringLiteral("Elmentett nyomtatványok:")));
        window.statusBar()->showMessage(QStringLiteral("Brevaro"));
        window.show();
        waitUntilExposed(window);
    } else {
        // As the program's main() starts it.
        QApplication::setApplicationName(QStringLiteral("Brevaro"));
        toolkit::installFontSubstitutes();
        toolkit::installQtTranslations();
        toolkit::App::setPath(QString::fromLocal8Bit(argv[2]));
        editor::Start start;
        start.Show();
        if (start.startupFailed()) {
            return 1;
        }
        waitUntilExposed(*start.window());
    }
    std::printf("%.0f\n", peakBytes());
    std::fflush(stdout);
    return 0;
}
