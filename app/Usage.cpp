/*
 * Builds every text the command line prints: the usage lines, the help, the version, and the
 * messages for command-line mistakes and for a missing display, each in Hungarian or English. The
 * language comes from languageOf, which looks only at the first of the system's UI languages. Most
 * mistakes pass through mistakeText, which puts them on a brevaro: line followed by the usage
 * lines and a pointer to --help. templatesFileMissingText and noDisplayText are written out whole
 * instead. helpText ends with the template file in use and the reason it was chosen, both taken
 * from a TemplateChoice.
 */
#include "app/Usage.h"

#include "toolkit/app/App.h"
#include "toolkit/app/Version.h"

#include <QLocale>

namespace app {

namespace {

// Gives the reason shown after the template file's path in the help, one phrase for each place a
// TemplateChoice can hold.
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
    // Reached only for a value outside the three enumerators; the help then shows empty
    // parentheses after the path.
    return {};
}

QString usageLine(Language language)
{
    // Both versions list the same four forms with the placeholders translated, and each
    // continuation line is indented to the width of its own heading word ("Használat: " or "Usage:
    // "), so any change has to be made to both with the alignment kept.
    return language == Language::Hungarian
               ? QStringLiteral("Használat: brevaro [--templates FÁJL]\n"
                                "           brevaro [--templates FÁJL] --fill NÉV [--data TÁBLÁZAT [--sheet LAP]\n"
                                "                   [--rows SOROK] [--encoding KÓDOLÁS] [--start-slot K]]\n"
                                "                   (--pdf KIMENET.pdf [--profile NYOMTATÓ] |\n"
                                "                    --print [--printer NYOMTATÓ] [--source FORRÁS])\n"
                                "                   [--with-picture]\n"
                                "           brevaro [--templates FÁJL] --list\n"
                                "           brevaro [--templates FÁJL] --import-pdf PDF --name NÉV\n")
               : QStringLiteral("Usage: brevaro [--templates FILE]\n"
                                "       brevaro [--templates FILE] --fill NAME [--data TABLE [--sheet SHEET]\n"
                                "               [--rows LIST] [--encoding ENC] [--start-slot K]]\n"
                                "               (--pdf OUT.pdf [--profile QUEUE] |\n"
                                "                --print [--printer QUEUE] [--source SOURCE])\n"
                                "               [--with-picture]\n"
                                "       brevaro [--templates FILE] --list\n"
                                "       brevaro [--templates FILE] --import-pdf PDF --name NAME\n");
}

// A mistake on the command line, then how to use the program and where the help is.
QString mistakeText(Language language, const QString& mistake)
{
    // Every mistake comes out as one brevaro: line, then the usage block, then the help pointer in
    // the same language; unknownOptionText with --foo, for example, gives brevaro: unknown option:
    // --foo followed by the usage lines.
    return QStringLiteral("brevaro: ") + mistake + QLatin1Char('\n') + usageLine(language) +
           (language == Language::Hungarian ? QStringLiteral("Súgó: brevaro --help\n")
                                            : QStringLiteral("Help: brevaro --help\n"));
}

} // namespace

Language languageOf(const QStringList& uiLanguages)
{
    // Only the first UI language decides: hu-HU first gives Hungarian, en-US followed by hu gives
    // English, and an empty list gives English.
    const bool hungarian = !uiLanguages.isEmpty() && uiLanguages.first().startsWith(QStringLiteral("hu"));
    return hungarian ? Language::Hungarian : Language::English;
}

Language userLanguage()
{
    // Qt lists the system locale's UI languages in order of preference, so the user's first choice
    // is what languageOf sees.
    return languageOf(QLocale::system().uiLanguages());
}

