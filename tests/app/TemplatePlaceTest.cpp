// Where the template file is kept: a named file, beside the program, or in the user's data folder.
#include "app/TemplatePlace.h"

#include "tests/support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Place = app::TemplateChoice::Place;

struct Case {
    const char* name;
    bool named;           // a file is named on the command line
    bool fileBeside;      // the program's folder already holds Nyomtatvanyok.dat
    bool writableFolder;  // the program's folder may be written
    bool installedThere;  // the program's folder is the one the program is installed to
    Place expected;
};

class TemplatePlaceTest : public ::testing::TestWithParam<Case> {
protected:
    // The folder is writable again, so that it can be removed.
    void TearDown() override
    {
        QFile::setPermissions(programFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString programFolder() const { return root_.filePath(QStringLiteral("bin")); }

    QTemporaryDir root_;
};

TEST_P(TemplatePlaceTest, ChoosesTheFile)
{
    const Case& c = GetParam();
    ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("bin")));
    const QString beside = programFolder() + QStringLiteral("/Nyomtatvanyok.dat");
    if (c.fileBeside) {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    if (!c.writableFolder) {
        // Read and enter only: even root may not write here by the rule.
        ASSERT_TRUE(QFile::setPermissions(programFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    }
    const QString named = root_.filePath(QStringLiteral("iroda/közös.dat"));
    const QString dataFolder = root_.filePath(QStringLiteral("home/.local/share"));
    // The install folder is compared as a folder, not as the text of its path.
    const QString installFolder = c.installedThere ? programFolder() + QStringLiteral("/.") : QStringLiteral("/usr/bin");
    const app::TemplatePlaces places{c.named ? named : QString(), programFolder(), installFolder, dataFolder};

    const app::TemplateChoice choice = app::chooseTemplateFile(places);

    EXPECT_EQ(choice.place, c.expected);
    switch (c.expected) {
    case Place::Named:
        EXPECT_EQ(choice.path, named);
        break;
    case Place::BesideProgram:
        EXPECT_EQ(choice.path, beside);
        break;
    case Place::UserData:
        EXPECT_EQ(choice.path, dataFolder + QStringLiteral("/brevaro/Nyomtatvanyok.dat"));
        break;
    }
    // Choosing creates nothing.
    EXPECT_FALSE(QFile::exists(dataFolder));
    EXPECT_EQ(QFile::exists(beside), c.fileBeside);
}

const Case cases[] = {
    {"NamedFileWinsOverAFileBeside", true, true, true, false, Place::Named},
    {"NamedFileWinsOverTheDataFolder", true, false, false, false, Place::Named},
    {"WritableFolderWithoutAFile", false, false, true, false, Place::BesideProgram},
    {"WritableFolderWithAFile", false, true, true, false, Place::BesideProgram},
    {"ReadOnlyFolderWithAFile", false, true, false, false, Place::BesideProgram},
    {"ReadOnlyFolderWithoutAFile", false, false, false, false, Place::UserData},
    {"InstallFolderThatMayBeWritten", false, false, true, true, Place::UserData},
    {"InstallFolderHoldingAFile", false, true, true, true, Place::BesideProgram},
};

INSTANTIATE_TEST_SUITE_P(Places, TemplatePlaceTest, ::testing::ValuesIn(cases),
                         testsupport::CaseName());

TEST(TemplateFolder, OnlyTheUsersDataFolderIsMade)
{
    QTemporaryDir root;
    const QString inData = root.filePath(QStringLiteral("share/brevaro/Nyomtatvanyok.dat"));
    const QString named = root.filePath(QStringLiteral("iroda/Nyomtatvanyok.dat"));

    app::makeTemplateFolder({Place::Named, named});
    app::makeTemplateFolder({Place::UserData, inData});

    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("iroda"))));
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("share/brevaro"))).isDir());
    EXPECT_FALSE(QFile::exists(inData));
}

TEST(MayWriteInto, FollowsThePermissionBitsAndNeedsAFolder)
{
    QTemporaryDir root;
    EXPECT_TRUE(app::mayWriteInto(root.path()));
    EXPECT_FALSE(app::mayWriteInto(root.filePath(QStringLiteral("nincs"))));
    QFile file(root.filePath(QStringLiteral("fájl")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(app::mayWriteInto(file.fileName()));

    ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(app::mayWriteInto(root.path()));
    ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace
