#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the program is asked to do by its command line. Qt's own options (-platform, -style, ...), which
// Qt takes from the same command line, are passed over with their values; any other option, and any
// argument that belongs to no option, is a mistake, so that a mistyped option never goes unnoticed.
struct CommandLine {
    enum class Request {
        Run,                  // open the main window
        Help,                 // print how to use the program and which template file it would use
        Version,              // print the version
        TemplatesFileMissing, // --templates came without a file name
        UnknownOption,        // an option neither the program nor Qt knows (`offending`)
        UnexpectedArgument,   // an argument that belongs to no option (`offending`)
        ImportPdf,            // make a template of a fillable PDF (`importPdf`) named `templateName`, no window
        ImportPdfIncomplete,  // --import-pdf or --name without its value, or one of them without the other
    };
    Request request = Request::Run;
    // The template file named by --templates FILE (or --templates=FILE), made absolute against the
    // current folder; empty when none was named.
    QString templatesFile;
    // The argument an UnknownOption or an UnexpectedArgument names.
    QString offending;
    // --import-pdf FORM.pdf, made absolute against the current folder, and --name NAME as typed.
    QString importPdf;
    QString templateName;
};

// Reads the program's arguments, the program's own name first. Help and version win over running,
// wherever they stand; the first mistake (a --templates without its file name, an unknown option, an
// argument of no option) wins over them; of several --templates the last one counts, and so of several
// --import-pdf or --name. Each of those three options takes its value as the next argument or after "=".
CommandLine readCommandLine(const QStringList& arguments);

// The arguments as the system passed them, in the local 8-bit encoding.
QStringList argumentsOf(int argc, const char* const* argv);

} // namespace app
