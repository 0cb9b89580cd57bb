// The command line: what is asked for, and the template file named by --templates.
#include "app/CommandLine.h"

#include "tests/support/CaseName.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using Request = app::CommandLine::Request;

struct Case {
    const char* name;
    QStringList arguments; // after the program's own name
    Request request;
    QString templatesFile; // relative ones are expected made absolute against the current folder
    QString offending = {};
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, ReadsTheRequestAndTheTemplateFile)
{
    const Case& c = GetParam();
    const app::CommandLine line = app::readCommandLine(QStringList{QStringLiteral("brevaro")} + c.arguments);
    EXPECT_EQ(line.request, c.request);
    const QString expected =
        c.templatesFile.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(c.templatesFile));
    EXPECT_EQ(line.templatesFile, expected);
    EXPECT_EQ(line.offending, c.offending);
}

const Case cases[] = {
    {"Nothing", {}, Request::Run, {}},
    {"AbsoluteFile", {QStringLiteral("--templates"), QStringLiteral("/srv/iroda/Nyomtatvanyok.dat")}, Request::Run,
     QStringLiteral("/srv/iroda/Nyomtatvanyok.dat")},
    {"RelativeFile", {QStringLiteral("--templates"), QStringLiteral("közös/../közös.dat")}, Request::Run,
     QStringLiteral("közös.dat")},
    {"FileAfterAnEqualsSign", {QStringLiteral("--templates=/srv/a.dat")}, Request::Run, QStringLiteral("/srv/a.dat")},
    {"TheLastFileCounts",
     {QStringLiteral("--templates"), QStringLiteral("/a.dat"), QStringLiteral("--templates"), QStringLiteral("/b.dat")},
     Request::Run, QStringLiteral("/b.dat")},
    {"QtsOwnOptionsAreLeftAlone", {QStringLiteral("-platform"), QStringLiteral("offscreen")}, Request::Run, {}},
    {"Help", {QStringLiteral("--help")}, Request::Help, {}},
    {"ShortHelp", {QStringLiteral("-h")}, Request::Help, {}},
    {"HelpKeepsTheFile", {QStringLiteral("--templates"), QStringLiteral("/a.dat"), QStringLiteral("--help")},
     Request::Help, QStringLiteral("/a.dat")},
    {"Version", {QStringLiteral("--version")}, Request::Version, {}},
    {"HelpWinsOverVersion", {QStringLiteral("--version"), QStringLiteral("--help")}, Request::Help, {}},
    {"NoFileAfterTheOption", {QStringLiteral("--templates")}, Request::TemplatesFileMissing, {}},
    {"EmptyFileAfterTheOption", {QStringLiteral("--templates"), QString()}, Request::TemplatesFileMissing, {}},
    {"EmptyFileAfterAnEqualsSign", {QStringLiteral("--templates=")}, Request::TemplatesFileMissing, {}},
    {"AMissingFileWinsOverHelp", {QStringLiteral("--help"), QStringLiteral("--templates")},
     Request::TemplatesFileMissing, {}},
    {"QtsOptionsWithTwoDashes", {QStringLiteral("--platform"), QStringLiteral("offscreen")}, Request::Run, {}},
    {"QtsSwitchesAndJoinedValues",
     {QStringLiteral("-reverse"), QStringLiteral("-style=fusion"), QStringLiteral("-stylesheet"), QStringLiteral("a.qss")},
     Request::Run, {}},
    {"QtsOptionValueLooksLikeAnArgument", {QStringLiteral("-qwindowtitle"), QStringLiteral("Iroda")}, Request::Run, {}},
    {"AMistypedOption", {QStringLiteral("--template"), QStringLiteral("shared.dat")}, Request::UnknownOption, {},
     QStringLiteral("--template")},
    {"AnUnknownShortOption", {QStringLiteral("-x")}, Request::UnknownOption, {}, QStringLiteral("-x")},
    {"AnOptionOfQtMisspelt", {QStringLiteral("-platfrom"), QStringLiteral("offscreen")}, Request::UnknownOption, {},
     QStringLiteral("-platfrom")},
    {"AStrayFileName", {QStringLiteral("shared.dat")}, Request::UnexpectedArgument, {}, QStringLiteral("shared.dat")},
    {"AStrayArgumentAfterTheFile",
     {QStringLiteral("--templates"), QStringLiteral("/a.dat"), QStringLiteral("/b.dat")}, Request::UnexpectedArgument,
     QStringLiteral("/a.dat"), QStringLiteral("/b.dat")},
    {"ALoneDash", {QStringLiteral("-")}, Request::UnexpectedArgument, {}, QStringLiteral("-")},
    {"AnEmptyArgument", {QString()}, Request::UnexpectedArgument, {}, QString()},
    {"AMistakeWinsOverHelp", {QStringLiteral("--help"), QStringLiteral("--verison")}, Request::UnknownOption, {},
     QStringLiteral("--verison")},
    {"AMistakeWinsOverVersion", {QStringLiteral("extra"), QStringLiteral("--version")}, Request::UnexpectedArgument,
     {}, QStringLiteral("extra")},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, ::testing::ValuesIn(cases),
                         testsupport::CaseName());

