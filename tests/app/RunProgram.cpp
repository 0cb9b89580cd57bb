/*
 * Starts the program under test as a separate process with a controlled environment, then reports
 * how it ended. runProgram only supplies the built program's path to runProgramFile, which does
 * the work. The language, platform and display variables are cleared and then set from the
 * arguments. The caller's waits are bounded by WaitMs; a run that does not end in time is killed
 * and counted as a test failure.
 */
#include "tests/app/RunProgram.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace apptest {

namespace {

// Up to this long for the program to end: a window that opened would keep it running.
constexpr int WaitMs = 20'000;

} // namespace

Ended runProgram(const QStringList& arguments, const QString& language, const QString& platform, const QString& display,
                 const QString& workingFolder)
{
    // The path comes from the BREVARO_PROGRAM macro defined for the build.
    return runProgramFile(QStringLiteral(BREVARO_PROGRAM), arguments, language, platform, display, workingFolder);
}

Ended runProgramFile(const QString& programFile, const QStringList& arguments, const QString& language,
                     const QString& platform, const QString& display, const QString& workingFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These are removed so the tester's own settings cannot reach the child. That leaves LANG, set
    // next, in sole control of the language, since LANGUAGE, LC_ALL and LC_MESSAGES would override
    // it.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                             "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), language);
    // An empty platform or display leaves the variable absent rather than set to an empty string.
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty()) {
        program.setWorkingDirectory(workingFolder);
    }
    program.start(programFile, arguments);
    Ended run;
    // On timeout the process is killed and reaped, and the failure is recorded. The default Ended
    // is returned, with status -1 and empty output.
    if (!program.waitForFinished(WaitMs)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program was still running: a window opened";
        return run;
    }
    // A crash leaves status at -1, so any test expecting 0, 1 or 2 fails.
    if (program.exitStatus() == QProcess::NormalExit) {
        run.status = program.exitCode();
    }
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

} // namespace apptest
