// The real shell's parts that reach nobody: whether a file exists, and a start that cannot succeed.

#include "toolkit/shell/DesktopShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DesktopShellTest, AFileExistsAFolderOrAMissingFileDoesNot)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("MSINFO32.EXE")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    toolkit::DesktopShell shell;
    EXPECT_TRUE(shell.fileExists(file.fileName()));
    EXPECT_FALSE(shell.fileExists(dir.path()));
    EXPECT_FALSE(shell.fileExists(dir.filePath(QStringLiteral("missing"))));
}

TEST(DesktopShellTest, StartingAMissingProgramFails)
{
    QTemporaryDir dir;
    toolkit::DesktopShell shell;
    EXPECT_FALSE(shell.startProgram(dir.filePath(QStringLiteral("no-such-program"))));
}

} // namespace
