/*
 * Checks TemplateFile's whole-record counting and the exact bytes it leaves on disk. Each test
 * writes raw bytes into the fixture's temporary folder with writeFileBytes, makes one or two calls
 * on the fixture's file, then compares the result with fileOf. A partial record at the end is
 * never counted or read: writing a record in place keeps it, while appending, writing one past the
 * end and removing drop it. The parameterised suite also requires that only the lock file is left
 * beside the data file, and further tests cover permissions, symbolic links, a read-only folder
 * and a missing folder.
 */
#include "model/Error.h"
#include "model/TemplateFile.h"

#include "TemplateFileFixture.h"
#include "TestRecords.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using model::Error;
using model::TemplateFile;
using modeltest::fileBytes;
using modeltest::fileOf;
using modeltest::makeRecord;
using modeltest::writeFileBytes;

// At 100 bytes this is shorter than one 5593-byte record, so a file made only of it counts no
// record.
const QByteArray kTail(100, '\x5A'); // a partial record at the end of a file

class TemplateFileTest : public modeltest::TemplateFileFixture {
protected:
    // Hidden and system entries are included so that the dot-named lock file and any hidden
    // leftover temporary file show up; "." and ".." are left out so that an exact list can be
    // compared.
    QStringList folderEntries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(TemplateFileTest, CountsWholeRecordsOnly)
{
    struct Case {
        QByteArray bytes;
        int count;
    };
    // In the last case, three records plus 5592 bytes still count 3, because the tail is one byte
    // short of a fourth 5593-byte record.
    const Case cases[] = {
        {{}, 0}, {kTail, 0}, {fileOf({1}), 1}, {fileOf({1, 2}, kTail), 2}, {fileOf({1, 2, 3}, QByteArray(5592, ' ')), 3},
    };
    for (const Case& c : cases) {
        writeFileBytes(file.path(), c.bytes);
        EXPECT_EQ(file.recordCount(), c.count) << c.bytes.size() << " bytes";
        // The static count from a size must match the count read from the file, so both are
        // checked against the same bytes.
        EXPECT_EQ(TemplateFile::recordCountOf(c.bytes.size()), c.count);
    }
}

// Counting must not create the file; only openOrCreate does, and the file it creates has zero
// bytes.
TEST_F(TemplateFileTest, MissingFileCountsNoRecordAndIsCreatedEmptyOnOpening)
{
    EXPECT_EQ(file.recordCount(), 0);
    EXPECT_FALSE(QFile::exists(file.path()));
    file.openOrCreate();
    ASSERT_TRUE(QFile::exists(file.path()));
    EXPECT_EQ(QFile(file.path()).size(), 0);
}

TEST_F(TemplateFileTest, OpeningKeepsAnExistingFile)
{
    writeFileBytes(file.path(), fileOf({1, 2}, kTail));
    file.openOrCreate();
    EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}, kTail));
}

TEST_F(TemplateFileTest, ReadsEachRecordByItsNumber)
{
    writeFileBytes(file.path(), fileOf({11, 22, 33}, kTail));
    EXPECT_EQ(file.read(1), makeRecord(11));
    EXPECT_EQ(file.read(2), makeRecord(22));
    EXPECT_EQ(file.read(3), makeRecord(33));
}

// Record numbers start at 1. With two whole records and a tail, read(3) fails while write(3)
// appends (see WriteOnePastTheEndAppends), but write(4) and remove(3) fail. None of the failed
// calls may touch the bytes.
TEST_F(TemplateFileTest, RecordNumbersOutsideTheFileAreReported)
{
    writeFileBytes(file.path(), fileOf({1, 2}, kTail));
    EXPECT_THROW(file.read(0), Error);
    EXPECT_THROW(file.read(3), Error); // the partial record is no record
    EXPECT_THROW(file.write(4, makeRecord(9)), Error);
    EXPECT_THROW(file.write(0, makeRecord(9)), Error);
    EXPECT_THROW(file.remove(3), Error);
    EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}, kTail));
}

// Each change, from the bytes before to the bytes after.
struct ChangeCase {
    // Used only to name the parameterised case.
    const char* name;
    QByteArray before;
    // Gets the fixture's file and makes exactly one change to it.
    std::function<void(const TemplateFile&)> change;
    QByteArray after;
};

