// The answers to --help and --version, in Hungarian or English as the user's language is.
#include "app/Usage.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using app::Language;

// Only the first entry decides: "en-US" first gives English even with "hu-HU" second. An empty
// list, or any other first language, also gives English.
TEST(UsageLanguage, HungarianOnlyWhenTheFirstLanguageIs)
{
    EXPECT_EQ(app::languageOf({QStringLiteral("hu-HU"), QStringLiteral("hu")}), Language::Hungarian);
    EXPECT_EQ(app::languageOf({QStringLiteral("hu")}), Language::Hungarian);
    EXPECT_EQ(app::languageOf({QStringLiteral("en-US"), QStringLiteral("hu-HU")}), Language::English);
    EXPECT_EQ(app::languageOf({QStringLiteral("de-DE")}), Language::English);
    EXPECT_EQ(app::languageOf({}), Language::English);
}

// One row: the language and template place passed to helpText, the text the help must start with,
// and the reason that must close its last line.
struct HelpCase {
    const char* name;
    Language language;
    app::TemplateChoice::Place place;
    const char* usage;
    const char* where;
};

class HelpTest : public ::testing::TestWithParam<HelpCase> {};

// The help names the options and ends with the template file in use and why it is that one.
TEST_P(HelpTest, NamesTheOptionsAndTheFileInUse)
{
    const HelpCase& c = GetParam();
    // Any path serves, since the help only echoes it back.
    const QString path = QStringLiteral("/home/anna/.local/share/brevaro/Nyomtatvanyok.dat");

    const QString help = app::helpText(c.language, {c.place, path});

    EXPECT_TRUE(help.startsWith(QString::fromUtf8(c.usage))) << help.toStdString();
    // Each of these options must appear somewhere in the text.
    for (const char* option : {"--templates", "--help", "--version", "--profile"}) {
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    }
    // trimmed drops the final newline, so last() is the closing text line, e.g.
    // "…/Nyomtatvanyok.dat (beside the program)".
    const QStringList lines = help.trimmed().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.last().endsWith(path + QStringLiteral(" (") + QString::fromUtf8(c.where) + QLatin1Char(')')))
        << lines.last().toStdString();
}

const HelpCase helpCases[] = {
    {"HungarianUserData", Language::Hungarian, app::TemplateChoice::Place::UserData, "Használat: brevaro",
     "a felhasználó adatmappájában"},
    {"HungarianBeside", Language::Hungarian, app::TemplateChoice::Place::BesideProgram, "Használat: brevaro",
     "a program mappájában"},
    {"HungarianNamed", Language::Hungarian, app::TemplateChoice::Place::Named, "Használat: brevaro",
     "a --templates kapcsolóval megadott fájl"},
    {"EnglishUserData", Language::English, app::TemplateChoice::Place::UserData, "Usage: brevaro",
     "in the user's data folder"},
    {"EnglishBeside", Language::English, app::TemplateChoice::Place::BesideProgram, "Usage: brevaro",
     "beside the program"},
    {"EnglishNamed", Language::English, app::TemplateChoice::Place::Named, "Usage: brevaro", "named by --templates"},
};

INSTANTIATE_TEST_SUITE_P(Languages, HelpTest, ::testing::ValuesIn(helpCases),
                         testsupport::CaseName());

TEST(UsageVersion, IsTheProjectsVersionInEitherLanguage)
{
    // The macro is joined to the literal at compile time, so the expected text follows the build's
    // version and ends with a newline.
    EXPECT_EQ(app::versionText(Language::Hungarian), QStringLiteral("Brevaro, verzió: " BREVARO_PROJECT_VERSION "\n"));
    EXPECT_EQ(app::versionText(Language::English), QStringLiteral("Brevaro, version " BREVARO_PROJECT_VERSION "\n"));
}

TEST(UsageMistake, AMissingFileNameIsExplainedInEitherLanguage)
{
    // Only a telling fragment is checked in each language, not the whole text.
    EXPECT_TRUE(app::templatesFileMissingText(Language::Hungarian).contains(QStringLiteral("fájl nevét")));
    EXPECT_TRUE(app::templatesFileMissingText(Language::English).contains(QStringLiteral("needs a file name")));
}

struct MistakeCase {
    const char* name;
    Language language;
    // A pointer to the function under test, so one test body covers both unknownOptionText and
    // unexpectedArgumentText.
    QString (*text)(Language, const QString&);
    const char* first; // the first line
    const char* usage;
};

class UsageMistakeText : public ::testing::TestWithParam<MistakeCase> {};

// A mistake is named in the first line, then comes how to use the program (the window, and a template made
// of a PDF) and where the help is.
TEST_P(UsageMistakeText, NamesTheArgumentThenTheUsage)
{
    const MistakeCase& c = GetParam();
    // "--template" is the offending argument in every row.
    const QStringList lines = c.text(c.language, QStringLiteral("--template")).split(QLatin1Char('\n'));
    // At least five lines: the mistake, the usage line, the lines that follow it, the line
    // pointing to --help, and the empty string after the final newline.
    ASSERT_GE(lines.size(), 5) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], QString::fromUtf8(c.first));
    EXPECT_EQ(lines[1], QString::fromUtf8(c.usage));
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("--import-pdf PDF --name")));
    // The second-to-last line, because splitting a text that ends in '\n' leaves an empty last
    // element, which the next check expects.
    EXPECT_TRUE(lines.at(lines.size() - 2).endsWith(QStringLiteral("brevaro --help")));
    EXPECT_EQ(lines.last(), QString());
}

// The Hungarian rows quote the argument in „ ”, while the English rows show it bare.
INSTANTIATE_TEST_SUITE_P(
    Table, UsageMistakeText,
    ::testing::Values(
        MistakeCase{"UnknownOptionHungarian", Language::Hungarian, app::unknownOptionText,
                    "brevaro: ismeretlen kapcsoló: „--template”", "Használat: brevaro [--templates FÁJL]"},
        MistakeCase{"UnknownOptionEnglish", Language::English, app::unknownOptionText,
                    "brevaro: unknown option: --template", "Usage: brevaro [--templates FILE]"},
        MistakeCase{"UnexpectedArgumentHungarian", Language::Hungarian, app::unexpectedArgumentText,
                    "brevaro: nem várt argumentum: „--template” (egy nyomtatványfájl nevét a --templates kapcsoló "
                    "után kell megadni)",
                    "Használat: brevaro [--templates FÁJL]"},
        MistakeCase{"UnexpectedArgumentEnglish", Language::English, app::unexpectedArgumentText,
                    "brevaro: unexpected argument: --template (a template file is named after --templates)",
                    "Usage: brevaro [--templates FILE]"}),
    testsupport::CaseName());

TEST(UsageNoDisplay, IsOneLineNamingTheDisplay)
{
    // English quotes the display it tried. Hungarian with an empty display says none was given.
    // Both texts end in a newline.
    EXPECT_EQ(app::noDisplayText(Language::English, QStringLiteral(":7")),
              QStringLiteral("brevaro: cannot open the window: no graphical display can be reached (DISPLAY: \":7\").\n"));
    EXPECT_EQ(app::noDisplayText(Language::Hungarian, QString()),
              QStringLiteral("brevaro: az ablak nem nyitható meg, mert nem érhető el grafikus kijelző "
                             "(DISPLAY: nincs megadva).\n"));
}

} // namespace
