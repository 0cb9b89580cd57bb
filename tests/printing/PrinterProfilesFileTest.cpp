// The file of printer profiles: where it is, that it round-trips and reads and writes as Qt's settings do,
// that a faulty file is told (file, line, printer) and never overwritten unless the user agrees, and that
// copies of the program saving at the same time keep each other's profiles.
#include "printing/PrinterProfilesFile.h"

#include "model/Error.h"
#include "model/SafeFile.h"
#include "model/ChangeLock.h"
#include "tests/model/FaultyFileSystem.h"
#include "tests/support/CaseName.h"
#include "tests/support/ConfigHome.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using printing::MeasuredCross;
using printing::PrinterProfile;
using printing::PrinterProfilesFile;

const PrinterProfile Pdf{QStringLiteral("Brevaro_PDF"),
                         {{{20, 20}, {21.7, 19.2}}, {{190, 20}, {191.0, 19.5}}, {{20, 270}, {21.5, 270.3}}}};
const PrinterProfile SecondTray{QStringLiteral("Irodai_HP/Tray2"),
                                {{{20, 20}, {25.05, 24}}, {{180, 20}, {185, 23.9}}, {{20, 260}, {24.9, 264.2}}}};
// A queue name with characters an INI section cannot hold as they are.
const PrinterProfile Accented{QStringLiteral("Nyomtató ő+1"), {{{20, 20}, {-0.5, 1e-3}}, {{100, 20}, {80, 20}}}};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class ProfilesFile : public ::testing::Test {
protected:
    testsupport::ConfigHome config_;
    const QString path_ = config_.printerProfilesPath();
};

