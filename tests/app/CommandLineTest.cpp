// The command line: what is asked for, and the template file named by --templates.
#include "app/CommandLine.h"

#include "tests/support/CaseName.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using Request = app::CommandLine::Request;

// The name becomes the test's name through CaseName.
struct Case {
    const char* name;
    QStringList arguments; // after the program's own name
    Request request;
    QString templatesFile; // relative ones are expected made absolute against the current folder
    // The argument reported as wrong; empty when there is none.
    QString offending = {};
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

// readCommandLine takes the full argument list, so the program's own name is put in front first,
// as main would pass it.
TEST_P(CommandLineTest, ReadsTheRequestAndTheTemplateFile)
{
    const Case& c = GetParam();
    const app::CommandLine line = app::readCommandLine(QStringList{QStringLiteral("brevaro")} + c.arguments);
    // The request is compared first; the template file and the offending argument follow.
    EXPECT_EQ(line.request, c.request);
    // An empty expectation stays empty; otherwise it is resolved against the current folder and
    // cleaned, e.g. "közös/../közös.dat" becomes the current folder's "közös.dat".
    const QString expected =
        c.templatesFile.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(c.templatesFile));
    EXPECT_EQ(line.templatesFile, expected);
    EXPECT_EQ(line.offending, c.offending);
}

// The rows show the precedence: a missing template file beats help, an unknown option or a stray
// argument beats both help and version, and help beats version; a template file read before the
// winning request is still kept. Qt's own options pass through with one dash or two, with their
// values, while a misspelt one is an unknown option.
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

// One test per row, named from its first field.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, ::testing::ValuesIn(cases),
                         testsupport::CaseName());

TEST(CommandLineJobs, FillTakesEveryOptionWithItsValue)
{
    // Every fill option at once, mixing a value joined by "=" with values given as the next
    // argument.
    const app::CommandLine line = app::readCommandLine(
        {QStringLiteral("brevaro"), QStringLiteral("--fill"), QStringLiteral("Postai csekk"), QStringLiteral("--data=tagok.csv"),
         QStringLiteral("--sheet"), QStringLiteral("Díjak"), QStringLiteral("--rows"), QStringLiteral("2-40,45"),
         QStringLiteral("--encoding"), QStringLiteral("Windows-1250"), QStringLiteral("--start-slot"), QStringLiteral("2"),
         QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("Iroda"), QStringLiteral("--source"),
         QStringLiteral("tray-2"), QStringLiteral("--with-picture")});
    EXPECT_EQ(line.request, Request::Fill);
    const app::FillRequest& fill = line.fill;
    EXPECT_EQ(fill.templateName, QStringLiteral("Postai csekk"));
    // A relative data file is made absolute against the current folder.
    EXPECT_EQ(fill.data, QDir::current().absoluteFilePath(QStringLiteral("tagok.csv")));
    EXPECT_EQ(fill.sheet, QStringLiteral("Díjak"));
    // The rows text is kept as written.
    EXPECT_EQ(fill.rows, QStringLiteral("2-40,45"));
    EXPECT_EQ(fill.encoding, QStringLiteral("Windows-1250"));
    // "2" is read as the number 2.
    EXPECT_EQ(fill.startSlot, 2);
    EXPECT_TRUE(fill.print);
    EXPECT_EQ(fill.printer, QStringLiteral("Iroda"));
    EXPECT_EQ(fill.source, QStringLiteral("tray-2"));
    // --with-picture is a switch and takes no value.
    EXPECT_TRUE(fill.withPicture);
    // No --pdf was given, so the PDF output stays empty while --print is on.
    EXPECT_TRUE(fill.pdf.isEmpty());

    const app::CommandLine pdf =
        app::readCommandLine({QStringLiteral("brevaro"), QStringLiteral("--fill"), QStringLiteral("A"), QStringLiteral("--pdf"),
                              QStringLiteral("ki/a.pdf")});
    EXPECT_EQ(pdf.request, Request::Fill);
    // The PDF path, like the data file, is made absolute against the current folder.
    EXPECT_EQ(pdf.fill.pdf, QDir::current().absoluteFilePath(QStringLiteral("ki/a.pdf")));
    // Without --start-slot the slot is 1; without --with-picture and --profile those stay off and
    // empty.
    EXPECT_EQ(pdf.fill.startSlot, 1);
    EXPECT_FALSE(pdf.fill.withPicture);
    EXPECT_TRUE(pdf.fill.profile.isEmpty());

    const app::CommandLine profiled =
        app::readCommandLine({QStringLiteral("brevaro"), QStringLiteral("--fill"), QStringLiteral("A"), QStringLiteral("--pdf"),
                              QStringLiteral("a.pdf"), QStringLiteral("--profile=Irodai_HP")});
    EXPECT_EQ(profiled.request, Request::Fill);
    // --profile takes its value after "=".
    EXPECT_EQ(profiled.fill.profile, QStringLiteral("Irodai_HP"));

    // --list alone is a request of its own.
    EXPECT_EQ(app::readCommandLine({QStringLiteral("brevaro"), QStringLiteral("--list")}).request, Request::List);
}

