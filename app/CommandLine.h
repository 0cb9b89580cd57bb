#pragma once

#include <QString>
#include <QStringList>

namespace app {

// A job run from the command line without the window: a template filled from a table (or with its saved
// texts) to a PDF file or a printer.
struct FillRequest {
    QString templateName; // --fill NAME
    QString data;         // --data TABLE, made absolute; empty: the saved texts once
    QString sheet;        // --sheet SHEET
    QString rows;         // --rows LIST
    QString encoding;     // --encoding ENC, as typed; checked when the command line is read
    int startSlot = 1;    // --start-slot K
    QString pdf;          // --pdf OUT.pdf, made absolute
    QString profile;      // --profile QUEUE: the PDF laid out as that printer's print would be, through its profile
    bool print = false;   // --print
    QString printer;      // --printer QUEUE; empty: the system's default
    QString source;       // --source SOURCE: the printer's paper source (a media-source keyword); empty: its own
    bool withPicture = false;
};

// What the program is asked to do by its command line. Qt's own options (-platform, -style, ...), which
// Qt takes from the same command line, are passed over with their values; any other option, and any
// argument that belongs to no option, is a mistake, so that a mistyped option never goes unnoticed.
struct CommandLine {
    enum class Request {
        Run,                  // open the main window
        Help,                 // print how to use the program and which template file it would use
        Version,              // print the version
        Fill,                 // print a template without the window (`fill`)
        List,                 // print the template names, one a line
        TemplatesFileMissing, // --templates came without a file name
        ValueMissing,         // another option came without its value (`offending`)
        UnknownOption,        // an option neither the program nor Qt knows (`offending`)
        UnexpectedArgument,   // an argument that belongs to no option (`offending`)
        Misused,              // options that do not go together, or a value that cannot be (`misuse`)
        ImportPdf,            // make a template of a fillable PDF (`importPdf`) named `templateName`, no window
        ImportPdfIncomplete,  // --import-pdf or --name without its value, or one of them without the other
    };
    // How the options of a job were put together wrongly.
    enum class Misuse {
        None,
        NoOutput,         // --fill without --pdf or --print
        TwoOutputs,       // --pdf and --print together
        OutputWithoutFill, // --pdf, --print, --printer, --profile, --with-picture or --data without --fill
        DataOptionWithoutData, // --sheet, --rows, --encoding or --start-slot without --data (`offending`)
        PrinterWithoutPrint,   // --printer without --print
        SourceWithoutPrint,    // --source without --print
        ProfileWithoutPdf,     // --profile without --pdf
        ListWithFill,          // --list and --fill together
        BadStartSlot,          // --start-slot not a whole number from 1 (`offending`: the value)
        UnknownEncoding,       // --encoding names none the program reads (`offending`: the value)
    };
    Request request = Request::Run;
    Misuse misuse = Misuse::None;
    // The template file named by --templates FILE (or --templates=FILE), made absolute against the
    // current folder; empty when none was named.
    QString templatesFile;
    // The argument a mistake names.
    QString offending;
    FillRequest fill;
    // --import-pdf FORM.pdf, made absolute against the current folder, and --name NAME as typed.
    QString importPdf;
    QString templateName;
};

// Reads the program's arguments, the program's own name first. Help and version win over running,
// wherever they stand; the first mistake (an option without its value, an unknown option, an argument of
// no option) wins over them, and options that do not go together come after those; of an option given
// several times the last one counts. An option's value is the next argument or comes after "=".
CommandLine readCommandLine(const QStringList& arguments);

// The arguments as the system passed them, in the local 8-bit encoding.
QStringList argumentsOf(int argc, const char* const* argv);

} // namespace app
