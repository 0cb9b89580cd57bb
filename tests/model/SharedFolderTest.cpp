// Two colleagues share a group and a folder of that group (2770, no sticky bit), so either may replace any
// file in it. A symbolic link one of them leaves in place of the template file, of its lock file, of its
// journal or of another file the program changes beside it must not make the other's program write
// through it: the change is refused, naming the link and its owner, and the file the link points to stays as it was, or
// is not created. Only a link the user made in a folder no one else may write into is followed.
// A lock file that cannot be used is reported by its own name and what is wrong with it.
#include "model/Error.h"
#include "model/SafeFile.h"
#include "model/TemplateFile.h"

#include "FaultyFileSystem.h"
#include "TemplateFileFixture.h"
#include "TestRecords.h"
#include "tests/support/AsOrdinaryUser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using model::Error;
using model::FileSystem;
using model::TemplateFile;
using modeltest::fileBytes;
using modeltest::fileOf;
using modeltest::makeRecord;
using modeltest::writeFileBytes;
using testsupport::AsOrdinaryUser;

constexpr gid_t kOffice = 61'000;
const AsOrdinaryUser::User kAnna{61'001, 61'001, {kOffice}};
const AsOrdinaryUser::User kBela{61'002, 61'002, {kOffice}};

// How a message names the owner of a file: by name where the system knows one, else by number.
QString ownerShown(uid_t uid)
{
    const struct passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

QByteArray nameOf(const QString& path)
{
    return QFile::encodeName(path);
}

// Anna's folders: the one she shares with Béla, and her home, which only she may enter. Anna's template
// file lies in the shared folder; her own private file lies at home.
class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to act as two users";
        ASSERT_TRUE(root.isValid());
        ASSERT_EQ(::chmod(nameOf(root.path()).constData(), 0755), 0);
        makeFolder(shared, kAnna.uid, kOffice, 02770);
        makeFolder(home, kAnna.uid, kAnna.group, 0700);
        if (HasFatalFailure())
            return;
        for (const AsOrdinaryUser::User& user : {kAnna, kBela}) {
            const std::string unavailable = AsOrdinaryUser::unavailableIn(shared, user);
            if (!unavailable.empty())
                GTEST_SKIP() << unavailable;
        }
        writeTemplateAsAnna();
        const AsOrdinaryUser anna(kAnna);
        writeFileBytes(privateFile(), kPrivate);
    }

    // The template file as Anna keeps it: hers, of the office group, one template in it.
    void writeTemplateAsAnna() const
    {
        const AsOrdinaryUser anna(kAnna);
        writeFileBytes(templatePath(), fileOf({1}));
        EXPECT_EQ(::chmod(nameOf(templatePath()).constData(), 0660), 0);
    }

    static void makeFolder(const QString& path, uid_t owner, gid_t group, mode_t mode)
    {
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_EQ(::chown(nameOf(path).constData(), owner, group), 0);
        ASSERT_EQ(::chmod(nameOf(path).constData(), mode), 0);
    }

    QString templatePath() const { return shared + "/Nyomtatvanyok.dat"; }
    QString privateFile() const { return home + "/.bashrc"; }
    // A file that Anna's session would run at her next login, and that does not exist yet.
    QString autostartFile() const { return home + "/.config/autostart/frissites.desktop"; }

    // Béla puts a link to `target` in the place of `name` in the shared folder.
    void plantAsBela(const QString& name, const QString& target) const
    {
        const AsOrdinaryUser bela(kBela);
        QFile::remove(shared + '/' + name);
        ASSERT_EQ(::symlink(nameOf(target).constData(), nameOf(shared + '/' + name).constData()), 0);
    }

    static void expectRefusedNaming(const std::function<void()>& change, const QString& link, uid_t owner)
    {
        try {
            change();
            ADD_FAILURE() << "wrote through the link " << link.toStdString();
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("„%1”").arg(link))) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("„%1”").arg(ownerShown(owner)))) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("szimbolikus hivatkozás"))) << error.what();
        }
    }

    const QByteArray kPrivate = "Anna's own settings\n";
    QTemporaryDir root;
    const QString shared = root.filePath("kozos");
    const QString home = root.filePath("anna");
};

// Each file Anna's program changes in the shared folder, and the change that writes it.
struct ChangedFile {
    const char* what;
    const char* name;
    std::function<void(const QString& path)> change; // `path`: the shared template file's
};

const ChangedFile kChangedFiles[] = {
    {"the template file", "Nyomtatvanyok.dat", [](const QString& path) { TemplateFile(path).append(makeRecord(2)); }},
    {"the template file, opened to be changed", "Nyomtatvanyok.dat",
     [](const QString& path) { model::openRegularFile(FileSystem::posix(), nameOf(path), O_RDWR); }},
    {"the lock file", ".Nyomtatvanyok.dat.lock", [](const QString& path) { TemplateFile(path).append(makeRecord(2)); }},
    {"the journal", ".Nyomtatvanyok.dat-journal",
     [](const QString& path) { TemplateFile(path).append(makeRecord(2)); }},
    {"a file beside the template file", "Nyomtatvanyok.json",
     [](const QString& path) {
         model::replaceFile(FileSystem::posix(), QFileInfo(path).path() + "/Nyomtatvanyok.json", "{}");
     }},
};