QString helpText(Language language, const TemplateChoice& templates)
{
    // The path and its reason, such as /home/u/.local/share/brevaro/Nyomtatvanyok.dat (in the
    // user's data folder), fill the %1 on the last line of either help text.
    const QString file = templates.path + QStringLiteral(" (") + whyThere(language, templates.place) + QLatin1Char(')');
    // The Hungarian and English help describe the same options, exit codes and template-file rule,
    // so an option added to one has to be added to the other.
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
                   "Kitöltés ablak nélkül (kijelző sem kell hozzá):\n"
                   "  --fill NÉV        a megadott nevű nyomtatványt nyomtatja; --data nélkül\n"
                   "                    egyszer, a mentett szövegekkel\n"
                   "  --data TÁBLÁZAT   soronként egy nyomtatvány a táblázatból (.csv, .tsv, .txt,\n"
                   "                    .xlsx, .ods); az oszlop a vele azonos nevű mezőt tölti ki,\n"
                   "                    a #N fejlécű oszlop az N. mezőt\n"
                   "  --sheet LAP       a munkafüzet megadott lapja (alapból az első)\n"
                   "  --rows SOROK      csak ezek a sorok, például 2-40,45 vagy 120- (a sorszám az,\n"
                   "                    ahogy a táblázatkezelő mutatja)\n"
                   "  --encoding KÓD    a szöveges táblázat kódolása: utf-8, utf-16, windows-1250\n"
                   "                    vagy iso-8859-2 (alapból felismeri)\n"
                   "  --start-slot K    a lap K. helyén kezd, ha egy lapra több nyomtatvány fér\n"
                   "  --pdf KIMENET     egyetlen PDF-fájlba nyomtat\n"
                   "  --profile NÉV     a PDF lapja olyan, amilyet a megadott nyomtató a profiljával\n"
                   "                    kapna (a nyomtató papírja, nyomtatható területe és\n"
                   "                    mért eltolása), csak álló lapra; a nyomtatónak telepítve\n"
                   "                    kell lennie\n"
                   "  --print           nyomtatóra küldi, egyetlen nyomtatási feladatként\n"
                   "  --printer NÉV     ezen a nyomtatón (alapból a rendszer alapértelmezettje)\n"
                   "  --source FORRÁS   a nyomtató ezen papírforrásából (tálcájából, például\n"
                   "                    tray-1), a forráshoz mért profillal\n"
                   "  --with-picture    a beszkennelt képet is a szövegek alá nyomtatja (próba\n"
                   "                    sima papírra)\n"
                   "  --list            kiírja a nyomtatványok nevét, soronként egyet\n"
                   "\n"
                   "Kilépési kód: 0, ha minden lap elkészült; 1 hibás adatnál (a hibaüzenet\n"
                   "megnevezi a fájlt, a sort, az oszlopot vagy a nyomtatványt); 2 hibás\n"
                   "parancssornál.\n"
                   "\n"
                   "A nyomtatványfájl a program mappájában lévő Nyomtatvanyok.dat, ha ott már\n"
                   "megvan, vagy ha a mappa írható; különben a felhasználó adatmappájában\n"
                   "(~/.local/share/brevaro/) lévő.\n"
                   "\n"
                   "A használt nyomtatványfájl: %1\n")
            .arg(file);
    }
    // The English help, given for any language other than Hungarian.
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
                          "Filling without the window (no display needed):\n"
                          "  --fill NAME       print the template of that name; without --data once,\n"
                          "                    with its saved texts\n"
                          "  --data TABLE      one form for each row of the table (.csv, .tsv, .txt,\n"
                          "                    .xlsx, .ods); a column fills the field of the same name,\n"
                          "                    a column headed #N fills field N\n"
                          "  --sheet SHEET     that sheet of the workbook (the first by default)\n"
                          "  --rows LIST       only these rows, such as 2-40,45 or 120- (numbered as the\n"
                          "                    spreadsheet shows them)\n"
                          "  --encoding ENC    the text table's encoding: utf-8, utf-16, windows-1250 or\n"
                          "                    iso-8859-2 (detected by default)\n"
                          "  --start-slot K    begin at place K of the sheet when it holds several forms\n"
                          "  --pdf OUT         print into one PDF file\n"
                          "  --profile QUEUE   lay the PDF's page out as that printer would be sent it\n"
                          "                    through its profile (its paper, printable area and\n"
                          "                    measured map), upright pages only; the printer must be\n"
                          "                    installed\n"
                          "  --print           send it to a printer as one print job\n"
                          "  --printer QUEUE   on that printer (the system's default otherwise)\n"
                          "  --source SOURCE   from that paper source (tray) of the printer, such as\n"
                          "                    tray-1, through the profile measured for it\n"
                          "  --with-picture    print the scanned picture under the texts (a proof on\n"
                          "                    plain paper)\n"
                          "  --list            print the template names, one a line\n"
                          "\n"
                          "Exit status: 0 when every page went out; 1 for bad input (the message names\n"
                          "the file, row, column or template); 2 for a wrong command line.\n"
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
    // The program title and version string fill the line; the version constant is read as Latin-1
    // text.
    const QString line = language == Language::Hungarian ? QStringLiteral("%1, verzió: %2\n")
                                                         : QStringLiteral("%1, version %2\n");
    return line.arg(toolkit::App::Title(), QString::fromLatin1(toolkit::version::Text));
}

