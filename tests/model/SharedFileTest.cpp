// Two copies of the program on one template file: each change holds the lock, works on the file as it is
// now and finds the chosen template where the other copy moved it, so nothing is lost, duplicated or
// changed that its user did not choose. A lock whose holder is stopped makes the others wait and then
// report; a killed holder's lock is gone. Where the file system refuses locks, a held-file linked into
// place whole stands in, with its stale rule. A change by another member of a group-shared folder keeps
// the file's group and mode. Start-up removes leftover temporary files only while no other copy changes
// the file.
#include "model/Error.h"
#include "model/Nyomtatvany.h"
#include "model/TemplateFile.h"
#include "model/ChangeLock.h"
#include "model/Trim.h"

#include "FaultyFileSystem.h"
#include "TemplateFileFixture.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>

#include <csignal>
#include <map>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

using model::Error;
using model::FileSystem;
using model::Nyomtatvany;
using model::TemplateFile;
using model::trimSpaces;
using modeltest::fileBytes;
using modeltest::fileOf;
using modeltest::makeRecord;
using modeltest::writeFileBytes;

using namespace std::chrono_literals;

class SharedFile : public modeltest::TemplateFileFixture {
protected:
    // Starts the child on the fixture's file with `arguments` after the file's path.
    std::unique_ptr<QProcess> startChild(const QStringList& arguments, const QString& path = {}) const
    {
        auto child = std::make_unique<QProcess>();
        child->start(QStringLiteral(TEMPLATE_SHARER_CHILD), QStringList{path.isEmpty() ? file.path() : path} + arguments);
        EXPECT_TRUE(child->waitForStarted());
        return child;
    }

    static void expectFinished(QProcess& child)
    {
        ASSERT_TRUE(child.waitForFinished(300'000));
        ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    }

    // Every record of the file by its trimmed name; a name found twice fails the test.
    std::map<QString, Nyomtatvany> recordsByName() const
    {
        const QByteArray bytes = fileBytes(file.path());
        EXPECT_EQ(bytes.size() % 5593, 0) << "the file is not whole";
        std::map<QString, Nyomtatvany> records;
        for (int k = 1; k <= TemplateFile::recordCountOf(bytes.size()); ++k) {
            const Nyomtatvany record = Nyomtatvany::decode(TemplateFile::recordIn(bytes, k));
            const QString name = trimSpaces(record.Nev.text());
            EXPECT_TRUE(records.emplace(name, record).second) << "duplicated: " << name.toStdString();
        }
        return records;
    }
};

Nyomtatvany named(const QString& name, int seed)
{
    Nyomtatvany record = makeRecord(seed);
    record.Nev.setText(name);
    return record;
}

TEST_F(SharedFile, TwoCopiesSavingModifyingAndDeletingLoseNothingAndChangeOnlyTheirOwn)
{
    constexpr int kRounds = 6;
    constexpr int kChangesPerCopy = 80;
    const quint32 seed = std::random_device{}();
    std::printf("random seed %u\n", seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", round " << round);
        QFile::remove(file.path());
        auto first = startChild({"share", "1", QString::number(kChangesPerCopy), QString::number(random.generate())});
        auto second = startChild({"share", "2", QString::number(kChangesPerCopy), QString::number(random.generate())});
        expectFinished(*first);
        expectFinished(*second);
        if (HasFatalFailure())
            return;

        std::map<QString, int> expected;
        for (QProcess* child : {first.get(), second.get()}) {
            for (const QByteArray& line : child->readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() == 2)
                    expected.emplace(QString::fromUtf8(parts[0]), parts[1].toInt());
            }
        }
        const std::map<QString, Nyomtatvany> records = recordsByName();
        ASSERT_EQ(records.size(), expected.size());
        for (const auto& [name, contentSeed] : expected) {
            const auto found = records.find(name);
            ASSERT_NE(found, records.end()) << "lost: " << name.toStdString();
            Nyomtatvany wanted = named(name, contentSeed);
            wanted.Sorszam = found->second.Sorszam;
            EXPECT_EQ(found->second, wanted) << "changed by the other copy: " << name.toStdString();
        }
    }
}

TEST_F(SharedFile, TwoCopiesSavingFreelyLandEverySave)
{
    constexpr int kSaves = 300;
    auto first = startChild({"save", "1", QString::number(kSaves)});
    auto second = startChild({"save", "2", QString::number(kSaves)});
    expectFinished(*first);
    expectFinished(*second);
    if (HasFatalFailure())
        return;
    const std::map<QString, Nyomtatvany> records = recordsByName();
    EXPECT_EQ(records.size(), 2U * kSaves);
    for (const int writer : {1, 2}) {
        for (int n = 0; n < kSaves; ++n) {
            const QString name = QStringLiteral("W%1-%2").arg(writer).arg(n);
            EXPECT_TRUE(records.contains(name)) << "lost: " << name.toStdString();
        }
    }
}

