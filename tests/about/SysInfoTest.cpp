// Finding the system information program on the search path and starting it, or saying that there is
// none.

#include "about/SysInfo.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedShell.h"

#include "toolkit/dialogs/Dialogs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString HardInfo2 = QStringLiteral("hardinfo2");
const QString HardInfo = QStringLiteral("hardinfo");
const QString InfoCenter = QStringLiteral("kinfocenter");
const QString SystemMonitor = QStringLiteral("gnome-system-monitor");
const QStringList EveryChoice{HardInfo2, HardInfo, InfoCenter, SystemMonitor};

// Where a scripted program lies: a folder of its own, so that a started path shows which look-up
// found it.
QString pathOf(const QString& program)
{
    return QStringLiteral("/opt/%1/bin/%1").arg(program);
}

struct SysInfoCase {
    const char* name;
    QStringList installed;          // the programs on the search path
    bool starts;                    // whether the shell starts programs
    std::optional<QString> started; // the program asked to start
    QStringList sought;             // the names looked up, in order
    bool message;                   // whether the message is shown
};

class StartSysInfoTest : public ::testing::TestWithParam<SysInfoCase> {
protected:
    testsupport::ScriptedShell shell;
    testsupport::ScriptedDialogs dialogs;
};

TEST_P(StartSysInfoTest, StartsTheFirstChoiceInstalledOrSaysItIsUnavailable)
{
    const SysInfoCase& c = GetParam();
    for (const QString& program : c.installed) {
        shell.addProgram(program, pathOf(program));
    }
    shell.setStartsPrograms(c.starts);

    about::StartSysInfo();

    EXPECT_EQ(shell.soughtPrograms(), c.sought);
    EXPECT_EQ(shell.startedPrograms(), c.started ? QStringList{pathOf(*c.started)} : QStringList());
    if (c.message) {
        ASSERT_EQ(dialogs.messages().size(), 1U);
        EXPECT_EQ(dialogs.messages().front().prompt, QStringLiteral("System Information Is Unavailable At This Time"));
        EXPECT_EQ(dialogs.messages().front().style, toolkit::vbOKOnly);
        EXPECT_EQ(dialogs.messages().front().title, QStringLiteral("Brevaro"));
    } else {
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartSysInfoTest,
    ::testing::Values(
        SysInfoCase{"all_installed_first_choice_wins", EveryChoice, true, HardInfo2, {HardInfo2}, false},
        SysInfoCase{"only_hardinfo", {HardInfo}, true, HardInfo, {HardInfo2, HardInfo}, false},
        SysInfoCase{"only_info_center", {InfoCenter}, true, InfoCenter, {HardInfo2, HardInfo, InfoCenter}, false},
        SysInfoCase{"only_system_monitor", {SystemMonitor}, true, SystemMonitor, EveryChoice, false},
        SysInfoCase{"hardinfo_before_info_center", {InfoCenter, HardInfo}, true, HardInfo, {HardInfo2, HardInfo},
                    false},
        SysInfoCase{"info_center_before_system_monitor", {SystemMonitor, InfoCenter}, true, InfoCenter,
                    {HardInfo2, HardInfo, InfoCenter}, false},
        SysInfoCase{"none_installed", {}, true, std::nullopt, EveryChoice, true},
        // Programs off the list do not count, however close their job.
        SysInfoCase{"only_programs_off_the_list", {QStringLiteral("lshw-gtk"), QStringLiteral("htop")}, true,
                    std::nullopt, EveryChoice, true},
        // The first one found is the one tried; when it does not start the user is told, and no
        // other is tried.
        SysInfoCase{"found_but_does_not_start", {HardInfo, SystemMonitor}, false, HardInfo, {HardInfo2, HardInfo},
                    true}),
    testsupport::CaseName());

} // namespace
