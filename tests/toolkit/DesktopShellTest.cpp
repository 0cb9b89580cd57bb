// The real shell's parts that reach nobody: finding a program on the search path, and a start that
// cannot succeed.

#include "toolkit/shell/DesktopShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three folders put on the search path, in order, for the lifetime of the object; the previous
// search path comes back when it goes.
class SearchPath {
public:
    SearchPath() : previous_(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(QStringList{folder(0), folder(1), folder(2)}.join(QLatin1Char(':'))));
    }
    ~SearchPath() { qputenv("PATH", previous_); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

    QString folder(int index) const { return folders_[index].path(); }
    QString file(int index, const QString& name) const { return folders_[index].filePath(name); }

    // Puts a file called name in folder `index`, executable or not.
    void addFile(int index, const QString& name, bool executable) const
    {
        QFile file(folders_[index].filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) {
            permissions |= QFile::ExeOwner;
        }
        ASSERT_TRUE(file.setPermissions(permissions));
    }

private:
    QTemporaryDir folders_[3];
    QByteArray previous_;
};

TEST(DesktopShellTest, FindsTheFirstExecutableProgramFileOnTheSearchPath)
{
    SearchPath path;
    // Not executable in the first folder: the second folder's executable one counts.
    path.addFile(0, QStringLiteral("hardinfo"), false);
    path.addFile(1, QStringLiteral("hardinfo"), true);
    // In two folders: the earlier folder's.
    path.addFile(1, QStringLiteral("kinfocenter"), true);
    path.addFile(2, QStringLiteral("kinfocenter"), true);
    // A folder of the program's name is no program.
    ASSERT_TRUE(QDir(path.folder(0)).mkdir(QStringLiteral("hardinfo2")));

    toolkit::DesktopShell shell;
    EXPECT_EQ(shell.findProgram(QStringLiteral("hardinfo")), path.file(1, QStringLiteral("hardinfo")));
    EXPECT_EQ(shell.findProgram(QStringLiteral("kinfocenter")), path.file(1, QStringLiteral("kinfocenter")));
    EXPECT_TRUE(shell.findProgram(QStringLiteral("hardinfo2")).isEmpty());
    EXPECT_TRUE(shell.findProgram(QStringLiteral("gnome-system-monitor")).isEmpty());
}

TEST(DesktopShellTest, StartingAMissingProgramFails)
{
    QTemporaryDir dir;
    toolkit::DesktopShell shell;
    EXPECT_FALSE(shell.startProgram(dir.filePath(QStringLiteral("no-such-program"))));
}

} // namespace