TEST_F(ProfilesFile, LivesInTheUsersConfigFolder)
{
    EXPECT_EQ(printing::printerProfilesPath(), QDir(config_.path()).filePath(QStringLiteral("brevaro/printers.conf")));
    const QByteArray home = qgetenv("HOME");
    for (const char* unusable : {"", "relative/config"}) {
        qputenv("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(printing::printerProfilesPath(), QDir::homePath() + QStringLiteral("/.config/brevaro/printers.conf"))
            << unusable;
    }
}

TEST_F(ProfilesFile, AMissingFileHoldsNoProfileAndIsMadeWithItsFolder)
{
    PrinterProfilesFile file;
    EXPECT_TRUE(file.fault().isEmpty());
    EXPECT_FALSE(file.profile(Pdf.name));
    file.setProfile(Pdf);
    file.write();
    EXPECT_EQ(bytesOf(path_), QByteArray("[Brevaro_PDF]\ncrosses=\"20 20 21.7 19.2; 190 20 191 19.5; 20 270 21.5 270.3\"\n"));
}

TEST_F(ProfilesFile, RoundTripsEveryProfileExactly)
{
    PrinterProfilesFile file;
    for (const PrinterProfile& profile : {Pdf, SecondTray, Accented}) {
        file.setProfile(profile);
    }
    file.write();

    const PrinterProfilesFile read;
    EXPECT_TRUE(read.fault().isEmpty()) << read.fault().toStdString();
    for (const PrinterProfile& profile : {Pdf, SecondTray, Accented}) {
        EXPECT_EQ(read.profile(profile.name), profile) << profile.name.toStdString();
    }
    EXPECT_FALSE(read.profile(QStringLiteral("Irodai_HP")));
}

// The file is INI as Qt's settings write it: what the program writes, QSettings reads; what QSettings wrote
// (groups, a paper source, escaped names, keys the program does not know), the program reads and keeps.
TEST_F(ProfilesFile, ReadsAndWritesAsQtsSettingsDo)
{
    {
        PrinterProfilesFile file;
        for (const PrinterProfile& profile : {Pdf, SecondTray, Accented}) {
            file.setProfile(profile);
        }
        file.write();
    }
    {
        QSettings settings(path_, QSettings::IniFormat);
        for (const PrinterProfile& profile : {Pdf, SecondTray, Accented}) {
            EXPECT_EQ(settings.value(profile.name + QStringLiteral("/crosses")).toString(),
                      printing::crossesText(profile.crosses))
                << profile.name.toStdString();
        }
        settings.remove(Pdf.name);
        settings.setValue(QStringLiteral("Masik/crosses"), QStringLiteral("20 20 24 25; 180 20 184 25; 20 260 24 265"));
        settings.setValue(QStringLiteral("Masik/megjegyzes"), QStringLiteral("a 2. emeleti, mérve: 2024, tavasz"));
        settings.setValue(QStringLiteral("General/crosses"), QStringLiteral("1 2 3 4"));
        settings.setValue(QStringLiteral("verzio"), 2);
    }

    PrinterProfilesFile file;
    EXPECT_TRUE(file.fault().isEmpty()) << file.fault().toStdString();
    EXPECT_FALSE(file.profile(Pdf.name));
    EXPECT_EQ(file.profile(SecondTray.name), SecondTray);
    EXPECT_EQ(file.profile(Accented.name), Accented);
    EXPECT_EQ(file.profile(QStringLiteral("General"))->crosses.size(), 1U);
    const PrinterProfile other{QStringLiteral("Masik"), {{{20, 20}, {24, 25}}, {{180, 20}, {184, 25}}, {{20, 260}, {24, 265}}}};
    EXPECT_EQ(file.profile(other.name), other);

    file.setProfile(Pdf);
    file.removeProfile(SecondTray.name);
    file.write();
    const QSettings settings(path_, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Masik/megjegyzes")).toString(), QStringLiteral("a 2. emeleti, mérve: 2024, tavasz"));
    EXPECT_EQ(settings.value(QStringLiteral("verzio")).toInt(), 2);
    EXPECT_EQ(settings.value(QStringLiteral("General/crosses")).toString(), QStringLiteral("1 2 3 4"));
    EXPECT_EQ(settings.value(QStringLiteral("Brevaro_PDF/crosses")).toString(), printing::crossesText(Pdf.crosses));
    EXPECT_FALSE(settings.contains(SecondTray.name + QStringLiteral("/crosses")));
    EXPECT_EQ(settings.value(Accented.name + QStringLiteral("/crosses")).toString(), printing::crossesText(Accented.crosses));
}

TEST_F(ProfilesFile, ChangesAndRemovesOneProfileLeavingTheOthers)
{
    writeBytes(path_, "[Brevaro_PDF]\ncrosses=\"1 1 2 2\"\n\n[Irodai_HP]\nTray2\\crosses=\"20 20 25.05 24; 180 20 185 23.9; "
                      "20 260 24.9 264.2\"\n\n[Brevaro_PDF]\ncrosses=\"3 3 4 4\"\n");
    PrinterProfilesFile file;
    ASSERT_EQ(file.profile(Pdf.name)->crosses, (std::vector<MeasuredCross>{{{3, 3}, {4, 4}}})) << "the last one given counts";
    file.setProfile(Pdf);
    file.write();
    EXPECT_EQ(bytesOf(path_), QByteArray("[Brevaro_PDF]\ncrosses=\"20 20 21.7 19.2; 190 20 191 19.5; 20 270 21.5 270.3\"\n\n"
                                         "[Irodai_HP]\nTray2\\crosses=\"20 20 25.05 24; 180 20 185 23.9; 20 260 24.9 264.2\"\n"));

    PrinterProfilesFile again;
    again.removeProfile(Pdf.name);
    again.write();
    EXPECT_EQ(bytesOf(path_), QByteArray("[Irodai_HP]\nTray2\\crosses=\"20 20 25.05 24; 180 20 185 23.9; 20 260 24.9 264.2\"\n"));
}

struct FaultCase {
    const char* name;
    const char* text;
    int line;
    const char* names; // the printer the message names, or the line's text
};

class FaultyFile : public ProfilesFile, public ::testing::WithParamInterface<FaultCase> {};

// A faulty line is told with the file, its line and its printer; the file is not overwritten until the user
// agrees, and then keeps every profile that could be read.
TEST_P(FaultyFile, IsToldAndNotOverwrittenUnlessTheUserAgrees)
{
    const QByteArray before = QByteArray("[Brevaro_PDF]\ncrosses=\"20 20 21.7 19.2; 190 20 191 19.5; 20 270 21.5 270.3\"\n\n")
                              + GetParam().text + '\n';
    writeBytes(path_, before);

    PrinterProfilesFile file;
    const QString fault = file.fault();
    EXPECT_TRUE(fault.contains(QStringLiteral("„%1”").arg(path_))) << fault.toStdString();
    EXPECT_TRUE(fault.contains(QStringLiteral("%1. sor").arg(GetParam().line))) << fault.toStdString();
    EXPECT_TRUE(fault.contains(QString::fromUtf8(GetParam().names))) << fault.toStdString();
    EXPECT_EQ(file.profile(Pdf.name), Pdf);

    file.setProfile(SecondTray);
    try {
        file.write();
        FAIL() << "a faulty file was overwritten";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(fault)) << error.message().toStdString();
    }
    EXPECT_EQ(bytesOf(path_), before);

    file.dropFaultyLines();
    file.write();
    const PrinterProfilesFile read;
    EXPECT_TRUE(read.fault().isEmpty()) << read.fault().toStdString();
    EXPECT_EQ(read.profile(Pdf.name), Pdf);
    EXPECT_EQ(read.profile(SecondTray.name), SecondTray);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FaultyFile,
    ::testing::Values(FaultCase{"UnclosedSection", "[Irodai_HP", 4, "[Irodai_HP"},
                      FaultCase{"NoEqualsSign", "[Irodai_HP]\ncrosses 20 20 21 19", 5, "crosses 20 20 21 19"},
                      FaultCase{"ThreeNumbers", "[Irodai_HP]\ncrosses=\"20 20 21.7\"", 5, "„Irodai_HP” nyomtató"},
                      FaultCase{"NotANumber", "[Irodai_HP]\ncrosses=\"20 20 21,7 19,2\"", 5, "„Irodai_HP” nyomtató"},
                      FaultCase{"SemicolonsUnquoted", "[Irodai_HP]\ncrosses=20 20 21 19; 180 20 181 19", 5,
                                "„Irodai_HP” nyomtató"},
                      FaultCase{"OfAPaperSource", "[Irodai_HP]\nTray2\\crosses=\"x\"", 5, "„Irodai_HP/Tray2” nyomtató"}),
    testsupport::CaseName());

// A write that fails (here the rename over the old file) leaves the file byte for byte, and nothing beside
// it but the lock file, which stays for every later write.
TEST_F(ProfilesFile, AFailedWriteLeavesTheFileAsItWas)
{
    PrinterProfilesFile first;
    first.setProfile(Pdf);
    first.write();
    const QByteArray before = bytesOf(path_);

    modeltest::FaultyFileSystem faulty;
    faulty.failNth(modeltest::Call::Rename, 1, EIO);
    PrinterProfilesFile file(path_, faulty);
    file.setProfile(SecondTray);
    EXPECT_THROW(file.write(), model::Error);
    EXPECT_EQ(bytesOf(path_), before);
    EXPECT_EQ(QDir(QFileInfo(path_).path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".printers.conf.lock"), QStringLiteral("printers.conf")}));
}

