// The program itself, started as a user starts it: a mistake on the command line is told with the usage
// on standard error and status 2, and no window opens; without a display the window mode says so in one
// line and ends with status 1 instead of aborting; a template made of a fillable PDF needs no window and
// ends with status 0, or 1 when it is refused.
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/TemplateFile.h"
#include "tests/app/RunProgram.h"
#include "tests/pdf/PdfFixtures.h"
#include "tests/support/CaseName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using apptest::Ended;
using apptest::runProgram;

// One row of the mistake table: the arguments given, the LANG value the program runs under, and
// the exact first two lines expected on standard error.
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
    // Standard error is attached to the status check, so a failure shows what the program printed.
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    // ASSERT rather than EXPECT, because lines[1] below needs at least two lines to exist.
    ASSERT_GE(lines.size(), 2) << run.err.toStdString();
    // The expected texts are UTF-8 literals, so fromUtf8 is needed for the accented letters and
    // the „ ” quotes in the Hungarian rows.
    EXPECT_EQ(lines[0], QString::fromUtf8(c.firstLine));
    EXPECT_EQ(lines[1], QString::fromUtf8(c.usage));
}

// The rows cover an unknown option, a stray file name (also beside --help), --fill without an
// output or without a value, a bad --start-slot value, and --import-pdf without --name; the
// Hungarian rows show that the language follows LANG.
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
                    "Usage: brevaro [--templates FILE]"},
        MistakeCase{"ImportWithoutName", {QStringLiteral("--import-pdf"), QStringLiteral("kérelem.pdf")}, "C.UTF-8",
                    "brevaro: --import-pdf needs a PDF after it, --name the template's name, and the two go together.",
                    "Usage: brevaro [--templates FILE]"}),
    testsupport::CaseName());

// Qt's own options are still Qt's: they pass, and the program answers what it is asked.
TEST(ProgramOptions, QtsOwnOptionsPass)
{
    // -platform is one of Qt's options. If the program's own parsing rejected it as unknown, the
    // run would end with status 2 instead of answering --version.
    const Ended run = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
                               QStringLiteral("C.UTF-8"), {}, {});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Only the prefix is checked, so the test holds whatever version number follows it.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Brevaro, version "))) << run.out.toStdString();
}

// One row: the DISPLAY value ("" leaves it unset), the LANG value, and the single line expected on
// standard error.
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
    // No platform is given, so runProgram leaves QT_QPA_PLATFORM out and Qt makes its own choice.
    // With DISPLAY unset or not answering, the window mode cannot start.
    const Ended run = runProgram({}, QString::fromLatin1(c.language), {}, QString::fromLatin1(c.display));
    EXPECT_EQ(run.status, 1) << "status " << run.status << ": " << run.err.toStdString();
    // The whole of standard error is compared, trailing newline included, so it must be exactly
    // that one line and nothing more.
    EXPECT_EQ(run.err, QString::fromUtf8(c.line) + QLatin1Char('\n'));
    EXPECT_EQ(run.out, QString());
}

// In the NoneAnswers row the program quotes the DISPLAY value back inside the message, and the
// check expects it verbatim.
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

// Which PDF the test writes before importing: the fixture's fillable sample, a fillable PDF with
// one 210 × 297 page and no fields, a damaged file, or nothing at all.
enum class ImportPdf { Sample, WithoutFields, Damaged, Missing };

struct ImportCase {
    const char* name;
    ImportPdf pdf;
    QString templateName;
    bool importedBefore; // a template of the same name already in the file
    // status is the expected exit code; says is a fragment that standard error must contain.
    int status;
    const char* language;
    const char* says;
};

class ImportWithoutWindow : public ::testing::TestWithParam<ImportCase> {
protected:
    // The template file lives in the fixture's own temporary folder, so each case starts without
    // one.
    QString templates() const { return folder_.filePath(QStringLiteral("Nyomtatvanyok.dat")); }

    // Every import names the file through --templates, so the program never reaches the file it
    // would otherwise choose.
    Ended import(const QString& pdf, const QString& name, const char* language) const
    {
        // No display and no platform asked for: the import needs neither.
        return runProgram({QStringLiteral("--templates"), templates(), QStringLiteral("--import-pdf"), pdf,
                           QStringLiteral("--name"), name},
                          QString::fromLatin1(language), {}, {});
    }

