// Reading registry text values, and finding and starting the system information program.

#include "about/SysInfo.h"

#include "tests/support/CaseName.h"
#include "tests/support/InstalledRegistry.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedShell.h"

#include "toolkit/registry/SystemRegistry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using toolkit::HKEY;
using toolkit::HKEY_LOCAL_MACHINE;
using toolkit::LSTATUS;
using toolkit::MemoryRegistry;
using toolkit::REGSAM;
using toolkit::REG_EXPAND_SZ;
using toolkit::REG_SZ;
using toolkit::Registry;
using toolkit::setRegistry;
using toolkit::systemRegistry;
using toolkit::vbOKOnly;

const QString MsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// ---- GetKeyValue

struct KeyValueCase {
    const char* name;
    QString keyName;
    QString valueName;
    bool found;
    QString value;
};

class GetKeyValueTest : public ::testing::TestWithParam<KeyValueCase> {
protected:
    GetKeyValueTest()
    {
        registry->setText(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Text"),
                          QStringLiteral("C:\\Program Files\\Ő"));
        registry->setText(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Empty"), QString());
        // A text stored without its terminating zero keeps its last character.
        registry->setValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Unterminated"),
                           REG_SZ, QByteArray("abc"));
        // A zero inside the value is kept up to the size, only the last one is cut.
        registry->setValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("TwoZeros"), REG_SZ,
                           QByteArray("ab\0\0", 4));
        registry->setNumber(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Number"), 7);
        registry->setValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Expandable"),
                           REG_EXPAND_SZ, QByteArray("%PATH%\0", 7));
        // Longer than the 1024-character buffer.
        registry->setText(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Long"),
                          QString(1024, QLatin1Char('x')));
        registry->setText(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Longest"),
                          QString(1023, QLatin1Char('y')));
    }

    testsupport::InstalledRegistry registry;
};

