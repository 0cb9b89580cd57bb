// Every file system call a change makes is failed in turn: afterwards the template file must hold exactly
// its old bytes or exactly its new ones, and no temporary file or journal may be left in the folder.
#include "model/Error.h"
#include "model/TemplateFile.h"

#include "FaultyFileSystem.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <span>

namespace {

using model::Error;
using model::TemplateFile;
using model::systemReason;
using modeltest::Call;
using modeltest::FaultyFileSystem;
using modeltest::fileBytes;
using modeltest::fileOf;
using modeltest::makeRecord;
using modeltest::writeFileBytes;

struct Operation {
    const char* name;
    std::function<void(const TemplateFile&)> run;
};

const Operation kOperations[] = {
    {"write in place", [](const TemplateFile& f) { f.write(2, makeRecord(9)); }},
    {"append", [](const TemplateFile& f) { f.append(makeRecord(9)); }},
    {"delete", [](const TemplateFile& f) { f.remove(2); }},
};

const QByteArray kBefore = fileOf({1, 2, 3}, QByteArray(100, 'x'));

struct FaultKind {
    Call call;
    int error;
    // Whether every failure of this kind must stop the change; the others (a close or stat whose result
    // does not matter) may pass unnoticed.
    bool alwaysReported;
};

// How the file system behaves apart from the fault under test.
using FileSystemSetup = std::function<void(FaultyFileSystem&)>;

void refusingFileLocks(FaultyFileSystem& fileSystem)
{
    fileSystem.failNth(Call::Lock, 1, ENOLCK);
}

class FileFaults : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path() const { return folder.filePath("Nyomtatvanyok.dat"); }

    QStringList strayFiles() const
    {
        QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        entries.removeOne("Nyomtatvanyok.dat");
        entries.removeOne(".Nyomtatvanyok.dat.lock"); // the lock file stays for good
        return entries;
    }

    // The bytes the operation leaves when nothing fails.
    QByteArray expectedAfter(const Operation& operation)
    {
        writeFileBytes(path(), kBefore);
        operation.run(TemplateFile(path()));
        return fileBytes(path());
    }

    // How many calls of `kind` the operation makes when nothing fails.
    int callsMade(const Operation& operation, Call kind, const FileSystemSetup& setup = {})
    {
        writeFileBytes(path(), kBefore);
        FaultyFileSystem counting;
        if (setup)
            setup(counting);
        operation.run(TemplateFile(path(), counting));
        return counting.calls(kind);
    }

    // Whether some operation makes a call of `kind`: a save or a modification writes in place, a deletion
    // replaces the file, and each makes calls the other does not.
    bool someOperationCalls(Call kind, const FileSystemSetup& setup = {})
    {
        return std::any_of(std::begin(kOperations), std::end(kOperations),
                           [&](const Operation& operation) { return callsMade(operation, kind, setup) > 0; });
    }

    // Fails every call of each kind in turn, in every operation: afterwards the file holds exactly its
    // old bytes or exactly its new ones, a failure reported names the file and the reason, and nothing
    // is left beside the file.
    void failEachCallInTurn(std::span<const FaultKind> kinds, const FileSystemSetup& setup = {})
    {
        for (const Operation& operation : kOperations) {
            const QByteArray after = expectedAfter(operation);
            ASSERT_NE(after, kBefore);
            for (const FaultKind& kind : kinds) {
                const int calls = callsMade(operation, kind.call, setup);
                for (int nth = 1; nth <= calls; ++nth) {
                    SCOPED_TRACE(::testing::Message() << operation.name << ": " << modeltest::callName(kind.call)
                                                      << " call " << nth << " of " << calls << " fails");
                    writeFileBytes(path(), kBefore);
                    FaultyFileSystem faulty;
                    if (setup)
                        setup(faulty);
                    faulty.failNth(kind.call, nth, kind.error);
                    bool reported = false;
                    try {
                        operation.run(TemplateFile(path(), faulty));
                    } catch (const Error& error) {
                        reported = true;
                        EXPECT_TRUE(error.message().contains(path())) << error.what();
                        EXPECT_TRUE(error.message().contains(systemReason(kind.error))) << error.what();
                        EXPECT_EQ(error.changeLanded(), faulty.failedAfterRename()) << error.what();
                    }
                    EXPECT_TRUE(reported || !kind.alwaysReported) << "the failure went unreported";
                    // A failure before the rename keeps the old file; after it (syncing the folder) the new
                    // one is in place.
                    EXPECT_EQ(fileBytes(path()), reported && !faulty.failedAfterRename() ? kBefore : after);
                    EXPECT_EQ(strayFiles(), QStringList());
                }
            }
        }
    }

    QTemporaryDir folder;
};

const FaultKind kFaultKinds[] = {
    {Call::Open, EACCES, true},   {Call::Pread, EIO, true},     {Call::Write, ENOSPC, true},
    {Call::Fsync, EIO, true},     {Call::FolderSync, EIO, true}, {Call::Fchmod, EPERM, true},
    {Call::Rename, EXDEV, true},  {Call::Readlink, EIO, true},  {Call::Close, EIO, false},
    {Call::Stat, EIO, false},     {Call::Fstat, EIO, true},     {Call::Lock, EIO, true},
    // Keeping the owner is allowed to fail, and the group is tried again on its own.
    {Call::Fchown, EPERM, false},
};

TEST_F(FileFaults, FailingAnyCallLeavesOldOrNewBytesAndNoTemporaryFile)
{
    failEachCallInTurn(kFaultKinds);
}

