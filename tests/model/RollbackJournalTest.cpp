// A save or a modification writes one record in place under a rollback journal. A copy of the program
// killed at any step of it leaves the file to be put back by the next copy, at its start or at its next
// change: afterwards the file holds exactly its old bytes or exactly its new ones, and no journal is left.
// A journal that is itself not whole was cut off before the file was touched, and is removed unused.
#include "model/Error.h"
#include "model/TemplateFile.h"

#include "FaultyFileSystem.h"
#include "TemplateFileFixture.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <array>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using model::Error;
using model::Nyomtatvany;
using model::TemplateFile;
using model::TemplateRef;
using modeltest::Call;
using modeltest::FaultyFileSystem;
using modeltest::fileBytes;
using modeltest::fileOf;
using modeltest::makeRecord;
using modeltest::writeFileBytes;

// Records and journals are written in several parts, so that a kill can fall between them.
constexpr std::size_t kWriteLimit = 2000;

const QByteArray kTail(100, 'x'); // a partial record at the end of a file

struct Operation {
    const char* name;
    QByteArray before;
    std::function<void(const TemplateFile&)> run;
};

const Operation kOperations[] = {
    {"write in place", fileOf({1, 2, 3}, kTail), [](const TemplateFile& f) { f.write(2, makeRecord(9)); }},
    {"append over a partial record", fileOf({1, 2}, kTail), [](const TemplateFile& f) { f.append(makeRecord(9)); }},
    {"save a new template", fileOf({1, 2}),
     [](const TemplateFile& f) {
         Nyomtatvany record = makeRecord(9);
         f.appendNew(record);
     }},
    {"modify the chosen template", fileOf({1, 2, 3}),
     [](const TemplateFile& f) {
         Nyomtatvany record = makeRecord(9);
         f.rewrite(TemplateRef::of(2, makeRecord(2)), record);
     }},
};

// How a copy of the program that comes after a killed one finds the file.
struct Restart {
    const char* name;
    std::function<void(const TemplateFile&)> run;
};

const Restart kRestarts[] = {
    {"start-up", [](const TemplateFile& f) { f.openOrCreate(); }},
    {"the next change", [](const TemplateFile& f) { f.append(makeRecord(7)); }},
};

class RollbackJournal : public modeltest::TemplateFileFixture {
protected:
    QString journalPath() const { return folder.filePath(".Nyomtatvanyok.dat-journal"); }

    // Everything in the folder but the file and its lock file, which stays for good.
    QStringList strayFiles() const
    {
        QStringList entries =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        entries.removeOne("Nyomtatvanyok.dat");
        entries.removeOne(".Nyomtatvanyok.dat.lock");
        return entries;
    }

    // The bytes that `run` leaves over `before` when nothing fails.
    QByteArray afterRunning(const QByteArray& before, const std::function<void(const TemplateFile&)>& run) const
    {
        writeFileBytes(file.path(), before);
        run(file);
        return fileBytes(file.path());
    }

    // How many calls of each kind the operation makes over its file when nothing fails.
    std::array<int, static_cast<std::size_t>(Call::kCount)> callsMade(const Operation& operation) const
    {
        writeFileBytes(file.path(), operation.before);
        FaultyFileSystem counting;
        counting.limitWrites(kWriteLimit);
        operation.run(TemplateFile(file.path(), counting));
        std::array<int, static_cast<std::size_t>(Call::kCount)> calls{};
        for (std::size_t kind = 0; kind < calls.size(); ++kind)
            calls[kind] = counting.calls(static_cast<Call>(kind));
        return calls;
    }

