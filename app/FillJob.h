#pragma once

#include "app/CommandLine.h"
#include "model/FileSystem.h"

#include <QString>
#include <QTextStream>

namespace app {

// The jobs the command line runs without the window, on whatever platform the application was made with
// (the offscreen one needs no display). Messages go to `errors`, in Hungarian as the program's others; what
// a job lists or reports goes to `output`. Each returns the exit status: 0 when it was done whole, 1 when
// the input was bad or the printer failed, with nothing printed and no file changed.

// The names of the templates in `templateFile`, one a line, as the window lists them.
int listTemplates(const QString& templateFile, QTextStream& output, QTextStream& errors);

// Prints the template `request.templateName` of `templateFile`: once with its saved texts, or a form for each
// chosen row of the table, every row checked before the first page; to one PDF file or as one print job. A
// table's job is logged beside the table, and the template's running numbers move on by the forms printed.
// The table is read through `fileSystem` (for tests): once to check its rows, once to print them.
int runFill(const QString& templateFile, const FillRequest& request, QTextStream& output, QTextStream& errors,
            model::FileSystem& fileSystem = model::FileSystem::posix());

} // namespace app