QString templatesFileMissingText(Language language)
{
    // Unlike the other command-line mistakes this text is not built through mistakeText, so it
    // carries no usage block, only the help pointer.
    return language == Language::Hungarian
               ? QStringLiteral("brevaro: a --templates kapcsoló után meg kell adni egy fájl nevét.\n"
                                "Súgó: brevaro --help\n")
               : QStringLiteral("brevaro: --templates needs a file name after it.\n"
                                "Help: brevaro --help\n");
}

QString valueMissingText(Language language, const QString& option)
{
    // The option is inserted as given, so --sheet yields "--sheet needs a value after it."
    // followed by the usage block.
    return mistakeText(language, language == Language::Hungarian
                                     ? QStringLiteral("a(z) %1 kapcsoló után meg kell adni az értékét.").arg(option)
                                     : QStringLiteral("%1 needs a value after it.").arg(option));
}

QString misuseText(Language language, CommandLine::Misuse misuse, const QString& offending)
{
    // Only DataOptionWithoutData, BadStartSlot and UnknownEncoding put `offending` into their
    // message; every other case ignores it.
    const bool hu = language == Language::Hungarian;
    QString mistake;
    switch (misuse) {
    case CommandLine::Misuse::NoOutput:
        mistake = hu ? QStringLiteral("a --fill mellé a --pdf FÁJL vagy a --print kapcsoló is kell.")
                     : QStringLiteral("--fill needs --pdf FILE or --print.");
        break;
    case CommandLine::Misuse::TwoOutputs:
        mistake = hu ? QStringLiteral("a --pdf és a --print közül csak az egyik adható meg.")
                     : QStringLiteral("--pdf and --print cannot go together.");
        break;
    case CommandLine::Misuse::OutputWithoutFill:
        // This one message names every option that needs --fill, whichever of them was actually
        // given.
        mistake = hu ? QStringLiteral("a --data, --pdf, --print, --printer, --profile és --with-picture kapcsoló csak "
                                      "a --fill NÉV mellett használható.")
                     : QStringLiteral("--data, --pdf, --print, --printer, --profile and --with-picture need --fill NAME.");
        break;
    case CommandLine::Misuse::DataOptionWithoutData:
        // `offending` names the data option given without --data, so --sheet yields "--sheet needs
        // --data TABLE."
        mistake = hu ? QStringLiteral("a(z) %1 kapcsoló csak a --data TÁBLÁZAT mellett használható.").arg(offending)
                     : QStringLiteral("%1 needs --data TABLE.").arg(offending);
        break;
    case CommandLine::Misuse::PrinterWithoutPrint:
        mistake = hu ? QStringLiteral("a --printer kapcsoló csak a --print mellett használható.")
                     : QStringLiteral("--printer needs --print.");
        break;
    case CommandLine::Misuse::SourceWithoutPrint:
        mistake = hu ? QStringLiteral("a --source kapcsoló csak a --print mellett használható.")
                     : QStringLiteral("--source needs --print.");
        break;
    case CommandLine::Misuse::ProfileWithoutPdf:
        mistake = hu ? QStringLiteral("a --profile kapcsoló csak a --pdf mellett használható (nyomtatóra küldve a "
                                      "nyomtató a saját profiljával nyomtat).")
                     : QStringLiteral("--profile needs --pdf (a printer prints through its own profile).");
        break;
    case CommandLine::Misuse::ListWithFill:
        mistake = hu ? QStringLiteral("a --list és a --fill nem adható meg együtt.")
                     : QStringLiteral("--list and --fill cannot go together.");
        break;
    case CommandLine::Misuse::BadStartSlot:
        // `offending` is quoted as typed, so a value of abc yields: --start-slot takes a whole
        // number from 1, not "abc".
        mistake = hu ? QStringLiteral("a --start-slot értéke 1-től kezdődő egész szám, nem „%1”.").arg(offending)
                     : QStringLiteral("--start-slot takes a whole number from 1, not \"%1\".").arg(offending);
        break;
    case CommandLine::Misuse::UnknownEncoding:
        // The accepted encodings named here are the same four the help lists for --encoding.
        mistake = hu ? QStringLiteral("ismeretlen kódolás: „%1” (utf-8, utf-16, windows-1250 vagy iso-8859-2 lehet).")
                           .arg(offending)
                     : QStringLiteral("unknown encoding: %1 (utf-8, utf-16, windows-1250 or iso-8859-2).").arg(offending);
        break;
    // None leaves the mistake empty, so the text is a bare brevaro: line followed by the usage and
    // help pointer.
    case CommandLine::Misuse::None:
        break;
    }
    return mistakeText(language, mistake);
}