TEST_F(SharedFolder, ALinkPlantedByAColleagueIsRefusedAndItsTargetStaysAsItWas)
{
    for (const ChangedFile& changed : kChangedFiles) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(::testing::Message() << changed.what << (dangling ? ", a link to a file still missing"
                                                                           : ", a link to Anna's own file"));
            const QString link = shared + '/' + changed.name;
            plantAsBela(changed.name, dangling ? autostartFile() : privateFile());
            {
                const AsOrdinaryUser anna(kAnna);
                expectRefusedNaming([&] { changed.change(templatePath()); }, link, kBela.uid);
            }
            EXPECT_EQ(fileBytes(privateFile()), kPrivate);
            EXPECT_FALSE(QFile::exists(autostartFile()));
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            ASSERT_TRUE(QFile::remove(link));
            // Where the link stood beside the template file, the template file stays as it was.
            if (QFile::exists(templatePath())) {
                EXPECT_EQ(fileBytes(templatePath()), fileOf({1}));
            }
            writeTemplateAsAnna();
        }
    }
}

// Anna's link to the shared template file, or Béla's, in her own folder or in the shared one: only a link
// that is Anna's, in a folder no one else may write into, is followed.
TEST_F(SharedFolder, OnlyTheUsersOwnLinkInAFolderOnlyTheUserWritesIsFollowed)
{
    struct Case {
        const char* what;
        const AsOrdinaryUser::User* owner;
        bool inHome;
        bool followed;
    };
    const Case cases[] = {
        {"Anna's link in her own folder", &kAnna, true, true},
        {"Anna's link in the shared folder", &kAnna, false, false},
        {"Béla's link in the shared folder", &kBela, false, false},
        {"Béla's link in Anna's folder", &kBela, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString link = (c.inHome ? home : shared) + "/sablonok.dat";
        ASSERT_EQ(::symlink(nameOf(templatePath()).constData(), nameOf(link).constData()), 0);
        ASSERT_EQ(::lchown(nameOf(link).constData(), c.owner->uid, c.owner->group), 0);
        {
            const AsOrdinaryUser anna(kAnna);
            const auto change = [&] { TemplateFile(link).append(makeRecord(2)); };
            if (c.followed)
                EXPECT_NO_THROW(change());
            else
                expectRefusedNaming(change, link, c.owner->uid);
        }
        EXPECT_EQ(fileBytes(templatePath()), c.followed ? fileOf({1, 2}) : fileOf({1}));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        ASSERT_TRUE(QFile::remove(link));
        writeTemplateAsAnna();
    }
}

// Béla's copy created the lock file with his own umask: Anna may not open it for writing.
TEST_F(SharedFolder, ALockFileTheUserMayNotWriteIsNamedWithItsOwnerAndPermissions)
{
    const QString lockFile = shared + "/.Nyomtatvanyok.dat.lock";
    {
        const AsOrdinaryUser bela(kBela);
        writeFileBytes(lockFile, {});
        ASSERT_EQ(::chmod(nameOf(lockFile).constData(), 0644), 0);
    }
    {
        const AsOrdinaryUser anna(kAnna);
        try {
            TemplateFile(templatePath()).append(makeRecord(2));
            ADD_FAILURE() << "changed the file without its lock";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(templatePath())) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("„%1” zárolófájl").arg(lockFile))) << error.what();
            EXPECT_TRUE(error.message().contains(model::systemReason(EACCES))) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("tulajdonosa „%1”").arg(ownerShown(kBela.uid))))
                << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("jogai: rw-r--r--"))) << error.what();
        }
    }
    EXPECT_EQ(fileBytes(templatePath()), fileOf({1}));
}

// A lock file that cannot be used, on any machine and as any user: the message names the template file,
// the lock file and the reason.
class LockFileProblem : public modeltest::TemplateFileFixture {
protected:
    QString lockFile() const { return folder.filePath(".Nyomtatvanyok.dat.lock"); }
};

TEST_F(LockFileProblem, IsReportedNamingTheLockFileAndWhatIsWrong)
{
    struct Case {
        const char* what;
        std::function<void(modeltest::FaultyFileSystem&)> prepare;
        int error;
    };
    const Case cases[] = {
        {"a lock file the user may not open",
         [&](modeltest::FaultyFileSystem& fs) {
             writeFileBytes(lockFile(), {});
             fs.failNth(modeltest::Call::Open, 1, EACCES);
         },
         EACCES},
        {"a folder in the lock file's place",
         [&](modeltest::FaultyFileSystem&) { ASSERT_TRUE(QDir(folder.path()).mkdir(".Nyomtatvanyok.dat.lock")); },
         EISDIR},
        {"a lock file that cannot be created",
         [](modeltest::FaultyFileSystem& fs) { fs.failNth(modeltest::Call::Open, 2, EIO); }, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(file.path(), fileOf({1}));
        modeltest::FaultyFileSystem faulty;
        c.prepare(faulty);
        try {
            TemplateFile(file.path(), faulty).append(makeRecord(2));
            ADD_FAILURE() << "changed the file without its lock";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(file.path())) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("„%1” zárolófájl").arg(lockFile()))) << error.what();
            EXPECT_TRUE(error.message().contains(model::systemReason(c.error))) << error.what();
        }
        EXPECT_EQ(fileBytes(file.path()), fileOf({1}));
        QDir(lockFile()).removeRecursively();
        QFile::remove(lockFile());
    }
}

} // namespace