// Combines the fixture's folder and file with one ChangeCase per instance.
class TemplateFileChange : public TemplateFileTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TemplateFileChange, GivesExactlyTheExpectedBytes)
{
    writeFileBytes(file.path(), GetParam().before);
    GetParam().change(file);
    EXPECT_EQ(fileBytes(file.path()), GetParam().after);
    // The lock file stays after a change; any other entry would be a temporary file left behind by
    // a replacement.
    EXPECT_EQ(folderEntries(), (QStringList{".Nyomtatvanyok.dat.lock", "Nyomtatvanyok.dat"}))
        << "a temporary file was left behind";
}

// DeleteFirstOfTwoAlike removes by position, not by content: record 1 goes even though record 2
// has the same bytes.
INSTANTIATE_TEST_SUITE_P(
    Changes, TemplateFileChange,
    ::testing::Values(
        ChangeCase{"WriteInPlace", fileOf({1, 2, 3}), [](const TemplateFile& f) { f.write(2, makeRecord(9)); },
                   fileOf({1, 9, 3})},
        ChangeCase{"WriteFirstKeepsPartialTail", fileOf({1, 2}, kTail),
                   [](const TemplateFile& f) { f.write(1, makeRecord(9)); }, fileOf({9, 2}, kTail)},
        ChangeCase{"WriteLastKeepsPartialTail", fileOf({1, 2}, kTail),
                   [](const TemplateFile& f) { f.write(2, makeRecord(9)); }, fileOf({1, 9}, kTail)},
        ChangeCase{"WriteOnePastTheEndAppends", fileOf({1, 2}, kTail),
                   [](const TemplateFile& f) { f.write(3, makeRecord(9)); }, fileOf({1, 2, 9})},
        ChangeCase{"AppendToMissingFile", {}, [](const TemplateFile& f) { f.append(makeRecord(1)); }, fileOf({1})},
        ChangeCase{"AppendAfterLast", fileOf({1, 2}), [](const TemplateFile& f) { f.append(makeRecord(3)); },
                   fileOf({1, 2, 3})},
        ChangeCase{"AppendWritesOverPartialTail", fileOf({1, 2}, kTail),
                   [](const TemplateFile& f) { f.append(makeRecord(3)); }, fileOf({1, 2, 3})},
        ChangeCase{"AppendToPartialRecordOnly", kTail, [](const TemplateFile& f) { f.append(makeRecord(3)); },
                   fileOf({3})},
        ChangeCase{"DeleteSecondOfFour", fileOf({1, 2, 3, 4}), [](const TemplateFile& f) { f.remove(2); },
                   fileOf({1, 3, 4})},
        ChangeCase{"DeleteFirst", fileOf({1, 2, 3}), [](const TemplateFile& f) { f.remove(1); }, fileOf({2, 3})},
        ChangeCase{"DeleteLast", fileOf({1, 2, 3}), [](const TemplateFile& f) { f.remove(3); }, fileOf({1, 2})},
        ChangeCase{"DeleteOnlyLeavesEmptyFile", fileOf({1}), [](const TemplateFile& f) { f.remove(1); },
                   QByteArray()},
        ChangeCase{"DeleteDropsPartialTail", fileOf({1, 2}, kTail), [](const TemplateFile& f) { f.remove(1); },
                   fileOf({2})},
        ChangeCase{"DeleteFirstOfTwoAlike", fileOf({5, 5, 6}), [](const TemplateFile& f) { f.remove(1); },
                   fileOf({5, 6})}),
    testsupport::CaseName());

// A save writes in place and a deletion replaces the file: both keep its permissions.
TEST_F(TemplateFileTest, KeepsThePermissionsOfTheFile)
{
    // Both changes run in order on the same file, so {1} becomes {1, 2} and then {2}, which is
    // what the byte check after the inner loop expects for each mode.
    const std::function<void()> changes[] = {[&] { file.append(makeRecord(2)); }, [&] { file.remove(1); }};
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        writeFileBytes(file.path(), fileOf({1}));
        ASSERT_EQ(::chmod(QFile::encodeName(file.path()).constData(), mode), 0);
        for (const std::function<void()>& change : changes) {
            change();
            struct stat status {};
            ASSERT_EQ(::stat(QFile::encodeName(file.path()).constData(), &status), 0);
            // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky, and
            // drops the file-type bits that st_mode also holds.
            EXPECT_EQ(status.st_mode & 07777, mode);
        }
        EXPECT_EQ(fileBytes(file.path()), fileOf({2}));
    }
}

