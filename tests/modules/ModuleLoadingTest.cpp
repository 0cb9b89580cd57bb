// Finding and loading the program's modules: beside the running program, once; and each way a module
// cannot be loaded told as a LoadError naming its file and the system's reason, never a crash.
#include "modules/Module.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Resolves the /proc/self/exe link to the running executable and takes its absolute folder, the
// folder moduleFolders must list first.
QString programFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

TEST(ModuleLoading, TheRunningProgramsFolderComesFirst)
{
    const QStringList folders = modules::moduleFolders();
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), programFolder());
    for (const QString& folder : folders) {
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
        // Holds even when the tests run from the program's folder, since each entry is compared
        // with the current path.
        EXPECT_NE(folder, QDir::currentPath()) << "the current folder is never searched";
    }
}

TEST(ModuleLoading, AModuleBesideTheProgramIsLoadedOnce)
{
    const void* first = modules::moduleEntry(QStringLiteral("libbrevaro-zip.so"), "brevaroZipModule");
    ASSERT_NE(first, nullptr);
    // Asking again for the same file and entry must return the very same pointer.
    EXPECT_EQ(modules::moduleEntry(QStringLiteral("libbrevaro-zip.so"), "brevaroZipModule"), first);
}

// Says which folder list a failure case builds. None leaves the list empty.
enum class Folder { Empty, NotAModule, WithoutTheEntry, None };

struct FailureCase {
    const char* name;
    Folder folder;
    const char* fileName;
    const char* reasonPart; // a part of the system's reason
};

// Lets gtest show a case by its name rather than as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class ModuleFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ModuleFailure, IsToldNamingTheFileAndTheReason)
{
    const FailureCase& c = GetParam();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QStringList folders;
    // named is the path the message must quote. The cases change it below: the program folder's
    // copy for WithoutTheEntry, the bare file name for None.
    QString named = QDir(empty.path()).filePath(QString::fromLatin1(c.fileName));
    switch (c.folder) {
    case Folder::Empty: folders << empty.path(); break;
    case Folder::NotAModule: {
        folders << empty.path();
        QFile notElf(named);
        ASSERT_TRUE(notElf.open(QIODevice::WriteOnly));
        notElf.write("no shared object");
        break;
    }
    case Folder::WithoutTheEntry:
        // The empty folder comes first, so the search has to pass a folder lacking the file before
        // it finds it beside the program.
        folders << empty.path() << programFolder();
        named = QDir(programFolder()).filePath(QString::fromLatin1(c.fileName));
        break;
    case Folder::None: named = QString::fromLatin1(c.fileName); break;
    }
    try {
        modules::moduleEntry(QString::fromLatin1(c.fileName),
                             c.folder == Folder::WithoutTheEntry ? "noSuchEntry" : "brevaroPdfModule", folders);
        FAIL() << "the module was loaded";
    } catch (const modules::LoadError& error) {
        const QString message = error.message();
        EXPECT_TRUE(message.startsWith(QStringLiteral("A program „"))) << message.toStdString();
        EXPECT_TRUE(message.contains(named + QStringLiteral("” része nem tölthető be: "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.reasonPart))) << message.toStdString();
        // what() must carry the same text as message().
        EXPECT_EQ(QString::fromStdString(error.what()), message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ModuleFailure,
    ::testing::Values(FailureCase{"MissingFromAnEmptyFolder", Folder::Empty, "libbrevaro-pdf.so", "No such file"},
                      FailureCase{"NotASharedObject", Folder::NotAModule, "libbrevaro-pdf.so", "file too short"},
                      FailureCase{"WithoutTheEntry", Folder::WithoutTheEntry, "libbrevaro-zip.so", "noSuchEntry"},
                      FailureCase{"NoFolderToLookIn", Folder::None, "libbrevaro-pdf.so", "nincs mappa"}),
    testsupport::CaseName());

} // namespace
