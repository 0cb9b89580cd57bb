// Text tables: every separator, line end and encoding gives the same rows; the reading rules one by one.
#include "TableFiles.h"

#include "model/Windows1250.h"
#include "table/CsvReader.h"
#include "table/Table.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>

namespace {

using table::Encoding;
using table::ReadOptions;
using table::Table;
using table::readTable;
using tabletest::csvOf;
using tabletest::sampleTable;
using tabletest::writeFile;

// QStringEncoder writes no byte order mark with its default flags, so the cases below prepend one
// by hand where they want it, and Utf16ToldWithoutBom depends on none being written.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding);
    return QByteArray(encoder(text));
}

// The codec is looked up by name and may be absent from the Qt build; the check turns that into a
// test failure instead of leaving only mismatched rows.
QByteArray iso8859_2(const QString& text)
{
    QStringEncoder encoder("ISO-8859-2");
    EXPECT_TRUE(encoder.isValid());
    return QByteArray(encoder(text));
}

// fileName varies the extension (.csv, .tsv, .txt, upper case); encode turns the CSV text into the
// file's bytes; encoding is what the reader is told, Detect leaving it to find the encoding
// itself.
struct VariantCase {
    const char* name;
    const char* fileName;
    QChar separator;
    const char* lineEnd;
    std::function<QByteArray(const QString&)> encode;
    Encoding encoding;
};

// Detect cases require the reader to recognise the BOM or fall back on its own; Utf8Told keeps a
// BOM while told UTF-8, so the expected header shows the BOM must still be dropped.
const VariantCase kVariants[] = {
    {"SemicolonUtf8", "adatok.csv", u';', "\n", [](const QString& t) { return t.toUtf8(); }, Encoding::Detect},
    {"CommaCrLf", "adatok.csv", u',', "\r\n", [](const QString& t) { return t.toUtf8(); }, Encoding::Detect},
    {"TabTsv", "adatok.tsv", u'\t', "\n", [](const QString& t) { return t.toUtf8(); }, Encoding::Detect},
    {"LoneCr", "adatok.txt", u';', "\r", [](const QString& t) { return t.toUtf8(); }, Encoding::Detect},
    {"UpperCaseExtension", "ADATOK.CSV", u';', "\n", [](const QString& t) { return t.toUtf8(); }, Encoding::Detect},
    {"Utf8Bom", "adatok.csv", u';', "\r\n", [](const QString& t) { return "\xEF\xBB\xBF" + t.toUtf8(); },
     Encoding::Detect},
    {"Utf8Told", "adatok.csv", u';', "\n", [](const QString& t) { return "\xEF\xBB\xBF" + t.toUtf8(); },
     Encoding::Utf8},
    {"Utf16LeBom", "adatok.csv", u';', "\r\n",
     [](const QString& t) { return "\xFF\xFE" + utf16(t, QStringConverter::Utf16LE); }, Encoding::Detect},
    {"Utf16BeBom", "adatok.csv", u'\t', "\n",
     [](const QString& t) { return "\xFE\xFF" + utf16(t, QStringConverter::Utf16BE); }, Encoding::Detect},
    {"Utf16ToldWithoutBom", "adatok.csv", u';', "\n",
     [](const QString& t) { return utf16(t, QStringConverter::Utf16LE); }, Encoding::Utf16},
    {"Windows1250Detected", "adatok.csv", u';', "\r\n", [](const QString& t) { return model::toWindows1250(t); },
     Encoding::Detect},
    {"Windows1250Told", "adatok.csv", u',', "\n", [](const QString& t) { return model::toWindows1250(t); },
     Encoding::Windows1250},
    {"Iso8859_2Told", "adatok.csv", u';', "\n", iso8859_2, Encoding::Iso8859_2},
};

class CsvVariants : public ::testing::TestWithParam<VariantCase> {};

// lineOfRow is compared too, so "\r", "\r\n" and "\n" must all count lines alike.
TEST_P(CsvVariants, GiveTheSampleRows)
{
    const VariantCase& c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(c.fileName));
    writeFile(path, c.encode(csvOf(sampleTable(), c.separator, QString::fromLatin1(c.lineEnd))));
    const Table expected = sampleTable();
    // The second ReadOptions field is left empty.
    const Table read = readTable(path, ReadOptions{c.encoding, {}});
    EXPECT_EQ(read.header, expected.header);
    EXPECT_EQ(read.rows, expected.rows);
    EXPECT_EQ(read.lineOfRow, expected.lineOfRow);
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvVariants, ::testing::ValuesIn(kVariants), testsupport::CaseName{});

// Rules shown on small tables written as UTF-8 with ';' unless the case says otherwise.
struct RuleCase {
    const char* name;
    const char* text;
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<int> lines;
};