TEST_F(SharedFile, AStoppedHolderMakesTheOtherWaitAndReportAKilledOnesLockIsGone)
{
    writeFileBytes(file.path(), fileOf({1, 2}));
    auto holder = startChild({"hold"});
    ASSERT_TRUE(holder->waitForReadyRead(10'000));
    ASSERT_EQ(holder->readLine().trimmed(), "locked");
    ASSERT_EQ(::kill(static_cast<pid_t>(holder->processId()), SIGSTOP), 0);

    const TemplateFile waiting(file.path(), FileSystem::posix(), 400ms);
    QElapsedTimer clock;
    clock.start();
    try {
        waiting.append(makeRecord(3));
        ADD_FAILURE() << "changed the file while another copy held the lock";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("másik példány"))) << error.what();
        EXPECT_TRUE(error.message().contains(file.path())) << error.what();
    }
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}));

    ASSERT_EQ(::kill(static_cast<pid_t>(holder->processId()), SIGKILL), 0);
    ASSERT_TRUE(holder->waitForFinished(10'000));
    clock.restart();
    waiting.append(makeRecord(3));
    EXPECT_LT(clock.elapsed(), 400);
    EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2, 3}));
}

TEST_F(SharedFile, AtStartUpLeftoverTemporaryFilesStayWhileAnotherCopyHoldsTheLock)
{
    writeFileBytes(file.path(), fileOf({1}));
    const QString leftover = folder.filePath(".Nyomtatvanyok.dat.tmp-abc");
    writeFileBytes(leftover, fileOf({7}));
    auto holder = startChild({"hold"});
    ASSERT_TRUE(holder->waitForReadyRead(10'000));
    ASSERT_EQ(holder->readLine().trimmed(), "locked");

    // Start-up goes on without waiting for the lock, and without the clean-up.
    EXPECT_NO_THROW(file.openOrCreate());
    EXPECT_TRUE(QFile::exists(leftover));

    holder->kill();
    ASSERT_TRUE(holder->waitForFinished(10'000));
    file.openOrCreate();
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(fileBytes(file.path()), fileOf({1}));
}

// Where the file system refuses open-file locks, a held-file naming its holder is the lock.
// A process number that ran and is gone: a child that has ended and been waited for; -1 when none could run.
pid_t endedProcess()
{
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    if (ended < 0 || ::waitpid(ended, nullptr, 0) != ended)
        return -1;
    return ended;
}

class RefusedLocks : public SharedFile {
protected:
    QString heldFile() const { return folder.filePath(".Nyomtatvanyok.dat.lock-held"); }

    // The temporary files that hold a holder on its way to become the held-file.
    QStringList heldFileTemporaries() const
    {
        return QDir(folder.path()).entryList({"..Nyomtatvanyok.dat.lock-held.tmp-*"}, QDir::Files | QDir::Hidden);
    }

    // The held-file's line, checked to name `pid` on this machine.
    void expectHeldBy(qint64 pid) const
    {
        const QList<QByteArray> holder = fileBytes(heldFile()).trimmed().split(' ');
        ASSERT_EQ(holder.size(), 4) << "host, process number, boot id and time";
        EXPECT_EQ(holder[0], QSysInfo::machineHostName().toUtf8());
        EXPECT_EQ(holder[1], QByteArray::number(pid));
        QFile bootId(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        if (bootId.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(holder[2], bootId.readAll().trimmed());
        }
        EXPECT_TRUE(QDateTime::fromString(QString::fromLatin1(holder[3]), Qt::ISODate).isValid())
            << holder[3].constData();
    }

    // A change on a file system that refuses file locks, let wait no more than a live holder's lock takes.
    void expectChangeLandsAtOnce()
    {
        writeFileBytes(file.path(), fileOf({1}));
        modeltest::FaultyFileSystem refusing;
        refusing.failNth(modeltest::Call::Lock, 1, ENOLCK);
        EXPECT_NO_THROW(TemplateFile(file.path(), refusing, 300ms).append(makeRecord(2)));
        EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}));
        EXPECT_FALSE(QFile::exists(heldFile()));
        EXPECT_EQ(heldFileTemporaries(), QStringList());
    }

    // A change whose file system refuses the lock; the held-file's holder is `holder`, its age `age`.
    void changeWithHeldFile(const QByteArray& holder, std::chrono::seconds age, bool expectDone)
    {
        writeFileBytes(file.path(), fileOf({1}));
        if (!holder.isNull()) {
            writeFileBytes(heldFile(), holder);
            const time_t then = ::time(nullptr) - static_cast<time_t>(age.count());
            const struct utimbuf times {then, then};
            ASSERT_EQ(::utime(QFile::encodeName(heldFile()).constData(), &times), 0);
        }
        modeltest::FaultyFileSystem refusing;
        refusing.failNth(modeltest::Call::Lock, 1, ENOLCK);
        const TemplateFile shared(file.path(), refusing, 300ms);
        try {
            shared.append(makeRecord(2));
            EXPECT_TRUE(expectDone) << "changed although a live holder held the lock";
            EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}));
            EXPECT_FALSE(QFile::exists(heldFile())) << "the held-file stayed after the change";
        } catch (const Error& error) {
            EXPECT_FALSE(expectDone) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("másik példány"))) << error.what();
            EXPECT_EQ(fileBytes(file.path()), fileOf({1}));
            EXPECT_TRUE(QFile::exists(heldFile()));
        }
        EXPECT_EQ(refusing.calls(modeltest::Call::Lock), 1);
    }
};