// Where the file system refuses file locks the held-file is the lock: whatever call fails while it is
// taken, held and let go, neither a held-file nor a temporary file of one is left to make the next change
// wait. Reading the boot id, fitting the held-file's permissions and looking for leftovers may fail
// unnoticed; a failing removal is left out, as what it fails to remove stays by its nature.
TEST_F(FileFaults, WithoutFileLocksFailingAnyCallLeavesOldOrNewBytesAndNoLockBehind)
{
    const FaultKind kinds[] = {
        {Call::Open, EACCES, false},  {Call::Pread, EIO, false},   {Call::Write, ENOSPC, true},
        {Call::Fsync, EIO, true},     {Call::FolderSync, EIO, true}, {Call::Fchmod, EPERM, false},
        {Call::Rename, EXDEV, true},  {Call::Readlink, EIO, true}, {Call::Close, EIO, false},
        {Call::Stat, EIO, false},     {Call::Fstat, EIO, false},   {Call::Fchown, EPERM, false},
        {Call::Lstat, EIO, false},    {Call::Link, EIO, true},
    };
    for (const FaultKind& kind : kinds)
        EXPECT_TRUE(someOperationCalls(kind.call, refusingFileLocks)) << modeltest::callName(kind.call);
    failEachCallInTurn(kinds, refusingFileLocks);
}

TEST_F(FileFaults, EveryKindOfCallIsExercised)
{
    // Guards the test above against passing because a kind of call is never made.
    for (const Call call : {Call::Open, Call::Pread, Call::Write, Call::Fsync, Call::FolderSync, Call::Fchmod,
                            Call::Rename, Call::Readlink, Call::Close, Call::Stat, Call::Fstat, Call::Lock,
                            Call::Fchown})
        EXPECT_TRUE(someOperationCalls(call)) << modeltest::callName(call);
}

TEST_F(FileFaults, ShortWritesAreContinuedUntilEveryByteIsWritten)
{
    for (const std::size_t limit : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        for (const Operation& operation : kOperations) {
            SCOPED_TRACE(::testing::Message() << operation.name << ", writes of at most " << limit << " bytes");
            const QByteArray after = expectedAfter(operation);
            writeFileBytes(path(), kBefore);
            FaultyFileSystem faulty;
            faulty.limitWrites(limit);
            operation.run(TemplateFile(path(), faulty));
            EXPECT_EQ(fileBytes(path()), after);
            // Every operation writes at least one whole record.
            EXPECT_GE(faulty.calls(Call::Write), static_cast<int>(model::Nyomtatvany::kSize / limit));
        }
    }
}

TEST_F(FileFaults, DiskFullAfterPartOfTheContentKeepsTheOldFile)
{
    writeFileBytes(path(), kBefore);
    FaultyFileSystem faulty;
    faulty.limitWrites(5000);
    faulty.failNth(Call::Write, 3, ENOSPC);
    try {
        TemplateFile(path(), faulty).append(makeRecord(9));
        ADD_FAILURE() << "a full disk went unreported";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Nincs elég hely a lemezen"))) << error.what();
    }
    EXPECT_EQ(fileBytes(path()), kBefore);
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(FileFaults, InterruptedWritesAreRetried)
{
    const QByteArray after = expectedAfter(kOperations[1]);
    writeFileBytes(path(), kBefore);
    FaultyFileSystem faulty;
    faulty.failNth(Call::Write, 1, EINTR);
    kOperations[1].run(TemplateFile(path(), faulty));
    EXPECT_EQ(fileBytes(path()), after);
}

TEST_F(FileFaults, TakenTemporaryNameIsReplacedByAFreshOne)
{
    const QByteArray after = expectedAfter(kOperations[2]);
    writeFileBytes(path(), kBefore);
    FaultyFileSystem faulty;
    // The first open is the lock file's, the second reads the file, the third creates the temporary.
    faulty.failNth(Call::Open, 3, EEXIST);
    kOperations[2].run(TemplateFile(path(), faulty));
    EXPECT_EQ(fileBytes(path()), after);
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(FileFaults, FolderSyncThatTheFileSystemDoesNotOfferIsAccepted)
{
    const QByteArray after = expectedAfter(kOperations[0]);
    writeFileBytes(path(), kBefore);
    FaultyFileSystem faulty;
    faulty.failNth(Call::FolderSync, 1, EINVAL);
    EXPECT_NO_THROW(kOperations[0].run(TemplateFile(path(), faulty)));
    EXPECT_EQ(fileBytes(path()), after);
}

// At start-up a file that cannot be read, or created for a reason other than the folder's permissions,
// is reported; a folder the user may not write into leaves the file missing, listed as empty.
TEST_F(FileFaults, FileThatCannotBeOpenedOrCreatedAtStartupIsReported)
{
    struct Case {
        int failingOpen; // 1 opens the file to read it, 2 creates it
        int error;
        const char* reason; // nullptr: no report
    };
    const Case cases[] = {
        {1, EACCES, "Nincs jogosultság"},
        {2, EIO, "Írási vagy olvasási hiba az adathordozón"},
        {2, ENOSPC, "Nincs elég hely a lemezen"},
        {2, EACCES, nullptr},
        {2, EROFS, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "open " << c.failingOpen << " fails with " << std::strerror(c.error));
        FaultyFileSystem faulty;
        faulty.failNth(Call::Open, c.failingOpen, c.error);
        try {
            TemplateFile(path(), faulty).openOrCreate();
            EXPECT_EQ(c.reason, nullptr) << "the failure went unreported";
        } catch (const Error& error) {
            ASSERT_NE(c.reason, nullptr) << error.what();
            EXPECT_TRUE(error.message().contains(path())) << error.what();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.reason))) << error.what();
        }
        EXPECT_FALSE(QFile::exists(path()));
    }
}

} // namespace