    // Runs the operation over its file in a child process that is killed as it makes the `nth` call of
    // `kind`; fails the test when the child was not killed.
    void runKilledAt(const Operation& operation, Call kind, int nth) const
    {
        writeFileBytes(file.path(), operation.before);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyFileSystem faulty;
            faulty.limitWrites(kWriteLimit);
            faulty.killAt(kind, nth);
            try {
                operation.run(TemplateFile(file.path(), faulty));
            } catch (const Error&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
    }
};

TEST_F(RollbackJournal, KilledAtAnyStepTheFileHoldsItsOldOrNewBytesOnceTheNextCopyHasPutItBack)
{
    int halfWritten = 0;
    for (const Operation& operation : kOperations) {
        const QByteArray after = afterRunning(operation.before, operation.run);
        ASSERT_NE(after, operation.before);
        const auto callsOfKind = callsMade(operation);
        for (const Restart& restart : kRestarts) {
            const QByteArray restartedOld = afterRunning(operation.before, restart.run);
            const QByteArray restartedNew = afterRunning(after, restart.run);
            for (std::size_t kind = 0; kind < callsOfKind.size(); ++kind) {
                const auto call = static_cast<Call>(kind);
                const int calls = callsOfKind[kind];
                for (int nth = 1; nth <= calls; ++nth) {
                    SCOPED_TRACE(::testing::Message() << operation.name << ", killed at " << modeltest::callName(call)
                                                      << " call " << nth << " of " << calls << ", then "
                                                      << restart.name);
                    runKilledAt(operation, call, nth);
                    if (HasFatalFailure())
                        return;
                    const QByteArray left = fileBytes(file.path());
                    halfWritten += left != operation.before && left != after ? 1 : 0;

                    restart.run(file);

                    const QByteArray now = fileBytes(file.path());
                    EXPECT_TRUE(now == restartedOld || now == restartedNew)
                        << "the file holds neither its old bytes nor its new ones";
                    EXPECT_EQ(strayFiles(), QStringList());
                }
            }
        }
    }
    // Guards the test against passing because no kill ever fell while a record was half written.
    EXPECT_GT(halfWritten, 0);
}

// A journal cut off at any point, or damaged, or cleared when its change was done, is no journal: the file
// was not touched while it was written, so it is removed unused. The file is given its new bytes here, so
// that putting back what a journal saved would show.
TEST_F(RollbackJournal, AJournalThatIsNotWholeIsRemovedUnused)
{
    const Operation& operation = kOperations[0];
    const QByteArray after = afterRunning(operation.before, operation.run);
    // Killed as the record written in place is about to be synced: the journal is whole and synced.
    runKilledAt(operation, Call::Fsync, 2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(fileBytes(file.path()), after);
    const QByteArray whole = fileBytes(journalPath());

    struct Case {
        const char* what;
        QByteArray journal;
        bool putBack;
    };
    const auto changedAt = [&](qsizetype at) {
        QByteArray changed = whole;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        return changed;
    };
    const Case cases[] = {
        {"whole", whole, true},
        {"empty", QByteArray(), false},
        {"cut off in its header", whole.first(40), false},
        {"its header alone", whole.first(64), false},
        {"cut off in the saved bytes", whole.first(whole.size() / 2), false},
        {"one byte short", whole.first(whole.size() - 1), false},
        {"one byte too many", whole + 'x', false},
        {"the saved length changed", changedAt(8), false},
        {"a saved byte changed", changedAt(whole.size() - 1), false},
        {"its header cleared, as when its change was done", QByteArray(8, '\0') + whole.sliced(8), false},
        {"a page of zeros, as a power cut may leave it", QByteArray(whole.size(), '\0'), false},
    };
    for (const Case& c : cases) {
        for (const Restart& restart : kRestarts) {
            SCOPED_TRACE(::testing::Message() << c.what << ", then " << restart.name);
            const QByteArray expected = afterRunning(c.putBack ? operation.before : after, restart.run);
            writeFileBytes(file.path(), after);
            writeFileBytes(journalPath(), c.journal);
            restart.run(file);
            EXPECT_EQ(fileBytes(file.path()), expected);
            EXPECT_EQ(strayFiles(), QStringList());
        }
    }
}

// Whoever may change the file may have to put back what this copy left: the journal takes the file's
// group and permission bits, and no more.
TEST_F(RollbackJournal, TheJournalMayBeReadByWhoeverMayChangeTheFileAndNoOneElse)
{
    for (const mode_t mode : {mode_t{0600}, mode_t{0660}, mode_t{0640}}) {
        SCOPED_TRACE(::testing::Message() << "file mode " << std::oct << mode);
        writeFileBytes(file.path(), kOperations[0].before);
        ASSERT_EQ(::chmod(QFile::encodeName(file.path()).constData(), mode), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyFileSystem faulty;
            faulty.killAt(Call::Fsync, 2);
            kOperations[0].run(TemplateFile(file.path(), faulty));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        struct stat journal {};
        struct stat templates {};
        ASSERT_EQ(::stat(QFile::encodeName(journalPath()).constData(), &journal), 0);
        ASSERT_EQ(::stat(QFile::encodeName(file.path()).constData(), &templates), 0);
        EXPECT_EQ(journal.st_mode & 07777, mode);
        EXPECT_EQ(journal.st_gid, templates.st_gid);
        file.openOrCreate();
        EXPECT_EQ(fileBytes(file.path()), kOperations[0].before);
    }
}

// Writing the record fails, and so does putting the old bytes back: the journal stays, the user is told
// that the old content comes back, and the next change puts it back before it makes its own.
TEST_F(RollbackJournal, WhenPuttingBackFailsTooTheJournalStaysForTheNextChange)
{
    struct Fault {
        Call call;
        int nth;
        int error;
    };
    struct Case {
        const char* what;
        const Operation& operation;
        Fault writing;
        Fault puttingBack;
    };
    // A journal of a whole record takes three writes, one of a partial record one.
    const Case cases[] = {
        {"writing a record in place, then writing its old bytes back", kOperations[0], {Call::Write, 5, ENOSPC},
         {Call::Write, 6, EIO}},
        {"appending over a partial record, then cutting the file back", kOperations[1], {Call::Write, 3, ENOSPC},
         {Call::Truncate, 1, EIO}},
    };
    const auto appendSeven = [](const TemplateFile& f) { f.append(makeRecord(7)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray expected = afterRunning(c.operation.before, appendSeven);
        writeFileBytes(file.path(), c.operation.before);
        FaultyFileSystem faulty;
        faulty.limitWrites(kWriteLimit);
        faulty.failNth(c.writing.call, c.writing.nth, c.writing.error);
        faulty.failNth(c.puttingBack.call, c.puttingBack.nth, c.puttingBack.error);
        try {
            c.operation.run(TemplateFile(file.path(), faulty));
            ADD_FAILURE() << "the failure went unreported";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(file.path())) << error.what();
            EXPECT_TRUE(error.message().contains(model::systemReason(c.writing.error))) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("visszaállítja"))) << error.what();
            EXPECT_FALSE(error.changeLanded());
        }
        EXPECT_EQ(faulty.calls(c.puttingBack.call), c.puttingBack.nth);
        ASSERT_TRUE(QFile::exists(journalPath()));
        EXPECT_NE(fileBytes(file.path()), c.operation.before) << "nothing was half written, so nothing was tested";

        appendSeven(file);
        EXPECT_EQ(fileBytes(file.path()), expected);
        EXPECT_EQ(strayFiles(), QStringList());
    }
}

// Once its header is cleared the change is made: a journal that then cannot be removed stays cleared, the
// change stands, and the next change removes the journal without putting anything back.
TEST_F(RollbackJournal, AJournalLeftAfterItsChangeWasMadeChangesNothing)
{
    const Operation& operation = kOperations[0];
    const auto appendSeven = [](const TemplateFile& f) { f.append(makeRecord(7)); };
    const QByteArray after = afterRunning(operation.before, operation.run);
    const QByteArray afterBoth = afterRunning(after, appendSeven);
    writeFileBytes(file.path(), operation.before);
    FaultyFileSystem faulty;
    faulty.failNth(Call::Unlink, 1, EIO);
    EXPECT_NO_THROW(operation.run(TemplateFile(file.path(), faulty)));
    EXPECT_EQ(faulty.calls(Call::Unlink), 1);
    EXPECT_EQ(fileBytes(file.path()), after);
    ASSERT_TRUE(QFile::exists(journalPath()));

    appendSeven(file);
    EXPECT_EQ(fileBytes(file.path()), afterBoth);
    EXPECT_EQ(strayFiles(), QStringList());
}

// A save or a modification changes the file where it lies, leaving its inode; a deletion replaces it.
TEST_F(RollbackJournal, SavesAndModificationsWriteInPlaceAndDeletionsReplaceTheFile)
{
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        writeFileBytes(file.path(), operation.before);
        const model::FileStamp before = file.stamp();
        operation.run(file);
        EXPECT_EQ(file.stamp().inode, before.inode);
    }
    const model::FileStamp before = file.stamp();
    file.remove(1);
    EXPECT_NE(file.stamp().inode, before.inode);
}

