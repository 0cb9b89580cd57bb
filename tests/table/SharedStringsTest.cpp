// A workbook's shared strings in memory that does not grow with them: held up to a bound, the rest in a
// temporary file read back by their index, the file gone with them; and a workbook whose texts all differ
// read through that file just as through memory.
#include "TableFiles.h"

#include "model/Error.h"
#include "table/SharedStrings.h"
#include "table/Table.h"
#include "table/TableSource.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <optional>
#include <utility>

namespace {

using table::SharedStrings;

// Texts of every kind a cell holds (empty, accented, beyond the BMP, with a line break, long), then enough
// short ones that the file's index takes several blocks.
QStringList manyTexts()
{
    QStringList texts{QString(), QStringLiteral("Árvíztűrő tükörfúrógép"), QStringLiteral("hangjegy 𝄞 és ŐŰ"),
                      QStringLiteral("két\nsor"), QString(5000, u'x')};
    for (int k = 0; k < 10'000; ++k)
        texts.append(QStringLiteral("Tag %1").arg(k));
    return texts;
}

// The files in `folder` that this process holds open, with a name or not: a temporary file may be made with
// none at all.
int openFilesIn(const QTemporaryDir& folder)
{
    const QByteArray prefix = QFile::encodeName(folder.path()) + '/';
    int open = 0;
    const QString descriptors = QStringLiteral("/proc/self/fd");
    for (const QString& descriptor : QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t size = ::readlink(QFile::encodeName(descriptors + u'/' + descriptor).constData(), target, sizeof target);
        if (size > 0 && QByteArray(target, size).startsWith(prefix))
            ++open;
    }
    return open;
}

// What `folder` has in it, and what of it is still open: nothing once the strings are gone.
QString leftIn(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(u' ') +
           QStringLiteral("; %1 open").arg(openFilesIn(folder));
}

struct BoundCase {
    const char* name;
    qsizetype heldChars;
    bool spills; // some strings go to the temporary file
};

const BoundCase kBounds[] = {
    {"NoneHeld", 0, true},
    {"TheFirstHeld", 5100, true},
    {"AllHeld", 1'000'000, false},
};

class SharedStringsBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(SharedStringsBound, GivesEveryStringBackByItsIndex)
{
    const QStringList texts = manyTexts();
    QTemporaryDir folder;
    {
        SharedStrings added(QStringLiteral("tagok.xlsx"), GetParam().heldChars, folder.path());
        for (const QString& text : texts)
            added.append(text);
        // Moved, as the reader keeps them: the file goes with them.
        SharedStrings strings = std::move(added);
        ASSERT_EQ(strings.size(), texts.size());
        EXPECT_EQ(openFilesIn(folder), GetParam().spills ? 1 : 0);

        // In order, backwards, and leaping about: from the file, the cache and the block not yet full alike.
        for (qsizetype k = 0; k < texts.size(); ++k)
            ASSERT_EQ(strings.at(k), texts[k]) << k;
        for (qsizetype k = texts.size() - 1; k >= 0; --k)
            ASSERT_EQ(strings.at(k), texts[k]) << k;
        for (qsizetype k = 0, at = 0; k < texts.size(); ++k, at = (at + 4099) % texts.size())
            ASSERT_EQ(strings.at(at), texts[at]) << at;
    }
    EXPECT_EQ(leftIn(folder), QStringLiteral("; 0 open"));
}

INSTANTIATE_TEST_SUITE_P(Bounds, SharedStringsBound, ::testing::ValuesIn(kBounds), testsupport::CaseName{});

TEST(SharedStrings, AFolderThatTakesNoFileIsTold)
{
    SharedStrings strings(QStringLiteral("tagok.xlsx"), 40, QStringLiteral("/nincs/ilyen/mappa"));
    strings.append(QStringLiteral("elfér"));
    try {
        strings.append(QStringLiteral("már nem fér el"));
        FAIL() << "no temporary file can be made there";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("A(z) „tagok.xlsx” táblázat szövegeinek nem hozható létre "
                                                              "ideiglenes fájl a(z) „/nincs/ilyen/mappa” mappában")))
            << error.what();
    }
}

// The system's temporary folder is one of the test's own while it lives.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() : before_(qEnvironmentVariable("TMPDIR")), had_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder_.path()));
    }
    ~OwnTemporaryFolder()
    {
        if (had_)
            qputenv("TMPDIR", QFile::encodeName(before_));
        else
            qunsetenv("TMPDIR");
    }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

    const QTemporaryDir& folder() const { return folder_; }

private:
    QTemporaryDir folder_;
    QString before_;
    bool had_;
};

// A member list whose every text differs, more of them than are held: each reading gives every row, from
// the temporary file, which is gone when the table is.
TEST(SharedStrings, AWorkbookWhoseTextsAllDifferReadsThroughTheFile)
{
    constexpr int Rows = 12'000;
    table::Table expected;
    expected.header = {QStringLiteral("Név"), QStringLiteral("Cím"), QStringLiteral("Megjegyzés")};
    QStringList strings = expected.header;
    QString sheet = QStringLiteral(R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>)"
                                   R"(<c r="C1" t="s"><v>2</v></c></row>)");
    for (int row = 2; row < Rows + 2; ++row) {
        QStringList cells;
        QString xml = QStringLiteral("<row r=\"%1\">").arg(row);
        for (int column = 0; column < 3; ++column) {
            cells.append(QStringLiteral("Tag %1 / %2 Árvíztűrő").arg(row).arg(column));
            xml += QStringLiteral("<c t=\"s\"><v>%1</v></c>").arg(strings.size());
            strings.append(cells.back());
        }
        sheet += xml + QStringLiteral("</row>");
        expected.rows.push_back(cells);
        expected.lineOfRow.push_back(row);
    }
    sheet += QStringLiteral("</sheetData>");
    qsizetype characters = 0;
    for (const QString& text : strings)
        characters += text.size();
    ASSERT_GT(characters, 2 * SharedStrings::kHeldChars) << "the workbook's texts must not all be held";

    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("tagok.xlsx"));
    tabletest::writeFile(path, tabletest::zipOf(tabletest::xlsxParts({{QStringLiteral("Tagok"), sheet}}, strings)));
    const OwnTemporaryFolder temporary;
    {
        table::TableSource source(path);
        for (int reading = 1; reading <= 2; ++reading) {
            const table::Table read = table::readTable(source);
            EXPECT_EQ(read.header, expected.header);
            EXPECT_EQ(read.rows, expected.rows) << "reading " << reading;
            EXPECT_EQ(read.lineOfRow, expected.lineOfRow);
            EXPECT_EQ(openFilesIn(temporary.folder()), 1);
        }
    }
    EXPECT_EQ(leftIn(temporary.folder()), QStringLiteral("; 0 open"));
}

} // namespace
