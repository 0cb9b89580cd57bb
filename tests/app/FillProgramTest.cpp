// The program filling a template from the command line, as an office's other programs start it: no
// window and no display, the pages in one PDF file, bad input told on standard error with nothing written.
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/TemplateFile.h"
#include "tests/app/RunProgram.h"
#include "tests/printing/PdfReadback.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using apptest::Ended;

// Builds the member-fee template with three fields, all 40 mm from the left edge and 20 mm apart
// from 40 mm down: 40, 60 and 80 mm. The third field takes its text from a counter that starts at
// 1001. The tests expect each printed form to use the next number, so three forms leave 1004
// stored.
model::Form memberFee()
{
    model::Form form;
    form.name = QStringLiteral("Tagdíj");
    form.fieldCount = 3;
    form.field(0).name = QStringLiteral("Név:");
    form.field(1).name = QStringLiteral("Összeg:");
    form.field(2).name = QStringLiteral("Sorszám:");
    form.field(2).extras.source = model::Counter{1001, 1, 0};
    for (int slot = 0; slot < form.fieldCount; ++slot) {
        form.field(slot).left = model::Twips::fromScreen(static_cast<float>(40.0 * model::MmTwip));
        form.field(slot).top = model::Twips::fromScreen(static_cast<float>((40.0 + 20.0 * slot) * model::MmTwip));
    }
    return form;
}

class FillProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        const model::TemplateFile file(templates());
        // Order matters: the member fee template goes in first, so --list prints it before "Másik"
        // and storedNextNumber finds it as record 1. A default Form has an empty name, so it gets
        // "Másik" here.
        for (model::Form form : {memberFee(), model::Form{}}) {
            if (form.name.isEmpty())
                form.name = QStringLiteral("Másik");
            model::Nyomtatvany record = model::recordOf(form);
            // The extras, such as the counter, are kept beside the template file and written
            // through ExtrasFile, so a form's counter survives only if both are saved.
            file.appendNew(record, model::ExtrasFile(file).changeWith(form));
        }
    }

    QString templates() const { return folder_.filePath(QStringLiteral("Nyomtatvanyok.dat")); }
    QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    void writeData(const QByteArray& content) const
    {
        QFile file(path("tagok.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Each run starts with --templates, uses a Hungarian UTF-8 locale so messages can be matched
    // in Hungarian, and works in the temporary folder. Relative names like tagok.csv and ki.pdf
    // therefore resolve against that folder.
    Ended run(const QStringList& arguments) const
    {
        return apptest::runProgram(QStringList{QStringLiteral("--templates"), templates()} + arguments,
                                   QStringLiteral("hu_HU.UTF-8"), {}, {}, folder_.path());
    }

    // Reads the stored template back and merges its extras onto it, because the counter's next
    // value lives in the extras file and not in the record.
    std::int64_t storedNextNumber() const
    {
        const model::TemplateFile file(templates());
        model::Form stored = model::formOf(file.read(1));
        model::ExtrasFile(file).read().applyTo(stored, stored.name, stored.sorszam);
        return std::get<model::Counter>(stored.field(2).extras.source).next;
    }

    QTemporaryDir folder_;
};

TEST_F(FillProgram, ListsTheTemplateNames)
{
    const Ended listed = run({QStringLiteral("--list")});
    EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out, QStringLiteral("Tagdíj\nMásik\n"));
}

TEST_F(FillProgram, FillsEveryRowIntoOnePdfWithoutADisplay)
{
    // A semicolon-separated table with a header row and three data rows; each row becomes one form
    // on its own page.
    writeData("N\xc3\xa9v;\xc3\x96sszeg\nKiss \xc3\x96" "d\xc3\xb6n;1200\nNagy \xc3\x89va;3400\nT\xc3\xb3th;500\n");
    const Ended filled = run({QStringLiteral("--fill"), QStringLiteral("Tagdíj"), QStringLiteral("--data"),
                              QStringLiteral("tagok.csv"), QStringLiteral("--pdf"), QStringLiteral("ki.pdf")});
    ASSERT_EQ(filled.status, 0) << filled.err.toStdString();
    ASSERT_EQ(printingtest::pdfPageCount(path("ki.pdf")), 3);
    const char* names[] = {"Ödön", "Éva", "Tóth"};
    // Rows are numbered in table order from 1001, so page n holds the n-th name and number 1000 +
    // n.
    const char* numbers[] = {"1001", "1002", "1003"};
    for (int page = 1; page <= 3; ++page) {
        const printingtest::PdfTextPage text = printingtest::readPdfText(path("ki.pdf"), page);
        EXPECT_EQ(printingtest::wordsWithText(text, QString::fromUtf8(names[page - 1])).size(), 1U) << page;
        EXPECT_EQ(printingtest::wordsWithText(text, QString::fromUtf8(numbers[page - 1])).size(), 1U) << page;
    }
    EXPECT_TRUE(filled.out.contains(QStringLiteral("3 nyomtatvány, 3 lap"))) << filled.out.toStdString();

    // The log says where rows 2 to 4 went; the running number goes on after the last one printed.
    QFile log(path("tagok.csv.brevaro-naplo.csv"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header line plus one entry for this print. The entry's rows read 2-4 because the table's
    // header is row 1.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(";") + path("ki.pdf") + QStringLiteral(";2-4"))) << lines[1].toStdString();
    EXPECT_EQ(storedNextNumber(), 1004);
}

TEST_F(FillProgram, ABadRowIsNamedAndNothingIsWritten)
{
    // The second data row is row 3 of the file, counting the header, and its name is 70 characters
    // long, too long for the name field.
    writeData("N\xc3\xa9v;\xc3\x96sszeg\nKiss;1\n" + QByteArray(70, 'x') + ";2\n");
    // Hidden files are listed too, so any log or temporary file left by the failed run would make
    // the lists differ.
    const QStringList files = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
    const Ended filled = run({QStringLiteral("--fill"), QStringLiteral("Tagdíj"), QStringLiteral("--data"),
                              QStringLiteral("tagok.csv"), QStringLiteral("--pdf"), QStringLiteral("ki.pdf")});
    EXPECT_EQ(filled.status, 1);
    EXPECT_TRUE(filled.err.contains(QStringLiteral("- 3. sor, „Név” oszlop, 1. mező (Név): 70 karakter")))
        << filled.err.toStdString();
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), files); // no PDF, no log
    // Checking happens before anything is numbered, so a failed run takes no numbers from the
    // counter.
    EXPECT_EQ(storedNextNumber(), 1001);
}

TEST_F(FillProgram, AnUnknownTemplateOrTableIsNamed)
{
    // No --data is given, so the failure must come from the template name alone.
    const Ended noTemplate = run({QStringLiteral("--fill"), QStringLiteral("Nincs ilyen"), QStringLiteral("--pdf"),
                                  QStringLiteral("ki.pdf")});
    EXPECT_EQ(noTemplate.status, 1);
    EXPECT_TRUE(noTemplate.err.contains(QStringLiteral("A(z) „Nincs ilyen” nevű nyomtatvány nincs"))) << noTemplate.err.toStdString();

    const Ended noTable = run({QStringLiteral("--fill"), QStringLiteral("Tagdíj"), QStringLiteral("--data"),
                               QStringLiteral("hiányzik.csv"), QStringLiteral("--pdf"), QStringLiteral("ki.pdf")});
    EXPECT_EQ(noTable.status, 1);
    // The relative --data name is reported as its full path in the working folder.
    EXPECT_TRUE(noTable.err.contains(path("hiányzik.csv"))) << noTable.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("ki.pdf")));
}