// Something in the journal's place that is no file cannot be a journal, nor can it be replaced by one:
// the change is refused naming it, and nothing changes.
TEST_F(RollbackJournal, SomethingElseInTheJournalsPlaceIsReportedAndNothingChanges)
{
    const QByteArray name = QFile::encodeName(journalPath());
    const std::function<void()> makers[] = {
        [&] { ASSERT_TRUE(QDir(folder.path()).mkdir(".Nyomtatvanyok.dat-journal")); },
        [&] { ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); },
    };
    for (const std::function<void()>& make : makers) {
        writeFileBytes(file.path(), fileOf({1}));
        make();
        try {
            file.append(makeRecord(2));
            ADD_FAILURE() << "changed the file with something else in the journal's place";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(file.path())) << error.what();
            EXPECT_TRUE(error.message().contains(journalPath())) << error.what();
        }
        EXPECT_EQ(fileBytes(file.path()), fileOf({1}));
        ::rmdir(name.constData());
        ::unlink(name.constData());
    }
}

// A journal found at start-up while another copy holds the lock is that copy's, of a change going on:
// start-up leaves it alone, without waiting. Once that copy is gone, the next start-up puts it back.
TEST_F(RollbackJournal, AtStartUpAJournalStaysWhileAnotherCopyHoldsTheLock)
{
    const Operation& operation = kOperations[0];
    const QByteArray after = afterRunning(operation.before, operation.run);
    runKilledAt(operation, Call::Fsync, 2);
    ASSERT_FALSE(HasFatalFailure());

    QProcess holder;
    holder.start(QStringLiteral(TEMPLATE_SHARER_CHILD), {file.path(), "hold"});
    ASSERT_TRUE(holder.waitForReadyRead(10'000));
    ASSERT_EQ(holder.readLine().trimmed(), "locked");
    EXPECT_NO_THROW(file.openOrCreate());
    EXPECT_TRUE(QFile::exists(journalPath()));
    EXPECT_EQ(fileBytes(file.path()), after);

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10'000));
    file.openOrCreate();
    EXPECT_EQ(fileBytes(file.path()), operation.before);
    EXPECT_EQ(strayFiles(), QStringList());
}

} // namespace
