#include "app/CommandLine.h"
#include "app/DisplayGuard.h"
#include "app/FillJob.h"
#include "app/PdfImport.h"
#include "app/TemplatePlace.h"
#include "app/Usage.h"
#include "editor/Start.h"
#include "editor/TemplateStore.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/app/HeapReuse.h"
#include "toolkit/app/Translations.h"
#include "toolkit/app/WindowStyle.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <utility>

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Answers --help, --version, a faulty command line or an import of a PDF without opening a window, so that
// they work without a display too. A faulty command line ends with status 2.
int answerCommandLine(int argc, char** argv, const app::CommandLine& commandLine)
{
    const app::Language language = app::userLanguage();
    switch (commandLine.request) {
    case app::CommandLine::Request::Help: {
        // The program's folder is known only to a running application.
        const QCoreApplication application(argc, argv);
        const app::TemplatePlaces places = app::systemTemplatePlaces(commandLine.templatesFile);
        print(stdout, app::helpText(language, app::chooseTemplateFile(places)));
        return EXIT_SUCCESS;
    }
    case app::CommandLine::Request::Version:
        print(stdout, app::versionText(language));
        return EXIT_SUCCESS;
    case app::CommandLine::Request::TemplatesFileMissing:
        print(stderr, app::templatesFileMissingText(language));
        return 2;
    case app::CommandLine::Request::ValueMissing:
        print(stderr, app::valueMissingText(language, commandLine.offending));
        return 2;
    case app::CommandLine::Request::Misused:
        print(stderr, app::misuseText(language, commandLine.misuse, commandLine.offending));
        return 2;
    case app::CommandLine::Request::UnknownOption:
        print(stderr, app::unknownOptionText(language, commandLine.offending));
        return 2;
    case app::CommandLine::Request::UnexpectedArgument:
        print(stderr, app::unexpectedArgumentText(language, commandLine.offending));
        return 2;
    case app::CommandLine::Request::ImportPdfIncomplete:
        print(stderr, app::importPdfIncompleteText(language));
        return 2;
    case app::CommandLine::Request::Run:
    case app::CommandLine::Request::Fill:
    case app::CommandLine::Request::List:
    case app::CommandLine::Request::ImportPdf:
        break;
    }
    return EXIT_FAILURE;
}

// Lists, fills or makes a template of a PDF without a window, on Qt's offscreen platform: no display is
// needed, and none is opened when there is one. Fields are measured in the template's font there too.
int runJob(int argc, char** argv, const app::CommandLine& commandLine)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brevaro"));
    toolkit::installFontSubstitutes();
    const app::TemplateChoice templates = app::chooseTemplateFile(app::systemTemplatePlaces(commandLine.templatesFile));
    if (commandLine.request == app::CommandLine::Request::ImportPdf) {
        app::makeTemplateFolder(templates);
        const app::ImportOutcome outcome =
            app::importPdfTemplate(commandLine.importPdf, commandLine.templateName, templates, app::userLanguage());
        print(stderr, outcome.message);
        return outcome.status;
    }
    QTextStream output(stdout);
    QTextStream errors(stderr);
    if (commandLine.request == app::CommandLine::Request::List) {
        return app::listTemplates(templates.path, output, errors);
    }
    return app::runFill(templates.path, commandLine.fill, output, errors);
}

} // namespace

int main(int argc, char** argv)
{
    toolkit::keepHeapTopForReuse();
    const app::CommandLine commandLine = app::readCommandLine(app::argumentsOf(argc, argv));
    using Request = app::CommandLine::Request;
    if (commandLine.request == Request::Fill || commandLine.request == Request::List
        || commandLine.request == Request::ImportPdf) {
        return runJob(argc, argv, commandLine);
    }
    if (commandLine.request != app::CommandLine::Request::Run) {
        return answerCommandLine(argc, argv, commandLine);
    }

    std::optional<app::DisplayGuard> noDisplay(std::in_place, app::userLanguage());
    QApplication application(argc, argv);
    noDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("Brevaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brevaro.Brevaro"));
    toolkit::installFontSubstitutes();
    toolkit::installWindowStyle();
    // The program speaks Hungarian whatever the system's language: Qt's own buttons and dialogs too.
    toolkit::installQtTranslations(QLocale(QLocale::Hungarian, QLocale::Hungary));

    const app::TemplateChoice templates = app::chooseTemplateFile(app::systemTemplatePlaces(commandLine.templatesFile));
    app::makeTemplateFolder(templates);

    editor::Start start;
    start.templates().setTemplateFilePath(templates.path);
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
    const int status = QApplication::exec();
    // The template names are read once the window shows; a failure there closes it.
    return start.startupFailed() ? EXIT_FAILURE : status;
}