TEST_F(FillProgram, WithoutATablePrintsTheSavedTextsOnce)
{
    const Ended filled = run({QStringLiteral("--fill"), QStringLiteral("Tagdíj"), QStringLiteral("--pdf"),
                              QStringLiteral("ki.pdf")});
    ASSERT_EQ(filled.status, 0) << filled.err.toStdString();
    EXPECT_EQ(printingtest::pdfPageCount(path("ki.pdf")), 1);
    // With no table the template prints once with its saved texts, and that one form uses number
    // 1001, leaving 1002.
    EXPECT_EQ(storedNextNumber(), 1002);
}

// A template whose saved texts are all empty prints what the table fills in.
TEST_F(FillProgram, ATemplateWithoutSavedTextsPrintsTheTablesTexts)
{
    model::Form form = memberFee();
    form.name = QStringLiteral("Üres");
    // Clearing the third field's extras removes its counter, so every text on the page comes from
    // the table.
    form.field(2).extras = {};
    const model::TemplateFile file(templates());
    model::Nyomtatvany record = model::recordOf(form);
    // Appended as a third record, after Tagdíj and Másik, and found by its name "Üres".
    file.appendNew(record, model::ExtrasFile(file).changeWith(form));
    writeData("N\xc3\xa9v;\xc3\x96sszeg\nKiss;1200\n");

    const Ended filled = run({QStringLiteral("--fill"), QStringLiteral("Üres"), QStringLiteral("--data"),
                              QStringLiteral("tagok.csv"), QStringLiteral("--pdf"), QStringLiteral("ki.pdf")});
    ASSERT_EQ(filled.status, 0) << filled.err.toStdString();
    const printingtest::PdfTextPage text = printingtest::readPdfText(path("ki.pdf"));
    EXPECT_EQ(printingtest::wordsWithText(text, QStringLiteral("Kiss")).size(), 1U);
    EXPECT_EQ(printingtest::wordsWithText(text, QStringLiteral("1200")).size(), 1U);
}

} // namespace