struct MisuseCase {
    const char* name;
    QStringList arguments;
    Request request;
    // Which rule the arguments break; None when the request is not Misused.
    app::CommandLine::Misuse misuse;
    // The argument named in the message; empty for misuses that name none.
    QString offending = {};
};

class CommandLineMisuse : public ::testing::TestWithParam<MisuseCase> {};

TEST_P(CommandLineMisuse, IsAMistakeOfItsOwn)
{
    const MisuseCase& c = GetParam();
    const app::CommandLine line = app::readCommandLine(QStringList{QStringLiteral("brevaro")} + c.arguments);
    EXPECT_EQ(line.request, c.request);
    // The misuse itself must be told apart, not only the request.
    EXPECT_EQ(line.misuse, c.misuse);
    EXPECT_EQ(line.offending, c.offending);
}

using Misuse = app::CommandLine::Misuse;
// Short names for the arguments most rows share, to keep the table readable.
const QString Fill = QStringLiteral("--fill");
const QString Name = QStringLiteral("A");
const QString Pdf = QStringLiteral("--pdf");
const QString Out = QStringLiteral("a.pdf");
const QString Data = QStringLiteral("--data");
const QString Csv = QStringLiteral("t.csv");

// Some misuses are reported under another's name: --data and --profile without --fill report
// OutputWithoutFill, --source without --fill reports SourceWithoutPrint. A bad start slot names
// the value itself, and zero is refused as well as words, so slots count from 1. A value left out
// at the end, or empty after "=", is ValueMissing naming its option, and help still wins over any
// misuse.
const MisuseCase misuses[] = {
    {"NoOutput", {Fill, Name}, Request::Misused, Misuse::NoOutput},
    {"TwoOutputs", {Fill, Name, Pdf, Out, QStringLiteral("--print")}, Request::Misused, Misuse::TwoOutputs},
    {"OutputWithoutFill", {Pdf, Out}, Request::Misused, Misuse::OutputWithoutFill},
    {"DataWithoutFill", {Data, Csv}, Request::Misused, Misuse::OutputWithoutFill},
    {"RowsWithoutData", {Fill, Name, Pdf, Out, QStringLiteral("--rows"), QStringLiteral("2")}, Request::Misused,
     Misuse::DataOptionWithoutData, QStringLiteral("--rows")},
    {"StartSlotWithoutData", {Fill, Name, Pdf, Out, QStringLiteral("--start-slot"), QStringLiteral("2")}, Request::Misused,
     Misuse::DataOptionWithoutData, QStringLiteral("--start-slot")},
    {"PrinterWithoutPrint", {Fill, Name, Pdf, Out, QStringLiteral("--printer"), QStringLiteral("P")}, Request::Misused,
     Misuse::PrinterWithoutPrint},
    {"SourceWithoutPrint", {Fill, Name, Pdf, Out, QStringLiteral("--source"), QStringLiteral("tray-1")},
     Request::Misused, Misuse::SourceWithoutPrint},
    {"SourceWithoutFill", {QStringLiteral("--source"), QStringLiteral("tray-1")}, Request::Misused,
     Misuse::SourceWithoutPrint},
    {"ProfileWithoutPdf", {Fill, Name, QStringLiteral("--print"), QStringLiteral("--profile"), QStringLiteral("P")},
     Request::Misused, Misuse::ProfileWithoutPdf},
    {"ProfileWithoutFill", {QStringLiteral("--profile"), QStringLiteral("P")}, Request::Misused, Misuse::OutputWithoutFill},
    {"ListWithFill", {QStringLiteral("--list"), Fill, Name, Pdf, Out}, Request::Misused, Misuse::ListWithFill},
    {"StartSlotNotANumber", {Fill, Name, Pdf, Out, Data, Csv, QStringLiteral("--start-slot"), QStringLiteral("második")},
     Request::Misused, Misuse::BadStartSlot, QStringLiteral("második")},
    {"StartSlotZero", {Fill, Name, Pdf, Out, Data, Csv, QStringLiteral("--start-slot=0")}, Request::Misused,
     Misuse::BadStartSlot, QStringLiteral("0")},
    {"UnknownEncoding", {Fill, Name, Pdf, Out, Data, Csv, QStringLiteral("--encoding"), QStringLiteral("ebcdic")},
     Request::Misused, Misuse::UnknownEncoding, QStringLiteral("ebcdic")},
    {"ValueMissingAtTheEnd", {Fill, Name, Pdf}, Request::ValueMissing, Misuse::None, QStringLiteral("--pdf")},
    {"EmptyValue", {QStringLiteral("--fill="), Pdf, Out}, Request::ValueMissing, Misuse::None, QStringLiteral("--fill")},
    {"HelpWinsOverMisuse", {Fill, Name, QStringLiteral("--help")}, Request::Help, Misuse::None},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineMisuse, ::testing::ValuesIn(misuses), testsupport::CaseName());

