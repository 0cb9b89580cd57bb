// The machine's registry names the first system information program found on the search path.

#include "toolkit/registry/SystemRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using toolkit::ERROR_FILE_NOT_FOUND;
using toolkit::ERROR_SUCCESS;
using toolkit::HKEY;
using toolkit::HKEY_LOCAL_MACHINE;
using toolkit::KEY_READ;
using toolkit::LSTATUS;
using toolkit::MemoryRegistry;
using toolkit::REG_NONE;
using toolkit::REG_SZ;
using toolkit::systemInformationPrograms;
using toolkit::systemRegistry;

// A folder of stand-in program files; only executable files count as programs.
class ProgramFolder {
public:
    // Creates an empty file and gives it owner read and write, adding owner execute only when
    // executable is true. A failed ASSERT returns from add alone, and the calling test goes on.
    void add(const QString& name, bool executable = true)
    {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) {
            permissions |= QFile::ExeOwner;
        }
        ASSERT_TRUE(file.setPermissions(permissions));
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // A search path of this one temporary folder, so only files added through add can be found.
    QStringList searchPath() const { return {dir_.path()}; }

private:
    QTemporaryDir dir_;
};

// The value the About window looks the program up by, or nothing.
std::optional<QString> sysInfoPath(MemoryRegistry& registry)
{
    HKEY key = 0;
    if (registry.openKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), KEY_READ,
                         key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // size goes in as the buffer's capacity and comes back as the length the registry reports.
    std::array<char, 1024> buffer{};
    std::uint32_t size = 1024;
    std::uint32_t type = REG_NONE;
    const LSTATUS status = registry.queryValue(key, QStringLiteral("PATH"), type, buffer, size);
    // The key is closed before the result is checked, so it is closed on every path after a
    // successful open.
    registry.closeKey(key);
    // A failed query, a value that is not a string, or an empty one all count as no program.
    if (status != ERROR_SUCCESS || type != REG_SZ || size == 0) {
        return std::nullopt;
    }
    // The reported size is taken to include a terminating null, which size - 1 drops. A
    // 20-character path reported as 21 gives 20 characters, and size 0 was rejected above.
    return QString::fromLocal8Bit(buffer.data(), static_cast<qsizetype>(size - 1));
}

TEST(SystemRegistryTest, ListsTheDedicatedProgramsFirst)
{
    // This order is the preference the lookup follows, from most to least preferred.
    EXPECT_EQ(systemInformationPrograms(),
              QStringList({QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
                           QStringLiteral("lshw-gtk"), QStringLiteral("gnome-system-monitor")}));
}

TEST(SystemRegistryTest, NamesTheMostPreferredProgramInstalled)
{
    ProgramFolder folder;
    // The files are created out of preference order. kinfocenter ranks above lshw-gtk and
    // gnome-system-monitor, so it is named whatever the creation order.
    folder.add(QStringLiteral("gnome-system-monitor"));
    folder.add(QStringLiteral("kinfocenter"));
    folder.add(QStringLiteral("lshw-gtk"));
    const auto registry = systemRegistry(folder.searchPath());
    EXPECT_EQ(sysInfoPath(*registry), folder.path(QStringLiteral("kinfocenter")));
}

TEST(SystemRegistryTest, EachProgramIsFoundWhenItIsTheOnlyOne)
{
    // Each program gets a fresh folder, so the lookup sees that file alone.
    for (const QString& program : systemInformationPrograms()) {
        ProgramFolder folder;
        folder.add(program);
        const auto registry = systemRegistry(folder.searchPath());
        EXPECT_EQ(sysInfoPath(*registry), folder.path(program)) << program.toStdString();
    }
}

TEST(SystemRegistryTest, AFileThatIsNotExecutableIsNoProgram)
{
    ProgramFolder folder;
    // hardinfo ranks above lshw-gtk but has no execute permission, so it is skipped.
    folder.add(QStringLiteral("hardinfo"), false);
    folder.add(QStringLiteral("lshw-gtk"));
    const auto registry = systemRegistry(folder.searchPath());
    EXPECT_EQ(sysInfoPath(*registry), folder.path(QStringLiteral("lshw-gtk")));
}

TEST(SystemRegistryTest, WithoutAnyProgramTheKeyIsMissing)
{
    ProgramFolder folder;
    folder.add(QStringLiteral("unrelated"));
    const auto registry = systemRegistry(folder.searchPath());
    // The key itself must be absent, not merely hold an empty value.
    HKEY key = 0;
    EXPECT_EQ(registry->openKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                KEY_READ, key),
              ERROR_FILE_NOT_FOUND);
}

} // namespace
