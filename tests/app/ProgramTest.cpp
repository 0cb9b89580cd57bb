// The program itself, started as a user starts it: a mistake on the command line is told with the usage
// on standard error and status 2, and no window opens; without a display the window mode says so in one
// line and ends with status 1 instead of aborting.
#include "tests/support/CaseName.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Up to this long for the program to end: a window that opened would keep it running.
constexpr int WaitMs = 20'000;

struct Ended {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with `arguments` in the user's `language` ("C.UTF-8" or "hu_HU.UTF-8"), the windows on
// the platform `platform` ("" for Qt's own choice) and the display `display` ("" for none).
Ended runProgram(const QStringList& arguments, const QString& language, const QString& platform, const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                             "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), language);
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BREVARO_PROGRAM), arguments);
    Ended run;
    if (!program.waitForFinished(WaitMs)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program was still running: a window opened";
        return run;
    }
    if (program.exitStatus() == QProcess::NormalExit) {
        run.status = program.exitCode();
    }
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

struct MistakeCase {
    const char* name;
    QStringList arguments;
    const char* language;
    const char* firstLine;
    const char* usage;
};

class CommandLineMistake : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(CommandLineMistake, IsToldWithTheUsageAndStatusTwoAndNoWindow)
{
    const MistakeCase& c = GetParam();
    // The offscreen platform would open a window without a display: the program must not get that far.
    const Ended run = runProgram(c.arguments, QString::fromLatin1(c.language), QStringLiteral("offscreen"), {});
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2) << run.err.toStdString();
    EXPECT_EQ(lines[0], QString::fromUtf8(c.firstLine));
    EXPECT_EQ(lines[1], QString::fromUtf8(c.usage));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineMistake,
    ::testing::Values(
        MistakeCase{"MistypedOption", {QStringLiteral("--template"), QStringLiteral("shared.dat")}, "C.UTF-8",
                    "brevaro: unknown option: --template", "Usage: brevaro [--templates FILE]"},
        MistakeCase{"MistypedOptionInHungarian", {QStringLiteral("--template"), QStringLiteral("shared.dat")},
                    "hu_HU.UTF-8", "brevaro: ismeretlen kapcsoló: „--template”",
                    "Használat: brevaro [--templates FÁJL]"},
        MistakeCase{"StrayFileName", {QStringLiteral("shared.dat")}, "C.UTF-8",
                    "brevaro: unexpected argument: shared.dat (a template file is named after --templates)",
                    "Usage: brevaro [--templates FILE]"},
        MistakeCase{"StrayArgumentBesideHelp", {QStringLiteral("--help"), QStringLiteral("more")}, "C.UTF-8",
                    "brevaro: unexpected argument: more (a template file is named after --templates)",
                    "Usage: brevaro [--templates FILE]"}),
    testsupport::CaseName());

// Qt's own options are still Qt's: they pass, and the program answers what it is asked.
TEST(ProgramOptions, QtsOwnOptionsPass)
{
    const Ended run = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
                               QStringLiteral("C.UTF-8"), {}, {});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Brevaro, version "))) << run.out.toStdString();
}

struct DisplayCase {
    const char* name;
    const char* display;
    const char* language;
    const char* line;
};

class NoDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplay, TheWindowModeSaysSoInOneLineAndEndsWithStatusOne)
{
    const DisplayCase& c = GetParam();
    const Ended run = runProgram({}, QString::fromLatin1(c.language), {}, QString::fromLatin1(c.display));
    EXPECT_EQ(run.status, 1) << "status " << run.status << ": " << run.err.toStdString();
    EXPECT_EQ(run.err, QString::fromUtf8(c.line) + QLatin1Char('\n'));
    EXPECT_EQ(run.out, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoDisplay,
    ::testing::Values(
        DisplayCase{"NoneSet", "", "C.UTF-8",
                    "brevaro: cannot open the window: no graphical display can be reached (DISPLAY: not set)."},
        DisplayCase{"NoneAnswers", ":7919", "C.UTF-8",
                    "brevaro: cannot open the window: no graphical display can be reached (DISPLAY: \":7919\")."},
        DisplayCase{"NoneSetInHungarian", "", "hu_HU.UTF-8",
                    "brevaro: az ablak nem nyitható meg, mert nem érhető el grafikus kijelző (DISPLAY: nincs "
                    "megadva)."}),
    testsupport::CaseName());

} // namespace
