#include "app/Usage.h"

#include "toolkit/app/App.h"
#include "toolkit/app/Version.h"

#include <QLocale>

namespace app {

namespace {

QString whyThere(Language language, TemplateChoice::Place place)
{
    const bool hu = language == Language::Hungarian;
    switch (place) {
    case TemplateChoice::Place::Named:
        return hu ? QStringLiteral("a --templates kapcsolóval megadott fájl")
                  : QStringLiteral("named by --templates");
    case TemplateChoice::Place::BesideProgram:
        return hu ? QStringLiteral("a program mappájában") : QStringLiteral("beside the program");
    case TemplateChoice::Place::UserData:
        return hu ? QStringLiteral("a felhasználó adatmappájában") : QStringLiteral("in the user's data folder");
    }
    return {};
}

QString usageLine(Language language)
{
    return language == Language::Hungarian
               ? QStringLiteral("Használat: brevaro [--templates FÁJL]\n"
                                "           brevaro [--templates FÁJL] --import-pdf PDF --name NÉV\n")
               : QStringLiteral("Usage: brevaro [--templates FILE]\n"
                                "       brevaro [--templates FILE] --import-pdf PDF --name NAME\n");
}

// A mistake on the command line, then how to use the program and where the help is.
QString mistakeText(Language language, const QString& mistake)
{
    return QStringLiteral("brevaro: ") + mistake + QLatin1Char('\n') + usageLine(language) +
           (language == Language::Hungarian ? QStringLiteral("Súgó: brevaro --help\n")
                                            : QStringLiteral("Help: brevaro --help\n"));
}

} // namespace

Language languageOf(const QStringList& uiLanguages)
{
    const bool hungarian = !uiLanguages.isEmpty() && uiLanguages.first().startsWith(QStringLiteral("hu"));
    return hungarian ? Language::Hungarian : Language::English;
}

Language userLanguage()
{
    return languageOf(QLocale::system().uiLanguages());
}

QString helpText(Language language, const TemplateChoice& templates)
{
    const QString file = templates.path + QStringLiteral(" (") + whyThere(language, templates.place) + QLatin1Char(')');
    if (language == Language::Hungarian) {
        return usageLine(language) +
               QStringLiteral(
                   "\n"
                   "Beszkennelt nyomtatványok kitöltése: a képre húzott mezők szövegét a valódi\n"
                   "nyomtatvány rovataiba nyomtatja.\n"
                   "\n"
                   "Kapcsolók:\n"
                   "  --templates FÁJL  a megadott nyomtatványfájllal dolgozik (például az iroda\n"
                   "                    közös fájljával)\n"
                   "  --import-pdf PDF --name NÉV\n"
                   "                    ablak nélkül új, NÉV nevű nyomtatványt készít a kitölthető\n"
                   "                    PDF szövegmezőiből; a PDF oldala lesz a képe\n"
                   "  -h, --help        kiírja ezt a súgót\n"
                   "  --version         kiírja a program verzióját\n"
                   "\n"
                   "A nyomtatványfájl a program mappájában lévő Nyomtatvanyok.dat, ha ott már\n"
                   "megvan, vagy ha a mappa írható; különben a felhasználó adatmappájában\n"
                   "(~/.local/share/brevaro/) lévő.\n"
                   "\n"
                   "A használt nyomtatványfájl: %1\n")
            .arg(file);
    }
    return usageLine(language) +
           QStringLiteral("\n"
                          "Fills in scanned paper forms: prints the texts of the fields dragged onto the\n"
                          "picture into the boxes of the real form.\n"
                          "\n"
                          "Options:\n"
                          "  --templates FILE  work on the given template file (an office's shared file,\n"
                          "                    for example)\n"
                          "  --import-pdf PDF --name NAME\n"
                          "                    without a window, make a template named NAME of the text\n"
                          "                    fields of a fillable PDF, with the PDF's page as its picture\n"
                          "  -h, --help        print this help\n"
                          "  --version         print the program's version\n"
                          "\n"
                          "The template file is Nyomtatvanyok.dat beside the program when it is already\n"
                          "there or when the program's folder may be written; otherwise the one in the\n"
                          "user's data folder (~/.local/share/brevaro/).\n"
                          "\n"
                          "Template file in use: %1\n")
        .arg(file);
}

QString versionText(Language language)
{
    const QString line = language == Language::Hungarian ? QStringLiteral("%1, verzió: %2\n")
                                                         : QStringLiteral("%1, version %2\n");
    return line.arg(toolkit::App::Title(), QString::fromLatin1(toolkit::version::Text));
}

QString templatesFileMissingText(Language language)
{
    return language == Language::Hungarian
               ? QStringLiteral("brevaro: a --templates kapcsoló után meg kell adni egy fájl nevét.\n"
                                "Súgó: brevaro --help\n")
               : QStringLiteral("brevaro: --templates needs a file name after it.\n"
                                "Help: brevaro --help\n");
}

QString importPdfIncompleteText(Language language)
{
    return mistakeText(language, language == Language::Hungarian
                                     ? QStringLiteral("a --import-pdf kapcsoló után egy PDF, a --name után a nyomtatvány "
                                                      "neve kell, és a kettőt együtt kell megadni.")
                                     : QStringLiteral("--import-pdf needs a PDF after it, --name the template's name, "
                                                      "and the two go together."));
}

QString unknownOptionText(Language language, const QString& option)
{
    return mistakeText(language, language == Language::Hungarian
                                     ? QStringLiteral("ismeretlen kapcsoló: „%1”").arg(option)
                                     : QStringLiteral("unknown option: %1").arg(option));
}

QString unexpectedArgumentText(Language language, const QString& argument)
{
    return mistakeText(language,
                       language == Language::Hungarian
                           ? QStringLiteral("nem várt argumentum: „%1” (egy nyomtatványfájl nevét a --templates "
                                            "kapcsoló után kell megadni)")
                                 .arg(argument)
                           : QStringLiteral("unexpected argument: %1 (a template file is named after --templates)")
                                 .arg(argument));
}

QString noDisplayText(Language language, const QString& display)
{
    if (language == Language::Hungarian) {
        return QStringLiteral("brevaro: az ablak nem nyitható meg, mert nem érhető el grafikus kijelző "
                              "(DISPLAY: %1).\n")
            .arg(display.isEmpty() ? QStringLiteral("nincs megadva") : QStringLiteral("„%1”").arg(display));
    }
    return QStringLiteral("brevaro: cannot open the window: no graphical display can be reached (DISPLAY: %1).\n")
        .arg(display.isEmpty() ? QStringLiteral("not set") : QStringLiteral("\"%1\"").arg(display));
}

} // namespace app