QString importPdfIncompleteText(Language language)
{
    // The text states what both options need at once, so it reads the same whichever half of the
    // pair is at fault.
    return mistakeText(language, language == Language::Hungarian
                                     ? QStringLiteral("a --import-pdf kapcsoló után egy PDF, a --name után a nyomtatvány "
                                                      "neve kell, és a kettőt együtt kell megadni.")
                                     : QStringLiteral("--import-pdf needs a PDF after it, --name the template's name, "
                                                      "and the two go together."));
}

QString unknownOptionText(Language language, const QString& option)
{
    // The option is set in Hungarian quotation marks in the Hungarian text and left unquoted in
    // the English one.
    return mistakeText(language, language == Language::Hungarian
                                     ? QStringLiteral("ismeretlen kapcsoló: „%1”").arg(option)
                                     : QStringLiteral("unknown option: %1").arg(option));
}

QString unexpectedArgumentText(Language language, const QString& argument)
{
    // The hint names --templates as the way to give a template file, since no bare argument is
    // taken.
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
    // An empty DISPLAY is shown as not set (nincs megadva in Hungarian) rather than as empty
    // quotes; any other value is quoted, so :0 shows as ":0".
    if (language == Language::Hungarian) {
        return QStringLiteral("brevaro: az ablak nem nyitható meg, mert nem érhető el grafikus kijelző "
                              "(DISPLAY: %1).\n")
            .arg(display.isEmpty() ? QStringLiteral("nincs megadva") : QStringLiteral("„%1”").arg(display));
    }
    return QStringLiteral("brevaro: cannot open the window: no graphical display can be reached (DISPLAY: %1).\n")
        .arg(display.isEmpty() ? QStringLiteral("not set") : QStringLiteral("\"%1\"").arg(display));
}

} // namespace app