TEST(CommandLineArguments, AreReadInTheLocalEncoding)
{
    const char* argv[] = {"brevaro", "--templates", "/tmp/\xc5\x91rlap.dat"};
    const QStringList expected{QStringLiteral("brevaro"), QStringLiteral("--templates"),
                               QStringLiteral("/tmp/őrlap.dat")};
    EXPECT_EQ(app::argumentsOf(3, argv), expected);
}

struct ImportCase {
    const char* name;
    QStringList arguments; // after the program's own name
    Request request;
    QString pdf = {};      // a relative one is expected made absolute against the current folder
    QString templateName = {};
};

class ImportCommandLine : public ::testing::TestWithParam<ImportCase> {};

// A template made of a PDF without a window: the PDF and the name go together, each with its value.
TEST_P(ImportCommandLine, ReadsThePdfAndTheName)
{
    const ImportCase& c = GetParam();
    const app::CommandLine line = app::readCommandLine(QStringList{QStringLiteral("brevaro")} + c.arguments);
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.importPdf, c.pdf.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(c.pdf)));
    EXPECT_EQ(line.templateName, c.templateName);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportCommandLine,
    ::testing::Values(
        ImportCase{"PdfAndName",
                   {QStringLiteral("--import-pdf"), QStringLiteral("űrlapok/kérelem.pdf"), QStringLiteral("--name"),
                    QStringLiteral("Kérelem 2024")},
                   Request::ImportPdf, QStringLiteral("űrlapok/kérelem.pdf"), QStringLiteral("Kérelem 2024")},
        ImportCase{"JoinedValuesWithTheTemplateFile",
                   {QStringLiteral("--name=Csekk"), QStringLiteral("--templates"), QStringLiteral("/a.dat"),
                    QStringLiteral("--import-pdf=/b/csekk.pdf")},
                   Request::ImportPdf, QStringLiteral("/b/csekk.pdf"), QStringLiteral("Csekk")},
        ImportCase{"ANameThatLooksLikeAnOption",
                   {QStringLiteral("--import-pdf"), QStringLiteral("/a.pdf"), QStringLiteral("--name"),
                    QStringLiteral("--help")},
                   Request::ImportPdf, QStringLiteral("/a.pdf"), QStringLiteral("--help")},
        ImportCase{"NoName", {QStringLiteral("--import-pdf"), QStringLiteral("/a.pdf")}, Request::ImportPdfIncomplete,
                   QStringLiteral("/a.pdf")},
        ImportCase{"NoPdf", {QStringLiteral("--name"), QStringLiteral("Csekk")}, Request::ImportPdfIncomplete, {},
                   QStringLiteral("Csekk")},
        ImportCase{"NothingAfterThePdfOption", {QStringLiteral("--name"), QStringLiteral("Csekk"), QStringLiteral("--import-pdf")},
                   Request::ImportPdfIncomplete, {}, QStringLiteral("Csekk")},
        ImportCase{"AnEmptyName", {QStringLiteral("--import-pdf"), QStringLiteral("/a.pdf"), QStringLiteral("--name=")},
                   Request::ImportPdfIncomplete, QStringLiteral("/a.pdf")},
        ImportCase{"HelpWinsOverTheImport",
                   {QStringLiteral("--import-pdf"), QStringLiteral("/a.pdf"), QStringLiteral("--name"), QStringLiteral("X"),
                    QStringLiteral("--help")},
                   Request::Help, QStringLiteral("/a.pdf"), QStringLiteral("X")}),
    testsupport::CaseName());

} // namespace
