// Every kind of bad input is refused with a Hungarian message naming the file and what is wrong, and
// nothing crashes or takes unbounded memory.
#include "RealFileSystem.h"
#include "TableFiles.h"

#include "model/Error.h"
#include "table/Table.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using table::Encoding;
using table::ReadOptions;
using table::readTable;
using tabletest::inlineCell;
using tabletest::odsParts;
using tabletest::Part;
using tabletest::withToldSize;
using tabletest::writeFile;
using tabletest::xlsxParts;
using tabletest::zipOf;

// A one-sheet XLSX file named "Munka1" whose sheet holds `sheetXml`.
QByteArray xlsxWith(const QString& sheetXml, const QStringList& sharedStrings = {})
{
    return zipOf(xlsxParts({{"Munka1", sheetXml}}, sharedStrings));
}

// A valid sheet, header Név in A1 and one data row Kiss in A2, so that a case breaking another
// part has only that part wrong.
const QString kGoodSheet = QStringLiteral("<sheetData><row r=\"1\">") + inlineCell("A1", "Név") +
                           QStringLiteral("</row><row r=\"2\">") + inlineCell("A2", "Kiss") +
                           QStringLiteral("</row></sheetData>");

// Drops every part with that name, so a case can build a file with one part missing; the list is
// taken by value and returned changed.
std::vector<Part> withoutPart(std::vector<Part> parts, const QString& name)
{
    std::erase_if(parts, [&](const Part& part) { return part.name == name; });
    return parts;
}

// Replaces the content of every part with that name and leaves the rest alone; a name not present
// changes nothing.
std::vector<Part> withPart(std::vector<Part> parts, const QString& name, const QByteArray& content)
{
    for (Part& part : parts) {
        if (part.name == name)
            part.content = content;
    }
    return parts;
}

// One ODS sheet element named `name` holding the given row XML as it stands.
QString odsTable(const QString& name, const QString& rows)
{
    return QStringLiteral(R"(<table:table table:name="%1">%2</table:table>)").arg(name, rows);
}

// One ODS row: an empty text becomes an empty cell, any other a cell with one paragraph. The text
// goes in as XML, which lets a case put <text:s> elements into a cell; `rowAttributes` lands in
// the row's start tag, e.g. a repeat count.
QString odsRow(const QStringList& texts, const QString& rowAttributes = {})
{
    QString cells;
    for (const QString& text : texts)
        cells += text.isEmpty() ? QStringLiteral("<table:table-cell/>")
                                : QStringLiteral("<table:table-cell><text:p>%1</text:p></table:table-cell>").arg(text);
    return QStringLiteral("<table:table-row %1>%2</table:table-row>").arg(rowAttributes, cells);
}

// A CSV with `count` columns mező1…mező<count> and one data row 1…count; e.g. 48 gives one column
// more than the 47 the message names.
QByteArray manyColumns(int count)
{
    QStringList names;
    QStringList values;
    for (int k = 1; k <= count; ++k) {
        names.append(QStringLiteral("mező%1").arg(k));
        values.append(QString::number(k));
    }
    // Both lines end in a newline and use ';' between fields, as the other CSV cases do.
    return (names.join(u';') + u'\n' + values.join(u';') + u'\n').toUtf8();
}

// One row of the table of bad files; its name also names the test case through CaseName.
struct BadCase {
    const char* name;
    // Its extension picks the format the reader tries, e.g. .xls is refused before any content is
    // looked at.
    const char* fileName;
    // The file's bytes; null when the case makes no file.
    std::function<QByteArray()> bytes;
    // Left default in most cases; some set the encoding, others the sheet to read, e.g.
    // "Nyomtatás".
    ReadOptions options;
    // Each must be in the message; the file's path always is.
    QStringList expected;
};