// Another copy saved a profile after this one read the file: this copy's write keeps it, and this copy
// then holds the file as written.
TEST_F(ProfilesFile, AWriteKeepsWhatAnotherCopySavedMeanwhile)
{
    PrinterProfilesFile first;
    first.setProfile(SecondTray);
    first.setProfile(Accented);
    first.write();

    PrinterProfilesFile mine;
    PrinterProfilesFile other;
    other.setProfile(Pdf);
    other.removeProfile(Accented.name);
    other.write();
    mine.removeProfile(SecondTray.name);
    mine.setProfile({Accented.name, Pdf.crosses});
    mine.write();

    const PrinterProfilesFile read;
    EXPECT_EQ(read.profile(Pdf.name), Pdf) << "the other copy's profile was lost";
    EXPECT_FALSE(read.profile(SecondTray.name));
    EXPECT_EQ(read.profile(Accented.name), (PrinterProfile{Accented.name, Pdf.crosses})) << "this copy's change came last";
    EXPECT_EQ(mine.profile(Pdf.name), Pdf);

    // Written once, the changes are not made again over a later copy's.
    other.setProfile(SecondTray);
    other.write();
    mine.write();
    EXPECT_EQ(PrinterProfilesFile().profile(SecondTray.name), SecondTray);
}