    // Returns the raw bytes, or an empty array when the file does not exist yet. The test uses
    // this to prove that a refused import left the file byte for byte as it was.
    QByteArray templateBytes() const
    {
        QFile file(templates());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

// Done: status 0 and the template in the file. Refused: status 1, the reason told, the file as it was.
TEST_P(ImportWithoutWindow, EndsWithItsStatusAndMessage)
{
    const ImportCase& c = GetParam();
    // The PDF's name holds a non-ASCII letter, so every import is also run on such a path.
    const QString pdf = folder_.filePath(QStringLiteral("kérelem.pdf"));
    switch (c.pdf) {
    case ImportPdf::Sample: pdftest::writeFile(pdf, pdftest::fillablePdf(pdftest::sampleForm())); break;
    case ImportPdf::WithoutFields:
        pdftest::writeFile(pdf, pdftest::fillablePdf({pdftest::FixturePage{QSizeF(210.0, 297.0), {}}}));
        break;
    case ImportPdf::Damaged: pdftest::writeFile(pdf, pdftest::damagedPdf()); break;
    // Nothing is written here, so the program is handed a path that does not exist.
    case ImportPdf::Missing: break;
    }
    // For NameTaken, a first import under the same name must succeed, so the second meets a name
    // already in the file. ASSERT stops the case if this setup fails.
    if (c.importedBefore) {
        ASSERT_EQ(import(pdf, c.templateName, c.language).status, 0);
    }
    // The snapshot is taken after the setup import, so for NameTaken "as it was" already includes
    // the first template.
    const QByteArray before = templateBytes();

    const Ended run = import(pdf, c.templateName, c.language);

    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    // contains rather than equality: only the part of the message that tells the outcome is fixed.
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    // A refused case ends here. The checks below apply only to a made template.
    if (c.status != 0) {
        EXPECT_EQ(templateBytes(), before);
        return;
    }
    const model::TemplateFile file(templates());
    // The file held nothing before, so the import is its only record, read as number 1.
    ASSERT_EQ(file.recordCount(), 1);
    const model::Form made = model::formOf(file.read(1));
    EXPECT_EQ(made.name, c.templateName);
    // Four fields, matching the "(4 fields)" in the made rows' message. The picture path must
    // equal the path that was given.
    EXPECT_EQ(made.fieldCount, 4);
    EXPECT_EQ(made.picturePath, pdf);
    // The comb's boxes and the right alignment went to the extras file.
    const QByteArray extras = [&] {
        QFile json(model::extrasPathOf(templates()));
        return json.open(QIODevice::ReadOnly) ? json.readAll() : QByteArray();
    }();
    // Finding the quoted key in the raw JSON text is enough to show that the boxes were written.
    EXPECT_TRUE(extras.contains("\"boxes\"")) << extras.toStdString();
}

// NameTooLong uses 49 'N' letters and expects that length to be told back. NameNotStorable adds a
// check mark, and the message quotes that character.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportWithoutWindow,
    ::testing::Values(
        ImportCase{"Made", ImportPdf::Sample, QStringLiteral("Kérelem"), false, 0, "hu_HU.UTF-8",
                   "brevaro: a(z) „Kérelem” nyomtatvány elkészült (4 mező)"},
        ImportCase{"MadeInEnglish", ImportPdf::Sample, QStringLiteral("Kérelem"), false, 0, "C.UTF-8",
                   "brevaro: template \"Kérelem\" made (4 fields)"},
        ImportCase{"WithoutFields", ImportPdf::WithoutFields, QStringLiteral("Kérelem"), false, 1, "hu_HU.UTF-8",
                   "nincs kitölthető szövegmező"},
        ImportCase{"Damaged", ImportPdf::Damaged, QStringLiteral("Kérelem"), false, 1, "C.UTF-8", "sérült"},
        ImportCase{"Missing", ImportPdf::Missing, QStringLiteral("Kérelem"), false, 1, "hu_HU.UTF-8", "nem található"},
        ImportCase{"NameTaken", ImportPdf::Sample, QStringLiteral("Kérelem"), true, 1, "hu_HU.UTF-8",
                   "már van „Kérelem” nevű nyomtatvány"},
        ImportCase{"NameTooLong", ImportPdf::Sample, QString(49, QLatin1Char('N')), false, 1, "hu_HU.UTF-8",
                   "49 karakter hosszú"},
        ImportCase{"NameNotStorable", ImportPdf::Sample, QStringLiteral("Kérelem ✓"), false, 1, "hu_HU.UTF-8",
                   "nem tud tárolni: „✓”"}),
    testsupport::CaseName());

} // namespace
