// A table read from its file again for each step of a job: every reading gives the rows the held table
// has, in every format and across the pieces a long file is read in, and a file that changed since the
// first reading is refused before a row of the change is given out.
#include "RealFileSystem.h"
#include "TableFiles.h"

#include "model/Error.h"
#include "model/Windows1250.h"
#include "table/Table.h"
#include "table/TableSource.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>

namespace {

using table::Encoding;
using table::ReadOptions;
using table::Table;
using table::TableRow;
using table::TableSource;
using tabletest::inlineCell;
using tabletest::odsParts;
using tabletest::writeFile;
using tabletest::xlsxParts;
using tabletest::zipOf;

// A text table long enough to be read in several pieces, with quoted values that hold line breaks and
// separators, so that records run across the places where a reading takes the next piece.
Table longTable()
{
    Table table;
    table.header = {"Név", "Cím", "Összeg"};
    int line = 2;
    for (int row = 0; row < 3000; ++row) {
        const QString address = row % 7 == 0 ? QStringLiteral("Fő utca %1.\nII. emelet; 4.").arg(row)
                                             : QStringLiteral("Árvíztűrő tükörfúrógép %1").arg(row);
        table.rows.push_back({QStringLiteral("Tag %1 ŐŰ").arg(row), address, QString::number(row * 125)});
        table.lineOfRow.push_back(line);
        line += row % 7 == 0 ? 2 : 1;
    }
    return table;
}

QByteArray utf16Le(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

QByteArray iso8859_2(const QString& text)
{
    QStringEncoder encoder("ISO-8859-2");
    return encoder(text);
}

// A sheet whose merged ranges are listed after its rows, as Excel writes them: B2:B3 spreads over two rows.
const QString kMergedSheet = QStringLiteral("<sheetData><row r=\"1\">") + inlineCell("A1", "Név") +
                             inlineCell("B1", "Város") + QStringLiteral("</row><row r=\"2\">") + inlineCell("A2", "Kiss") +
                             inlineCell("B2", "Győr") + QStringLiteral("</row><row r=\"3\">") + inlineCell("A3", "Nagy") +
                             QStringLiteral("</row></sheetData><mergeCells count=\"1\"><mergeCell ref=\"B2:B3\"/></mergeCells>");

const QString kMergedOdsTable = QStringLiteral(R"(<table:table table:name="Munka1">
<table:table-row><table:table-cell><text:p>Név</text:p></table:table-cell><table:table-cell><text:p>Város</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p>Kiss</text:p></table:table-cell><table:table-cell table:number-rows-spanned="2"><text:p>Győr</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p>Nagy</text:p></table:table-cell><table:covered-table-cell/></table:table-row>
</table:table>)");

struct FileCase {
    const char* name;
    const char* fileName;
    std::function<QByteArray()> bytes;
    ReadOptions options;
};

const FileCase kFiles[] = {
    {"CsvUtf8", "adatok.csv", [] { return tabletest::csvOf(tabletest::sampleTable(), u';', "\r\n").toUtf8(); }, {}},
    {"CsvLongUtf8", "adatok.csv", [] { return tabletest::csvOf(longTable(), u';', "\n").toUtf8(); }, {}},
    {"CsvLongUtf16", "adatok.csv", [] { return utf16Le(tabletest::csvOf(longTable(), u'\t', "\r\n")); }, {}},
    {"CsvLongWindows1250", "adatok.csv",
     [] { return model::toWindows1250(tabletest::csvOf(longTable(), u',', "\n")); }, {}},
    {"CsvLongIso8859_2", "adatok.csv", [] { return iso8859_2(tabletest::csvOf(longTable(), u';', "\n")); },
     {Encoding::Iso8859_2, {}}},
    {"XlsxMerged", "adatok.xlsx", [] { return zipOf(xlsxParts({{"Munka1", kMergedSheet}}, {})); }, {}},
    {"OdsMerged", "adatok.ods", [] { return zipOf(odsParts(kMergedOdsTable)); }, {}},
};

class EveryReading : public ::testing::TestWithParam<FileCase> {
protected:
    QString write() const
    {
        const QString path = folder_.filePath(QString::fromUtf8(GetParam().fileName));
        writeFile(path, GetParam().bytes());
        return path;
    }

    QTemporaryDir folder_;
};

// Every reading of the source, each stopped or not, gives the held table's rows under its numbers.
TEST_P(EveryReading, GivesTheRowsTheHeldTableHas)
{
    const QString path = write();
    const Table held = table::readTable(path, GetParam().options);
    ASSERT_FALSE(held.rows.empty());
    TableSource source(path, GetParam().options);

    // A reading stopped after the first row counts no rows; the next whole one does.
    std::size_t given = 0;
    source.forEachRow([&](std::size_t, const TableRow&) { return ++given < 1; });
    EXPECT_EQ(given, 1U);
    EXPECT_TRUE(source.lineOfRow().empty());

    for (int reading = 1; reading <= 2; ++reading) {
        std::vector<QStringList> rows;
        std::vector<int> lines;
        source.forEachRow([&](std::size_t index, const TableRow& row) {
            EXPECT_EQ(index, rows.size());
            rows.push_back(row.cells);
            lines.push_back(row.line);
            return true;
        });
        EXPECT_EQ(source.header(), held.header) << "reading " << reading;
        EXPECT_EQ(rows, held.rows) << "reading " << reading;
        EXPECT_EQ(lines, held.lineOfRow) << "reading " << reading;
        EXPECT_EQ(source.lineOfRow(), held.lineOfRow) << "reading " << reading;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EveryReading, ::testing::ValuesIn(kFiles), testsupport::CaseName{});

// The real file system, but from the reading `changedFrom` on (counted from 1) a read that reaches the end
// of the file gives back one of its bytes altered: a file whose last bytes changed where its stamp cannot
// tell.
class AlteringFileSystem final : public tabletest::RealFileSystem {
public:
    int changedFrom = 0;
    int readings = 0;

    int open(const char* path, int flags, mode_t mode) override
    {
        ++readings;
        return real_.open(path, flags, mode);
    }
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override
    {
        const ssize_t got = real_.pread(fd, buffer, count, offset);
        struct stat status {};
        if (changedFrom > 0 && readings >= changedFrom && got > 0 && real_.fstat(fd, &status) == 0 &&
            offset + got == status.st_size)
            static_cast<char*>(buffer)[got / 2] ^= 0x01;
        return got;
    }
};

const QString kChangedSince = QStringLiteral("megváltozott, amióta beolvastam");

// A reading after the first refuses bytes that differ from the first's, having given only rows that are
// the same as before: the rows up to the changed piece.
TEST_P(EveryReading, ChangedBytesAreRefusedBeforeTheirRowsAreGiven)
{
    const QString path = write();
    AlteringFileSystem fileSystem;
    TableSource source(path, GetParam().options, fileSystem);
    std::vector<QStringList> first;
    source.forEachRow([&](std::size_t, const TableRow& row) {
        first.push_back(row.cells);
        return true;
    });
    fileSystem.changedFrom = fileSystem.readings + 1;
    std::size_t given = 0;
    try {
        source.forEachRow([&](std::size_t index, const TableRow& row) {
            EXPECT_EQ(row.cells, first.at(index));
            ++given;
            return true;
        });
        ADD_FAILURE() << "a changed file was read";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(kChangedSince)) << error.what();
        EXPECT_TRUE(error.message().contains(path)) << error.what();
    }
    EXPECT_LT(given, first.size());
}

TEST(ChangedBetweenReadings, FileWrittenAgainIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("adatok.csv");
    writeFile(path, "Név;Összeg\nKiss;100\nNagy;200\n");
    TableSource source(path);
    source.forEachRow([](std::size_t, const TableRow&) { return true; });
    // The same bytes written again: the file is no longer the one read.
    writeFile(path, "Név;Összeg\nKiss;100\nNagy;200\n");
    std::size_t given = 0;
    try {
        source.forEachRow([&](std::size_t, const TableRow&) { return ++given > 0; });
        ADD_FAILURE() << "a changed file was read";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(kChangedSince)) << error.what();
    }
    EXPECT_EQ(given, 0U);
}

TEST(SheetNames, ListsTheWorkbooksSheetsInOrderAndNoneForText)
{
    QTemporaryDir folder;
    const QString xlsx = folder.filePath("adatok.xlsx");
    writeFile(xlsx, zipOf(xlsxParts({{"Tagok", kMergedSheet}, {"Befizetések", kMergedSheet}}, {})));
    EXPECT_EQ(table::sheetNames(xlsx), (QStringList{"Tagok", "Befizetések"}));
    const QString ods = folder.filePath("adatok.ods");
    writeFile(ods, zipOf(odsParts(kMergedOdsTable + QString(kMergedOdsTable).replace("Munka1", "Második"))));
    EXPECT_EQ(table::sheetNames(ods), (QStringList{"Munka1", "Második"}));
    const QString csv = folder.filePath("adatok.csv");
    writeFile(csv, "Név\nKiss\n");
    EXPECT_TRUE(table::sheetNames(csv).isEmpty());
    writeFile(xlsx, "nem zip");
    EXPECT_THROW(table::sheetNames(xlsx), model::Error);
}

} // namespace