TEST_P(GetKeyValueTest, ReadsTextValuesOnly)
{
    const KeyValueCase& c = GetParam();
    QString value = QStringLiteral("left from before");
    EXPECT_EQ(about::GetKeyValue(HKEY_LOCAL_MACHINE, c.keyName, c.valueName, value), c.found);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(registry->openKeyCount(), 0) << "the key is closed again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetKeyValueTest,
    ::testing::Values(
        KeyValueCase{"text", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Text"), true,
                     QStringLiteral("C:\\Program Files\\Ő")},
        KeyValueCase{"names_in_any_case", QStringLiteral("software\\TEST"), QStringLiteral("tEXT"), true,
                     QStringLiteral("C:\\Program Files\\Ő")},
        KeyValueCase{"empty_text", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Empty"), true, QString()},
        KeyValueCase{"unterminated", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Unterminated"), true,
                     QStringLiteral("abc")},
        KeyValueCase{"two_zeros", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("TwoZeros"), true,
                     QString::fromLatin1("ab\0", 3)},
        KeyValueCase{"longest_that_fits", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Longest"), true,
                     QString(1023, QLatin1Char('y'))},
        KeyValueCase{"too_long", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Long"), false, QString()},
        KeyValueCase{"missing_key", QStringLiteral("SOFTWARE\\Nothing"), QStringLiteral("Text"), false, QString()},
        KeyValueCase{"missing_value", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Nothing"), false, QString()},
        KeyValueCase{"number", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Number"), false, QString()},
        KeyValueCase{"expandable_text", QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Expandable"), false,
                     QString()}),
    testsupport::CaseName());

// The key lies under HKEY_LOCAL_MACHINE, where an ordinary account may only read: asking for more
// than reading would fail the look-up for everyone but the administrator.
TEST(GetKeyValueRights, OpensTheKeyForReadingOnly)
{
    // A registry that answers like the real one but records the rights asked for.
    class RecordingRegistry final : public Registry {
    public:
        LSTATUS openKey(HKEY root, const QString& subKey, REGSAM access, HKEY& opened) override
        {
            rights.push_back(access);
            return inner.openKey(root, subKey, access, opened);
        }
        LSTATUS queryValue(HKEY key, const QString& valueName, std::uint32_t& type, std::span<char> data,
                           std::uint32_t& size) override
        {
            return inner.queryValue(key, valueName, type, data, size);
        }
        LSTATUS closeKey(HKEY key) override { return inner.closeKey(key); }

        MemoryRegistry inner;
        std::vector<REGSAM> rights;
    };
    auto recording = std::make_unique<RecordingRegistry>();
    recording->inner.setText(HKEY_LOCAL_MACHINE, MsinfoKey, QStringLiteral("PATH"), QStringLiteral("/usr/bin/x"));
    RecordingRegistry& seen = *recording;
    auto previous = setRegistry(std::move(recording));

    QString value;
    const bool found = about::GetKeyValue(HKEY_LOCAL_MACHINE, MsinfoKey, QStringLiteral("PATH"), value);
    const std::vector<REGSAM> rights = seen.rights;
    setRegistry(std::move(previous));

    EXPECT_TRUE(found);
    EXPECT_EQ(value, QStringLiteral("/usr/bin/x"));
    EXPECT_EQ(rights, std::vector<REGSAM>{0x20019U});
}

// ---- StartSysInfo

struct SysInfoCase {
    const char* name;
    std::optional<QString> programPath;    // the MSINFO key's PATH
    std::optional<QString> programFolder;  // the Shared Tools Location key's MSINFO
    QStringList files;                     // the files that exist
    bool starts;                           // whether the shell starts programs
    std::optional<QString> started;        // the program asked to start
    bool message;                          // whether the message is shown
};

class StartSysInfoTest : public ::testing::TestWithParam<SysInfoCase> {
protected:
    testsupport::InstalledRegistry registry;
    testsupport::ScriptedShell shell;
    testsupport::ScriptedDialogs dialogs;
};

TEST_P(StartSysInfoTest, StartsTheProgramOrSaysItIsUnavailable)
{
    const SysInfoCase& c = GetParam();
    if (c.programPath) {
        registry->setText(HKEY_LOCAL_MACHINE, MsinfoKey, QStringLiteral("PATH"), *c.programPath);
    }
    if (c.programFolder) {
        registry->setText(HKEY_LOCAL_MACHINE, LocationKey, QStringLiteral("MSINFO"), *c.programFolder);
    }
    for (const QString& file : c.files) {
        shell.addFile(file);
    }
    shell.setStartsPrograms(c.starts);

    about::StartSysInfo();

    EXPECT_EQ(shell.startedPrograms(), c.started ? QStringList{*c.started} : QStringList());
    if (c.message) {
        ASSERT_EQ(dialogs.messages().size(), 1U);
        EXPECT_EQ(dialogs.messages().front().prompt, Unavailable);
        EXPECT_EQ(dialogs.messages().front().flags, vbOKOnly);
        EXPECT_EQ(dialogs.messages().front().title, QStringLiteral("Brevaro"));
    } else {
        EXPECT_TRUE(dialogs.messages().empty());
    }
    EXPECT_EQ(registry->openKeyCount(), 0);
}

const QString Program = QStringLiteral("/usr/bin/hardinfo");
const QString Folder = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
const QString ProgramInFolder = Folder + QStringLiteral("\\MSINFO32.EXE");

INSTANTIATE_TEST_SUITE_P(
    Cases, StartSysInfoTest,
    ::testing::Values(
        SysInfoCase{"first_value", Program, std::nullopt, {}, true, Program, false},
        SysInfoCase{"first_value_wins", Program, Folder, {ProgramInFolder}, true, Program, false},
        SysInfoCase{"second_value_and_file", std::nullopt, Folder, {ProgramInFolder}, true, ProgramInFolder, false},
        // The folder's name is used as it stands, a backslash and the file name after it.
        SysInfoCase{"second_value_unix_folder", std::nullopt, QStringLiteral("/opt/msinfo"),
                    {QStringLiteral("/opt/msinfo\\MSINFO32.EXE")}, true, QStringLiteral("/opt/msinfo\\MSINFO32.EXE"),
                    false},
        SysInfoCase{"second_value_without_file", std::nullopt, Folder, {Folder + QStringLiteral("\\msinfo.exe")}, true,
                    std::nullopt, true},
        SysInfoCase{"neither", std::nullopt, std::nullopt, {ProgramInFolder}, true, std::nullopt, true},
        SysInfoCase{"start_fails", Program, std::nullopt, {}, false, Program, true},
        SysInfoCase{"second_start_fails", std::nullopt, Folder, {ProgramInFolder}, false, ProgramInFolder, true}),
    testsupport::CaseName());

TEST(StartSysInfoOnThisMachine, StartsTheProgramTheMachinesRegistryNames)
{
    QTemporaryDir dir;
    QFile program(dir.filePath(QStringLiteral("hardinfo")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    ASSERT_TRUE(program.setPermissions(QFile::ReadOwner | QFile::ExeOwner));

    testsupport::InstalledRegistry registry(systemRegistry({dir.path()}));
    testsupport::ScriptedShell shell;
    testsupport::ScriptedDialogs dialogs;
    about::StartSysInfo();
    EXPECT_EQ(shell.startedPrograms(), QStringList{program.fileName()});
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(StartSysInfoOnThisMachine, WithoutAProgramSaysItIsUnavailable)
{
    QTemporaryDir dir;
    testsupport::InstalledRegistry registry(systemRegistry({dir.path()}));
    testsupport::ScriptedShell shell;
    testsupport::ScriptedDialogs dialogs;
    about::StartSysInfo();
    EXPECT_TRUE(shell.startedPrograms().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages().front().prompt, Unavailable);
}

} // namespace
