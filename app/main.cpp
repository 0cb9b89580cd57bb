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
    toolkit::installQtTranslations();

    editor::Start start;
    start.Show();
    if (start.startupFailed()) {
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