const RuleCase kRules[] = {
    {"EmptyLinesAtTheEndAreIgnored", "a;b\n1;2\n\n\r\n\n", {"a", "b"}, {{"1", "2"}}, {2}},
    {"BlankLinesBetweenRowsAreSkipped", "a;b\n\n1;2\n;\n3;4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, {3, 5}},
    {"BlankLinesBeforeTheHeaderAreSkipped", "\n\na;b\n1;2\n", {"a", "b"}, {{"1", "2"}}, {4}},
    {"HeaderNamesAreTrimmedValuesKept", " a ;\tb\n 1 ;2 \n", {"a", "b"}, {{" 1 ", "2 "}}, {2}},
    {"EmptyExtraFieldsAreDropped", "a;b\n1;2;;\n", {"a", "b"}, {{"1", "2"}}, {2}},
    {"TrailingSeparatorOnTheHeader", "a;b;\n1;2\n", {"a", "b"}, {{"1", "2"}}, {2}},
    {"UnnamedColumnWithoutDataIsDropped", "a;;b\n1;;2\n3; ;4\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, {2, 3}},
    {"EmptyQuotedValue", "a;b\n\"\";2\n", {"a", "b"}, {{"", "2"}}, {2}},
    {"QuoteInsideAnUnquotedValueIsKept", "a;b\nx\"y;2\n", {"a", "b"}, {{"x\"y", "2"}}, {2}},
    {"TextAfterTheClosingQuoteBelongsToTheValue", "a;b\n\"x;\"y;2\n", {"a", "b"}, {{"x;y", "2"}}, {2}},
    {"QuotedLineBreaksCountAsLines", "a;b\n\"1\r\n2\r\n3\";x\ny;z\n", {"a", "b"}, {{"1\n2\n3", "x"}, {"y", "z"}},
     {2, 5}},
    {"QuotedSeparatorsDoNotDecideTheSeparator", "\"a,b,c\";d\n1;2\n", {"a,b,c", "d"}, {{"1", "2"}}, {2}},
    {"SingleColumnWithCommasInLaterLines", "név\nKiss, Anna\n", {"név"}, {{"Kiss, Anna"}}, {2}},
    {"WindowsNotUtf8UpperCaseAccents", "N\xC9V\n\xD5R\xDB\n", {"NÉV"}, {{"ŐRŰ"}}, {2}},
};

class CsvRules : public ::testing::TestWithParam<RuleCase> {};

// Every file is adatok.csv read with default options, so the separator is detected: in
// SingleColumnWithCommasInLaterLines the first line "név" has none, which falls back to ';', and
// "Kiss, Anna" stays one value.
TEST_P(CsvRules, ReadAsDescribed)
{
    const RuleCase& c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath("adatok.csv");
    writeFile(path, QByteArray(c.text));
    const Table read = readTable(path);
    EXPECT_EQ(read.header, c.header);
    EXPECT_EQ(read.rows, c.rows);
    EXPECT_EQ(read.lineOfRow, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvRules, ::testing::ValuesIn(kRules), testsupport::CaseName{});

struct SeparatorCase {
    const char* firstLine;
    char16_t separator;
};

// "a;b,c;d" has two ';' against one ','. Ties: "a;b,c" gives ';', "a\tb,c" gives tab, "a;b\tc"
// gives ';'. Quoted separators do not count, so "\"x;y;z\",b,c" gives ','. Leading blank lines are
// skipped, so only "a,b" is counted. In the last case the quoted line break does not end the first
// record: after the quote come one ';' and two tabs, so tab wins.
TEST(CsvSeparator, MostFrequentOutsideQuotesWinsTiesGoToSemicolonThenTab)
{
    const SeparatorCase cases[] = {
        {"a;b;c", u';'},         {"a,b,c", u','},         {"a\tb\tc", u'\t'},    {"a;b,c;d", u';'},
        {"a,b;c,d", u','},       {"a;b,c", u';'},         {"a\tb,c", u'\t'},     {"a;b\tc", u';'},
        {"\"x;y;z\",b,c", u','}, {"single", u';'},        {"\n\na,b\n1;2;3", u','},
        {"\"x\ny;z\";b\tc\td", u'\t'},
    };
    for (const SeparatorCase& c : cases)
        EXPECT_EQ(table::detectSeparator(QString::fromUtf8(c.firstLine)), QChar(c.separator)) << c.firstLine;
}

// Exactly kMaxColumns columns, one header line and one data line, so the limit itself must be
// accepted.
TEST(CsvColumns, AsManyAsAFormHasFields)
{
    QStringList names;
    QStringList values;
    for (int k = 1; k <= table::kMaxColumns; ++k) {
        names.append(QStringLiteral("mező%1").arg(k));
        values.append(QString::number(k));
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("adatok.csv");
    writeFile(path, (names.join(u';') + u'\n' + values.join(u';') + u'\n').toUtf8());
    const Table read = readTable(path);
    EXPECT_EQ(read.header, names);
    EXPECT_EQ(read.rows, std::vector<QStringList>{values});
}

TEST(CsvEncoding, ToldIsoOverridesDetection)
{
    // 0xA9 is Š in ISO-8859-2 and © in Windows-1250; 0xB9 is š and ą.
    QTemporaryDir folder;
    const QString path = folder.filePath("adatok.csv");
    writeFile(path, QByteArray("N\xE9v\n\xA9\xE1rka \xB9\n"));
    // The told encoding wins even though detection alone picks Windows-1250, as the next check
    // shows.
    EXPECT_EQ(readTable(path, {Encoding::Iso8859_2, {}}).rows, (std::vector<QStringList>{{"Šárka š"}}));
    EXPECT_EQ(readTable(path).rows, (std::vector<QStringList>{{"©árka ą"}}));
}

TEST(CsvEncoding, ValidUtf8IsNotReadAsWindows1250)
{
    // "ő" in UTF-8 is C5 91, which Windows-1250 would read as "Ĺ‘".
    QTemporaryDir folder;
    const QString path = folder.filePath("adatok.csv");
    writeFile(path, QStringLiteral("név\nő\n").toUtf8());
    EXPECT_EQ(readTable(path).rows, (std::vector<QStringList>{{"ő"}}));
    // Being told Windows-1250 reads even valid UTF-8 as single bytes, so a told encoding overrides
    // detection in this direction as well.
    EXPECT_EQ(readTable(path, {Encoding::Windows1250, {}}).rows, (std::vector<QStringList>{{"Ĺ‘"}}));
}

} // namespace
