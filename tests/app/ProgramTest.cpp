// The program itself, started as a user starts it: a mistake on the command line is told with the usage
// on standard error and status 2, and no window opens; without a display the window mode says so in one
// line and ends with status 1 instead of aborting.
#include "tests/app/RunProgram.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using apptest::Ended;
using apptest::runProgram;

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
        MistakeCase{"FillWithoutOutput", {QStringLiteral("--fill"), QStringLiteral("Csekk")}, "C.UTF-8",
                    "brevaro: --fill needs --pdf FILE or --print.", "Usage: brevaro [--templates FILE]"},
        MistakeCase{"BadStartSlotInHungarian",
                    {QStringLiteral("--fill"), QStringLiteral("Csekk"), QStringLiteral("--pdf"), QStringLiteral("a.pdf"),
                     QStringLiteral("--data"), QStringLiteral("t.csv"), QStringLiteral("--start-slot"), QStringLiteral("x")},
                    "hu_HU.UTF-8", "brevaro: a --start-slot értéke 1-től kezdődő egész szám, nem „x”.",
                    "Használat: brevaro [--templates FÁJL]"},
        MistakeCase{"ValueMissing", {QStringLiteral("--fill")}, "C.UTF-8", "brevaro: --fill needs a value after it.",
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