TEST_F(RefusedLocks, AHeldFileStandsInAndGoesAfterTheChange)
{
    changeWithHeldFile(QByteArray(), 0s, true);
}

TEST_F(RefusedLocks, AHeldFileIsStaleWhenItsHolderIsGoneOrItIsOld)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const pid_t ended = endedProcess();
    ASSERT_GT(ended, 0);
    const QByteArray live = host + ' ' + QByteArray::number(::getpid()) + '\n';

    struct Case {
        const char* what;
        QByteArray holder;
        std::chrono::seconds age;
        bool stale;
    };
    const Case cases[] = {
        {"a live holder on this host", live, 0s, false},
        {"a gone holder on this host", host + ' ' + QByteArray::number(ended) + '\n', 0s, true},
        {"a holder on another host, fresh", "masik-gep 1\n", 0s, false},
        {"a holder on another host, old", "masik-gep 1\n", 180s, true},
        {"an unknown holder, fresh", "", 0s, false},
        {"a live holder, old", live, 180s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        changeWithHeldFile(c.holder, c.age, c.stale);
        QFile::remove(heldFile());
    }
}

// The held-file is whole from the moment it exists: linked into place, or where the file system makes no
// hard links, created and written at once. It goes with the lock and leaves no temporary file.
TEST_F(RefusedLocks, TheHeldFileNamesItsHolderAsSoonAsItIsTaken)
{
    const QByteArray target = QFile::encodeName(file.path());
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "linked into place" : "created in place, without hard links");
        modeltest::FaultyFileSystem refusing;
        refusing.failNth(modeltest::Call::Lock, 1, ENOLCK);
        if (!hardLinks)
            refusing.failNth(modeltest::Call::Link, 1, EPERM);
        {
            const model::ChangeLock lock(refusing, target, file.path(), 300ms);
            expectHeldBy(::getpid());
            EXPECT_EQ(heldFileTemporaries(), QStringList());
        }
        EXPECT_EQ(refusing.calls(modeltest::Call::Link), 1);
        EXPECT_FALSE(QFile::exists(heldFile()));
        EXPECT_EQ(heldFileTemporaries(), QStringList());
    }
}