// Each case's bytes are made only when its test runs, so even large inputs such as
// MoreRowsThanAllowed cost memory in that test alone. Each expected text is a Hungarian fragment
// that must appear somewhere in the message.
const BadCase kBadCases[] = {
    {"UnknownExtension", "adatok.xls", [] { return QByteArray("a;b\n1;2\n"); }, {}, {"csak .csv, .tsv, .txt"}},
    {"Missing", "adatok.csv", nullptr, {}, {"nem található"}},
    {"EmptyFile", "adatok.csv", [] { return QByteArray(); }, {}, {"táblázat üres"}},
    {"OnlyBlankLines", "adatok.csv", [] { return QByteArray("\r\n ; \n\n"); }, {}, {"táblázat üres"}},
    {"HeaderOnly", "adatok.csv", [] { return QByteArray("Név;Cím\n\n"); }, {}, {"nincs benne adatsor"}},
    {"RepeatedHeaderName", "adatok.csv", [] { return QByteArray("Név;Cím; NÉV \n1;2;3\n"); }, {},
     {"kétszer szerepel", "„NÉV”", "1. és a(z) 3. oszlopban"}},
    {"ValueUnderEmptyHeader", "adatok.csv", [] { return QByteArray("Név;;Cím\n1;;3\n4;5;6\n"); }, {},
     {"2. oszlopnak nincs neve", "3. sorban"}},
    {"TooManyColumns", "adatok.csv", [] { return manyColumns(48); }, {},
     {"több oszlopa van (48)", "mező egy nyomtatványon lehet (47)"}},
    {"ShortRow", "adatok.csv", [] { return QByteArray("a;b;c\n1;2;3\n\n4;5\n"); }, {},
     {"4. sora rövidebb, mint a fejléce: 3 oszlop helyett 2"}},
    {"LongRow", "adatok.csv", [] { return QByteArray("a;b\n1;2\n3;4;;x\n"); }, {},
     {"3. sora hosszabb", "4. oszlopában", "csak 2 oszlopa"}},
    {"UnclosedQuote", "adatok.csv", [] { return QByteArray("a;b\n1;2\n3;\"négy\n5;6\n"); }, {},
     {"3. sorában", "nincs záró idézőjele"}},
    {"UndefinedWindows1250Byte", "adatok.csv", [] { return QByteArray("a;b\n\xE1;2\n1;\x81\n"); }, {},
     {"3. sorában", "(0x81)", "sem UTF-8, sem Windows-1250"}},
    {"ControlByte", "adatok.csv", [] { return QByteArray("a;b\n\n1;\x01\n"); }, {}, {"3. sorában", "(U+0001)"}},
    {"ControlByteInWindows1250", "adatok.csv", [] { return QByteArray("a;b\n\xF5;\x1B\n"); }, {},
     {"2. sorában", "(0x1B)"}},
    {"NulInUtf16", "adatok.csv", [] { return QByteArray("\xFF\xFE" "a\0\n\0\0\0", 8); }, {},
     {"2. sorában", "(U+0000)", "nem UTF-16"}},
    {"BadUtf8WhenTold", "adatok.csv", [] { return QByteArray("a;b\n1;2\n\xC3\x28;3\n"); }, {Encoding::Utf8, {}},
     {"3. sorában hibás bájtsorozat", "nem UTF-8"}},
    {"BadUtf8AfterBom", "adatok.csv", [] { return QByteArray("\xEF\xBB\xBF" "a;b\n1;2\n\xC3\x28;3\n"); }, {},
     {"3. sorában hibás bájtsorozat", "nem UTF-8"}},
    {"CutUtf8WhenTold", "adatok.csv", [] { return QByteArray("a\n\xC3"); }, {Encoding::Utf8, {}},
     {"2. sorában hibás bájtsorozat", "nem UTF-8"}},
    {"OddUtf16", "adatok.csv", [] { return QByteArray("\xFE\xFF\0a\0\n\0b\0", 9); }, {},
     {"2. sorában hibás bájtsorozat", "nem UTF-16"}},
    {"UnpairedSurrogateInUtf16", "adatok.csv", [] { return QByteArray("\xFF\xFE" "a\0\n\0\0\xD8" "b\0", 10); }, {},
     {"2. sorában hibás bájtsorozat", "nem UTF-16"}},
    {"C1ControlInIso8859_2", "adatok.csv", [] { return QByteArray("a\n\x85\n"); }, {Encoding::Iso8859_2, {}},
     {"2. sorában", "(0x85)", "nem ISO-8859-2"}},
    {"XlsxNotZip", "adatok.xlsx", [] { return QByteArray("Név;Cím\n1;2\n"); }, {}, {"nem XLSX-fájl, vagy megsérült"}},
    {"XlsxEncrypted", "adatok.xlsx", [] { return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(600, '\0'); },
     {}, {"jelszóval védett"}},
    {"XlsxWithoutWorkbook", "adatok.xlsx",
     [] { return zipOf(withoutPart(xlsxParts({{"Munka1", kGoodSheet}}, {}), "xl/workbook.xml")); }, {},
     {"sérült", "„xl/workbook.xml”"}},
    {"XlsxWithoutSheetPart", "adatok.xlsx",
     [] { return zipOf(withoutPart(xlsxParts({{"Munka1", kGoodSheet}}, {}), "xl/worksheets/sheet1.xml")); }, {},
     {"sérült", "„xl/worksheets/sheet1.xml”"}},
    {"XlsxMalformedSheet", "adatok.xlsx", [] { return xlsxWith("<sheetData>\n<row r=\"1\">\n<c></row></sheetData>"); },
     {}, {"„xl/worksheets/sheet1.xml” része hibás XML a(z) 4. sorban"}}, // after the declaration and <worksheet>
    {"XlsxMalformedWorkbook", "adatok.xlsx",
     [] { return zipOf(withPart(xlsxParts({{"Munka1", kGoodSheet}}, {}), "xl/workbook.xml", "<workbook><sheets>")); },
     {}, {"„xl/workbook.xml” része hibás XML"}},
    {"XlsxNoSuchSheet", "adatok.xlsx",
     [] { return zipOf(xlsxParts({{"Munka1", kGoodSheet}, {"Adatok", kGoodSheet}}, {})); },
     {Encoding::Detect, "Nyomtatás"}, {"nincs „Nyomtatás” nevű munkalap", "„Munka1”, „Adatok”"}},
    {"XlsxWithoutSheets", "adatok.xlsx", [] { return zipOf(xlsxParts({}, {})); }, {}, {"nincs egyetlen munkalap sem"}},
    {"XlsxMissingSharedString", "adatok.xlsx",
     [] { return xlsxWith(R"(<sheetData><row r="1"><c t="s"><v>0</v></c></row><row r="2"><c t="s"><v>5</v></c></row></sheetData>)", {"Név"}); },
     {}, {"sérült", "„Munka1” munkalap", "nem létező szövegre"}},
    {"XlsxBadCellReference", "adatok.xlsx", [] { return xlsxWith(R"(<sheetData><row r="1"><c r="1A"><v>1</v></c></row></sheetData>)"); },
     {}, {"„1A” cellahivatkozás"}},
    {"XlsxRowsOutOfOrder", "adatok.xlsx",
     [] { return xlsxWith(R"(<sheetData><row r="2"><c><v>1</v></c></row><row r="1"><c><v>1</v></c></row></sheetData>)"); },
     {}, {"sorainak száma hibás"}},
    {"XlsxOverlappingMerges", "adatok.xlsx",
     [] {
         // Three identical merges of A2:A3 over the rows x and y, so the merges lie on top of each
         // other.
         QString merges;
         for (int k = 0; k < 3; ++k)
             merges += QStringLiteral(R"(<mergeCell ref="A2:A3"/>)");
         return xlsxWith(QStringLiteral("<sheetData><row r=\"1\">") + inlineCell("A1", "Név") + QStringLiteral("</row><row r=\"2\">") +
                         inlineCell("A2", "x") + QStringLiteral("</row><row r=\"3\">") + inlineCell("A3", "y") +
                         QStringLiteral("</row></sheetData><mergeCells>") + merges + QStringLiteral("</mergeCells>"));
     },
     {}, {"„Munka1” munkalapja sérült", "egymásra lógnak"}},
    {"XlsxEmptySheet", "adatok.xlsx", [] { return xlsxWith("<sheetData/>"); }, {}, {"„Munka1” munkalapja üres"}},
    {"XlsxHeaderOnly", "adatok.xlsx",
     [] { return xlsxWith(QStringLiteral("<sheetData><row r=\"1\">") + inlineCell("A1", "Név") + QStringLiteral("</row></sheetData>")); },
     {}, {"„Munka1” munkalapjának csak fejléce van, nincs benne adatsor"}},
    {"XlsxLongRow", "adatok.xlsx",
     [] {
         // The header fills A and B and rows 2 to 4 are absent; row 5 has a value in F, beyond the
         // header, so the message names row 5 and column F.
         return xlsxWith(QStringLiteral("<sheetData><row r=\"1\">") + inlineCell("A1", "Név") + inlineCell("B1", "Cím") +
                         QStringLiteral("</row><row r=\"5\">") + inlineCell("A5", "x") + inlineCell("F5", "y") +
                         QStringLiteral("</row></sheetData>"));
     },
     {}, {"„Munka1” munkalapjának 5. sora hosszabb", "F oszlopában"}},
    {"XlsxValueUnderEmptyHeader", "adatok.xlsx",
     [] {
         // The header is in row 2, with A and C but no B, while row 3 has a value in B: the empty
         // header column is named B and the row 3.
         return xlsxWith(QStringLiteral("<sheetData><row r=\"2\">") + inlineCell("A2", "Név") + inlineCell("C2", "Cím") +
                         QStringLiteral("</row><row r=\"3\">") + inlineCell("B3", "y") + QStringLiteral("</row></sheetData>"));
     },
     {}, {"„Munka1” munkalapjának fejlécében a(z) B oszlopnak nincs neve", "3. sorban"}},
    {"XlsxPartTooLargeWhenUnpacked", "adatok.xlsx",
     [] { return withToldSize(xlsxWith(kGoodSheet), "xl/worksheets/sheet1.xml", 300u << 20); }, {},
     {"„xl/worksheets/sheet1.xml” része kibontva nagyobb, mint 200 MB"}},
    {"XlsxPartLongerThanTold", "adatok.xlsx", [] { return withToldSize(xlsxWith(kGoodSheet), "xl/worksheets/sheet1.xml", 10); },
     {}, {"sérült", "„xl/worksheets/sheet1.xml” része nem bontható ki"}},
    {"OdsNotZip", "adatok.ods", [] { return QByteArray("PK\x03\x04 nem zip"); }, {}, {"nem ODS-fájl, vagy megsérült"}},
    {"OdsWithoutContent", "adatok.ods", [] { return zipOf(withoutPart(odsParts({}), "content.xml")); }, {},
     {"sérült", "„content.xml”"}},
    {"OdsEncrypted", "adatok.ods",
     [] {
         // The manifest gives content.xml encryption data, which the case expects to be reported
         // as password protected.
         return zipOf(withPart(odsParts({}), "META-INF/manifest.xml",
                               R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"><manifest:file-entry manifest:full-path="content.xml"><manifest:encryption-data manifest:checksum-type="SHA1"/></manifest:file-entry></manifest:manifest>)"));
     },
     {}, {"jelszóval védett"}},
    {"OdsMalformed", "adatok.ods", [] { return zipOf(odsParts(QStringLiteral("<table:table table:name=\"Lap\">\n<table:table-row>"))); },
     {}, {"„content.xml” része hibás XML"}},
    {"OdsNoSuchSheet", "adatok.ods",
     [] { return zipOf(odsParts(odsTable("Munka1", odsRow({"a"}) + odsRow({"1"})) + odsTable("Lap2", odsRow({"b"})))); },
     {Encoding::Detect, "Harmadik"}, {"nincs „Harmadik” nevű munkalap", "„Munka1”, „Lap2”"}},
    {"OdsWithoutSheets", "adatok.ods", [] { return zipOf(odsParts({})); }, {}, {"nincs egyetlen munkalap sem"}},
    {"OdsValueBeyondTheLastColumn", "adatok.ods",
     [] {
         // 16384 empty repeated cells fill columns 1 to 16384, so the x after them lies in column
         // 16385, past the widest sheet.
         return zipOf(odsParts(odsTable(
             "Munka1", odsRow({"a"}) +
                           QStringLiteral(R"(<table:table-row><table:table-cell table:number-columns-repeated="16384"/><table:table-cell><text:p>x</text:p></table:table-cell></table:table-row>)"))));
     },
     {}, {"„Munka1” munkalapon a legnagyobb munkalap határán (1048576 sor, 16384 oszlop) túl is van adat"}},
    {"OdsValueRepeatedBeyondTheLastColumn", "adatok.ods",
     [] {
         // One cell repeated 2000000000 times, far past the 16384-column limit the message names.
         return zipOf(odsParts(odsTable(
             "Munka1", odsRow({"a"}) +
                           QStringLiteral(R"(<table:table-row><table:table-cell table:number-columns-repeated="2000000000"><text:p>x</text:p></table:table-cell></table:table-row>)"))));
     },
     {}, {"határán (1048576 sor, 16384 oszlop) túl is van adat"}},
    {"OdsRowsRepeatedBeyondTheLastRow", "adatok.ods",
     [] { return zipOf(odsParts(odsTable("Munka1", odsRow({"a"}) + odsRow({"1"}, "table:number-rows-repeated=\"2000000\"")))); },
     {}, {"határán (1048576 sor, 16384 oszlop) túl is van adat"}},
    {"MoreRowsThanAllowed", "adatok.csv", [] { return "a\n" + QByteArray("1\n").repeated(table::kMaxRows + 1); }, {},
     {"táblázatnak több mint 1048576 adatsora van"}},
    {"OdsLongRow", "adatok.ods",
     [] { return zipOf(odsParts(odsTable("Munka1", odsRow({"a", "b"}) + odsRow({"1", "", "", "x"})))); }, {},
     {"„Munka1” munkalapjának 2. sora hosszabb", "D oszlopában"}},
    {"OdsSpacesBeyondAnyUse", "adatok.ods",
     [] {
         // Two runs of 9000000 spaces in one cell; the case expects too many spaces to be reported
         // for content.xml.
         return zipOf(odsParts(odsTable(
             "Munka1", odsRow({"a"}) + odsRow({R"(x<text:s text:c="9000000"/>y<text:s text:c="9000000"/>z)"}))));
     },
     {}, {"„content.xml” részében túl sok a szóköz"}},
    {"OdsRepeatedHeaderName", "adatok.ods",
     [] { return zipOf(odsParts(odsTable("Munka1", odsRow({"Név", "név"}) + odsRow({"1", "2"})))); }, {},
     {"„név”", "A és a(z) B oszlopban"}},
};