TEST(CommandLineArguments, AreReadInTheLocalEncoding)
{
    // argv holds raw bytes, as main receives them, with a non-ASCII letter in the file name.
    const char* argv[] = {"brevaro", "--templates", "/tmp/\xc5\x91rlap.dat"};
    const QStringList expected{QStringLiteral("brevaro"), QStringLiteral("--templates"),
                               QStringLiteral("/tmp/őrlap.dat")};
    // 3 is the count of argv's entries; the bytes must come back decoded to the expected text.
    EXPECT_EQ(app::argumentsOf(3, argv), expected);
}

struct ImportCase {
    const char* name;
    QStringList arguments; // after the program's own name
    Request request;
    QString pdf = {};      // a relative one is expected made absolute against the current folder
    // The name given with --name, kept as written.
    QString templateName = {};
};

class ImportCommandLine : public ::testing::TestWithParam<ImportCase> {};

// A template made of a PDF without a window: the PDF and the name go together, each with its value.
TEST_P(ImportCommandLine, ReadsThePdfAndTheName)
{
    const ImportCase& c = GetParam();
    // The program's own name goes in front, as main would pass it.
    const app::CommandLine line = app::readCommandLine(QStringList{QStringLiteral("brevaro")} + c.arguments);
    EXPECT_EQ(line.request, c.request);
    // The expected PDF path is made absolute and cleaned; an empty one stays empty.
    EXPECT_EQ(line.importPdf, c.pdf.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(c.pdf)));
    EXPECT_EQ(line.templateName, c.templateName);
}

// A value after --name is taken whole even when it looks like an option, so "--help" there is a
// name, not a request for help. Either half alone, or an empty name, is ImportPdfIncomplete but
// keeps the half given; help beats the import yet keeps both values.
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