// The faults the user agreed to lose are the ones dropped; a fault that came into the file since (a hand
// edit) stops the write, and is the one told.
TEST_F(ProfilesFile, AFaultThatCameMeanwhileIsNotDropped)
{
    writeBytes(path_, "[Masik]\ncrosses=\"1 1 2 2\"\n");
    PrinterProfilesFile clean;
    writeBytes(path_, "[Irodai_HP]\ncrosses=\"x\"\n");
    PrinterProfilesFile agreed;
    agreed.dropFaultyLines();
    writeBytes(path_, "[Irodai_HP]\ncrosses=\"x\"\n\n[Masik]\ncrosses=\"1 2\"\n");
    const QByteArray faulty = bytesOf(path_);

    const std::pair<PrinterProfilesFile*, QString> cases[] = {{&clean, QStringLiteral("2. sorában a(z) „Irodai_HP”")},
                                                              {&agreed, QStringLiteral("5. sorában a(z) „Masik”")}};
    for (const auto& [file, told] : cases) {
        file->setProfile(Pdf);
        try {
            file->write();
            FAIL() << "a fault that came meanwhile was dropped";
        } catch (const model::Error& error) {
            EXPECT_TRUE(error.message().contains(told)) << error.message().toStdString();
        }
        EXPECT_EQ(bytesOf(path_), faulty);
    }
}

// While another copy writes, a write waits for its lock, the lock file beside the profiles file, and says
// so when it waits in vain; nothing is written then.
TEST_F(ProfilesFile, AWriteWaitsForTheLockAnotherCopyHolds)
{
    using namespace std::chrono_literals;
    QDir().mkpath(QFileInfo(path_).path());
    const QByteArray target = QFile::encodeName(path_);
    std::optional<model::ChangeLock> held;
    held.emplace(model::FileSystem::posix(), target, path_, 0ms);
    EXPECT_TRUE(QFile::exists(QFileInfo(path_).path() + QStringLiteral("/.printers.conf.lock")));

    PrinterProfilesFile file(path_, model::FileSystem::posix(), 100ms);
    file.setProfile(Pdf);
    try {
        file.write();
        FAIL() << "written without the lock";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("„%1” nyomtatóprofil-fájl").arg(path_)))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("másik példány"))) << error.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path_));

    held.reset();
    file.write();
    EXPECT_EQ(PrinterProfilesFile().profile(Pdf.name), Pdf);
}

// Copies of the program, each saving its own printer over and over, all started at the same moment: every
// printer's last profile is in the file.
TEST_F(ProfilesFile, CopiesSavingAtTheSameMomentKeepEachOthersProfiles)
{
    constexpr int kCopies = 4;
    constexpr int kSaves = 5;
    const auto profileOf = [](int copy, int save) {
        const double shift = copy + save / 10.0;
        return PrinterProfile{QStringLiteral("Nyomtato_%1").arg(copy),
                              {{{20, 20}, {20 + shift, 20}}, {{190, 20}, {190 + shift, 20}}, {{20, 270}, {20 + shift, 270}}}};
    };
    int start[2] = {-1, -1};
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            bool saved = ::read(start[0], &go, 1) == 0;
            for (int save = 0; saved && save < kSaves; ++save) {
                try {
                    PrinterProfilesFile file;
                    file.setProfile(profileOf(copy, save));
                    file.write();
                } catch (const model::Error&) {
                    saved = false;
                }
            }
            ::_exit(saved ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    ::close(start[0]);
    // Closing the pipe lets every child go at once.
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy could not save";
    }

    const PrinterProfilesFile read;
    EXPECT_TRUE(read.fault().isEmpty()) << read.fault().toStdString();
    for (int copy = 0; copy < kCopies; ++copy) {
        EXPECT_EQ(read.profile(profileOf(copy, 0).name), profileOf(copy, kSaves - 1)) << copy;
    }
    EXPECT_TRUE(model::leftoverTemporaries(model::FileSystem::posix(), QFile::encodeName(path_)).isEmpty());
}

} // namespace