TEST_F(RefusedLocks, AKilledHolderOfTheHeldFileIsStaleAtOnce)
{
    auto holder = startChild({"hold-without-locks"});
    ASSERT_TRUE(holder->waitForReadyRead(10'000));
    ASSERT_EQ(holder->readLine().trimmed(), "locked");
    expectHeldBy(holder->processId());

    holder->kill();
    ASSERT_TRUE(holder->waitForFinished(10'000));
    expectChangeLandsAtOnce();
}

// Killed at any step of taking the held-file, a holder leaves no held-file without its holder in it, and
// nothing that makes the next change wait.
TEST_F(RefusedLocks, AHolderKilledWhileTakingTheHeldFileLeavesNothingThatBlocks)
{
    struct Case {
        const char* call;
        const char* what;
        bool heldFileStays;
    };
    const Case cases[] = {
        {"write", "writing its holder", false},
        {"link", "about to link the held-file into place", false},
        {"unlink", "about to remove its temporary file after linking it", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto taking = startChild({"killed-taking", c.call, "1"});
        ASSERT_TRUE(taking->waitForFinished(10'000));
        ASSERT_EQ(taking->exitStatus(), QProcess::CrashExit) << taking->readAllStandardError().toStdString();
        ASSERT_EQ(QFile::exists(heldFile()), c.heldFileStays);
        if (c.heldFileStays)
            expectHeldBy(taking->readAllStandardOutput().trimmed().toLongLong());
        expectChangeLandsAtOnce();
    }
}

// Temporary files of holders killed before they linked theirs go when the next holder takes the
// held-file, but those whose holder may still run: this very process, or a fresh one on another machine.
TEST_F(RefusedLocks, HeldFileTemporariesOfGoneHoldersGoWithTheNextHolder)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const pid_t ended = endedProcess();
    ASSERT_GT(ended, 0);

    struct Case {
        const char* name;
        QByteArray holder;
        bool stays;
    };
    const Case cases[] = {
        {"..Nyomtatvanyok.dat.lock-held.tmp-gone", host + ' ' + QByteArray::number(ended) + " - 2024-01-01T00:00:00Z\n",
         false},
        {"..Nyomtatvanyok.dat.lock-held.tmp-empty", "", false},
        {"..Nyomtatvanyok.dat.lock-held.tmp-live", host + ' ' + QByteArray::number(::getpid()) + '\n', true},
        {"..Nyomtatvanyok.dat.lock-held.tmp-elsewhere", "masik-gep 1 - 2024-01-01T00:00:00Z\n", true},
    };
    for (const Case& c : cases)
        writeFileBytes(folder.filePath(c.name), c.holder);

    writeFileBytes(file.path(), fileOf({1}));
    modeltest::FaultyFileSystem refusing;
    refusing.failNth(modeltest::Call::Lock, 1, ENOLCK);
    TemplateFile(file.path(), refusing, 300ms).append(makeRecord(2));

    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(folder.filePath(c.name)), c.stays) << c.name;
    EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}));
}

// A colleague of the file's group saves into a group-shared folder, and then deletes a template: the file
// keeps its group and mode, so that the next colleague's program can still open it. Runs the changes as an
// unprivileged user.
TEST_F(SharedFile, AChangeByAnotherMemberOfTheGroupKeepsTheFilesGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the change as two other users (with setpriv)";
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        GTEST_SKIP() << "setpriv is not installed";
    constexpr uid_t kOwner = 61'001;
    constexpr uid_t kColleague = 61'002;
    constexpr gid_t kShared = 61'000;
    // The colleague's own group differs from the shared one, as a user's private group does.
    constexpr gid_t kColleaguesOwn = 61'002;

    // The child and the folders above the shared one must be reachable by the other users.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    for (const mode_t folderMode : {mode_t{02770}, mode_t{0770}}) {
        SCOPED_TRACE(::testing::Message() << "folder mode " << std::oct << folderMode);
        const QString shared = folder.filePath(QStringLiteral("kozos-%1").arg(folderMode, 0, 8));
        ASSERT_TRUE(QDir().mkpath(shared));
        const QByteArray sharedName = QFile::encodeName(shared);
        ASSERT_EQ(::chown(sharedName.constData(), kOwner, kShared), 0);
        ASSERT_EQ(::chmod(sharedName.constData(), folderMode), 0);
        const QString path = shared + QStringLiteral("/Nyomtatvanyok.dat");
        writeFileBytes(path, fileOf({1}));
        const QByteArray pathName = QFile::encodeName(path);
        ASSERT_EQ(::chown(pathName.constData(), kOwner, kShared), 0);
        ASSERT_EQ(::chmod(pathName.constData(), 0660), 0);

        // A save writes in place, so the file stays its owner's; a deletion replaces the file, and only root
        // may give a file away, so it leaves the file the colleague's own.
        struct Change {
            QStringList arguments;
            uid_t owner;
            int records;
        };
        const Change changes[] = {{{"save", "2", "1"}, kOwner, 2}, {{"delete", "1"}, kColleague, 1}};
        for (const Change& change : changes) {
            SCOPED_TRACE(change.arguments.join(' ').toStdString());
            QProcess colleague;
            colleague.start(setpriv, QStringList{QStringLiteral("--reuid=%1").arg(kColleague),
                                                 QStringLiteral("--regid=%1").arg(kColleaguesOwn),
                                                 QStringLiteral("--groups=%1").arg(kShared),
                                                 QStringLiteral(TEMPLATE_SHARER_CHILD), path} +
                                         change.arguments);
            ASSERT_TRUE(colleague.waitForFinished(60'000));
            if (colleague.exitCode() != 0 && colleague.readAllStandardError().contains("setpriv"))
                GTEST_SKIP() << "this machine does not let setpriv change the user";
            ASSERT_EQ(colleague.exitCode(), 0) << colleague.readAllStandardError().toStdString();

            struct stat status {};
            ASSERT_EQ(::stat(pathName.constData(), &status), 0);
            EXPECT_EQ(status.st_gid, kShared);
            EXPECT_EQ(status.st_mode & 07777, 0660U);
            EXPECT_EQ(status.st_uid, change.owner);
            EXPECT_EQ(TemplateFile(path).recordCount(), change.records);
        }
    }
}

} // namespace