// Parameterised over kBadCases; CaseName names each instance after the row's name.
class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsRefusedNamingWhatIsWrong)
{
    const BadCase& c = GetParam();
    QTemporaryDir folder;
    // fileName is UTF-8; the file sits in a fresh temporary folder removed at the end of the test.
    const QString path = folder.filePath(QString::fromUtf8(c.fileName));
    // A case with no bytes, such as Missing, leaves the folder without the file.
    if (c.bytes)
        writeFile(path, c.bytes());
    // Any exception other than model::Error escapes and fails the test; a read that returns fails
    // it through FAIL().
    try {
        // The table read is discarded; only the refusal matters.
        readTable(path, c.options);
        FAIL() << "read without an error";
    } catch (const model::Error& error) {
        // Every message must hold the path in Hungarian quotes „…”, whatever else it says.
        EXPECT_TRUE(error.message().contains(QStringLiteral("„%1”").arg(path))) << error.what();
        // Each fragment is checked on its own, so the output names the one that is missing.
        for (const QString& part : c.expected)
            EXPECT_TRUE(error.message().contains(part)) << error.what() << "\nshould hold: " << part.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, BadInput, ::testing::ValuesIn(kBadCases), testsupport::CaseName{});

// The real file system, counting reads and running `onFirstRead` before the first one.
class WatchedFileSystem final : public tabletest::RealFileSystem {
public:
    // Runs once, before the first pread is passed on, so a test can change the file after reading
    // has begun but before any bytes arrive.
    std::function<void()> onFirstRead;
    int reads = 0;

