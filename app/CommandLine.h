#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the program is asked to do by its command line. Options it does not know are left to Qt,
// which takes its own (-platform, -style, ...) from the same command line.
struct CommandLine {
    enum class Request {
        Run,                  // open the main window
        Help,                 // print how to use the program and which template file it would use
        Version,              // print the version
        TemplatesFileMissing, // --templates came without a file name
    };
    Request request = Request::Run;
    // The template file named by --templates FILE (or --templates=FILE), made absolute against the
    // current folder; empty when none was named.
    QString templatesFile;
};

// Reads the program's arguments, the program's own name first. Help and version win over running,
// wherever they stand, and a --templates without its file name wins over them; of several
// --templates the last one counts.
CommandLine readCommandLine(const QStringList& arguments);

// The arguments as the system passed them, in the local 8-bit encoding.
QStringList argumentsOf(int argc, const char* const* argv);

} // namespace app