// The fixture's path is a link into another folder. After an append and a removal, the real file
// holds {2, 3}, and the link still points at it rather than being replaced by a plain file.
TEST_F(TemplateFileTest, ReplacesTheTargetOfASymbolicLinkAndKeepsTheLink)
{
    QTemporaryDir otherFolder;
    ASSERT_TRUE(otherFolder.isValid());
    const QString realFile = otherFolder.filePath("templates.dat");
    writeFileBytes(realFile, fileOf({1, 2}));
    ASSERT_TRUE(QFile::link(realFile, file.path()));

    file.append(makeRecord(3));
    file.remove(1);

    EXPECT_EQ(QFileInfo(file.path()).symLinkTarget(), realFile);
    EXPECT_EQ(fileBytes(realFile), fileOf({2, 3}));
    // The lock lies beside the file itself, so that every way to the file takes the same lock.
    EXPECT_EQ(QDir(otherFolder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".templates.dat.lock", "templates.dat"}));
}

// The relative target is resolved from the folder holding the link, not from the working
// directory; the link itself must survive the write.
TEST_F(TemplateFileTest, FollowsARelativeLinkFromTheLinksFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("data"));
    writeFileBytes(folder.filePath("data/real.dat"), fileOf({1}));
    ASSERT_EQ(::symlink("data/real.dat", QFile::encodeName(file.path()).constData()), 0);

    file.write(1, makeRecord(2));

    EXPECT_TRUE(QFileInfo(file.path()).isSymLink());
    EXPECT_EQ(fileBytes(folder.filePath("data/real.dat")), fileOf({2}));
}

TEST_F(TemplateFileTest, ReadOnlyFolderIsReportedAndNothingChanges)
{
    const std::string unavailable = testsupport::AsOrdinaryUser::unavailableIn(folder.path());
    if (!unavailable.empty())
        GTEST_SKIP() << unavailable;
    writeFileBytes(file.path(), fileOf({1}));
    // The user's own folder and a file the user may write: only the folder's bits refuse the new file
    // that a change writes beside it.
    testsupport::AsOrdinaryUser::handOver(folder.path());
    // With 0500 the owner may list and enter the folder but may not create entries in it, so any
    // change that needs a new file beside the data file is refused.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0500), 0);
    const TemplateFile missing(folder.filePath("missing.dat"));
    {
        const testsupport::AsOrdinaryUser user;
        try {
            file.append(makeRecord(2));
            ADD_FAILURE() << "writing into a read-only folder succeeded";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(file.path())) << error.what();
        }
        // A missing file in a read-only folder lists as empty at start-up; saving into it is refused.
        EXPECT_NO_THROW(missing.openOrCreate());
        EXPECT_TRUE(missing.list().names.isEmpty());
        try {
            missing.append(makeRecord(2));
            ADD_FAILURE() << "saving into a read-only folder succeeded";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(missing.path())) << error.what();
        }
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
    EXPECT_EQ(fileBytes(file.path()), fileOf({1}));
    // A refused save must not leave the missing file behind, even empty.
    EXPECT_FALSE(QFile::exists(missing.path()));
}

// The message must name both the file and the reason; for a missing folder the reason is the
// Hungarian text for ENOENT. A save to the same path is refused as well.
TEST_F(TemplateFileTest, FolderThatDoesNotExistIsReportedWithFileAndReason)
{
    const TemplateFile nowhere(folder.filePath("nincs/Nyomtatvanyok.dat"));
    try {
        nowhere.openOrCreate();
        ADD_FAILURE() << "opened a file in a missing folder";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(nowhere.path())) << error.what();
        EXPECT_TRUE(error.message().contains(QStringLiteral("A fájl vagy a mappa nem létezik"))) << error.what();
    }
    EXPECT_THROW(nowhere.append(makeRecord(1)), Error);
}

} // namespace
