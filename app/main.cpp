#include "editor/Start.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/app/Translations.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevaro"));
    toolkit::installFontSubstitutes();
    // The program speaks Hungarian whatever the system's language: Qt's own buttons and dialogs too.
    toolkit::installQtTranslations(QLocale(QLocale::Hungarian, QLocale::Hungary));

    editor::Start start;
    start.Show();
    if (start.startupFailed()) {
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
