#include "editor/Start.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/app/Translations.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QApplication>

#include <cstdlib>
#include <exception>
#include <new>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevaro"));
    toolkit::installFontSubstitutes();
    toolkit::installQtTranslations();

    editor::Start start;
    // Start-up reports its own failures; whatever else fails there still ends with a message.
    try {
        start.Show();
    } catch (const std::bad_alloc&) {
        toolkit::MsgBox(QStringLiteral("A program indításához nincs elég memória."), toolkit::vbCritical);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        toolkit::MsgBox(QStringLiteral("A program indítása nem sikerült: %1").arg(QString::fromUtf8(error.what())),
                        toolkit::vbCritical);
        return EXIT_FAILURE;
    }
    if (start.startupFailed()) {
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