    // Only pread is watched; reads++ == 0 is true for the first call alone, so onFirstRead runs at
    // most once and reads ends at the number of calls.
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override
    {
        if (reads++ == 0 && onFirstRead)
            onFirstRead();
        // The read itself is passed on unchanged, after any change onFirstRead made.
        return real_.pread(fd, buffer, count, offset);
    }
};

// Like the parameterised test but with a given file system and default options; ADD_FAILURE
// records a failure and goes on, so the caller's loop keeps running.
void expectRefused(const QString& path, model::FileSystem& fileSystem, const QString& expected)
{
    try {
        readTable(path, {}, fileSystem);
        ADD_FAILURE() << "read without an error";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("„%1”").arg(path))) << error.what();
        EXPECT_TRUE(error.message().contains(expected)) << error.what();
    }
}

TEST(TableFile, LargerThanTheLimitIsRefusedBeforeReading)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("nagy.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the limit, which the message shows rounded up to 201 MB.
    ASSERT_TRUE(file.resize(table::kMaxFileBytes + 1)); // sparse: takes no disk space
    file.close();
    WatchedFileSystem fileSystem;
    expectRefused(path, fileSystem, QStringLiteral("túl nagy (201 MB); legfeljebb 200 MB"));
    // No reads at all: the size is refused before the file's content is touched.
    EXPECT_EQ(fileSystem.reads, 0);
}

