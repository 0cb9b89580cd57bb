#include "editor/Start.h"
#include "toolkit/app/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevaro"));
    toolkit::installFontSubstitutes();

    // Qt's own buttons and dialogs in the user's language ("Igen", "Nem", "Mégse" in Hungarian).
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslations);
    }

    editor::Start start;
    start.Show();
    if (start.startupFailed()) {
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
