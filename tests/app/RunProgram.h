#pragma once

#include <QString>
#include <QStringList>

namespace apptest {

struct Ended {
    int status = -1; // -1 when the program did not end normally
    QString out;
    QString err;
};

// Runs the program with `arguments` in the user's `language` ("C.UTF-8" or "hu_HU.UTF-8"), the windows on
// the platform `platform` ("" for Qt's own choice) and the display `display` ("" for none), from the
// folder `workingFolder` ("" for the tests' own). Fails the test when it does not end in time.
Ended runProgram(const QStringList& arguments, const QString& language, const QString& platform, const QString& display,
                 const QString& workingFolder = {});

// The same for the program file at `program` (a copy of the program, say).
Ended runProgramFile(const QString& program, const QStringList& arguments, const QString& language,
                     const QString& platform, const QString& display, const QString& workingFolder = {});

} // namespace apptest