TEST(TableFile, ChangedWhileReadIsRefused)
{
    // Three ways a file can change mid-read: grown by an append, cut to 2 bytes, and replaced by
    // another file of the same 8-byte length under the same path.
    const std::function<void(const QString&)> changes[] = {
        [](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("3;4\n");
        },
        [](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Cut to "a;", shorter than what the reader found at the start.
            ASSERT_TRUE(file.resize(2));
        },
        [](const QString& path) {
            // Removed and written anew: same name and size, so only the file itself is different.
            ASSERT_TRUE(QFile::remove(path));
            writeFile(path, "a;b\n5;6\n");
        },
    };
    // Each change gets its own folder, file and file system, so reads and the callback start
    // fresh.
    for (const auto& change : changes) {
        QTemporaryDir folder;
        const QString path = folder.filePath("adatok.csv");
        writeFile(path, "a;b\n1;2\n");
        WatchedFileSystem fileSystem;
        // Captures path by reference; runs inside the reader's first pread, while the file is
        // being read.
        fileSystem.onFirstRead = [&] { change(path); };
        expectRefused(path, fileSystem, QStringLiteral("olvasás közben megváltozott"));
    }
}

TEST(TableFile, FolderIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("mappa.csv");
    // A folder named like a CSV file, so the extension is accepted and the kind of entry is what
    // is refused.
    ASSERT_TRUE(QDir().mkdir(path));
    WatchedFileSystem fileSystem;
    expectRefused(path, fileSystem, QStringLiteral("nem közönséges fájl"));
}

} // namespace
