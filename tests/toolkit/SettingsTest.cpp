// The user's settings: the file the program keeps them in, and the memory the tests keep them in,
// which must answer alike.

#include "tests/support/CaseName.h"
#include "tests/support/MemorySettings.h"
#include "tests/support/SettingsFolder.h"

#include "toolkit/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

using toolkit::settings;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- Both kinds of settings

enum class Kind { UserFile, Memory };

struct KindCase {
    const char* name;
    Kind kind;
};

// The program's own settings (the user's file, in a folder of the test's own) or the tests' ones in
// memory, installed for one test.
class EitherSettings : public ::testing::TestWithParam<KindCase> {
protected:
    EitherSettings()
    {
        if (GetParam().kind == Kind::UserFile) {
            folder.emplace();
        } else {
            memory.emplace();
        }
    }

    std::optional<testsupport::SettingsFolder> folder;
    std::optional<testsupport::MemorySettings> memory;
};

TEST_P(EitherSettings, NothingKeptGivesTheValueForAbsent)
{
    EXPECT_EQ(settings().text(QStringLiteral("Csoport/Nev"), QStringLiteral("nincs")), QStringLiteral("nincs"));
    EXPECT_TRUE(settings().text(QStringLiteral("Csoport/Nev"), QString()).isEmpty());
    EXPECT_TRUE(settings().flag(QStringLiteral("Csoport/Kapcsolo"), true));
    EXPECT_FALSE(settings().flag(QStringLiteral("Csoport/Kapcsolo"), false));
}

TEST_P(EitherSettings, WhatIsWrittenIsReadBackAndTheLastWriteWins)
{
    settings().setText(QStringLiteral("Csoport/Nev"), QStringLiteral("Első"));
    settings().setText(QStringLiteral("Csoport/Nev"), QStringLiteral("Iroda ő, ű; a=b"));
    settings().setFlag(QStringLiteral("Csoport/Kapcsolo"), true);
    settings().setFlag(QStringLiteral("Masik/Kapcsolo"), true);
    settings().setFlag(QStringLiteral("Masik/Kapcsolo"), false);

    EXPECT_EQ(settings().text(QStringLiteral("Csoport/Nev"), QString()), QStringLiteral("Iroda ő, ű; a=b"));
    EXPECT_TRUE(settings().flag(QStringLiteral("Csoport/Kapcsolo"), false));
    EXPECT_FALSE(settings().flag(QStringLiteral("Masik/Kapcsolo"), true));
    // Keys in other groups are other keys.
    EXPECT_EQ(settings().text(QStringLiteral("Masik/Nev"), QStringLiteral("nincs")), QStringLiteral("nincs"));
}

// An empty text is a text kept, not an absent one: an empty printer name means the default printer.
TEST_P(EitherSettings, AnEmptyTextIsKept)
{
    settings().setText(QStringLiteral("Csoport/Nev"), QString());
    EXPECT_EQ(settings().text(QStringLiteral("Csoport/Nev"), QStringLiteral("nincs")), QString());
}

// Texts read as flags as the file's texts do after a restart, where every value is text again.
TEST_P(EitherSettings, TextsAndFlagsReadAsEachOther)
{
    const struct {
        QString text;
        bool flag;
    } texts[] = {{QStringLiteral("true"), true},   {QStringLiteral("false"), false}, {QStringLiteral("0"), false},
                 {QString(), false},               {QStringLiteral("1"), true},      {QStringLiteral("igen"), true},
                 {QStringLiteral("FALSE"), false}};
    for (const auto& [text, flag] : texts) {
        settings().setText(QStringLiteral("Csoport/Ertek"), text);
        EXPECT_EQ(settings().flag(QStringLiteral("Csoport/Ertek"), !flag), flag) << text.toStdString();
    }
    settings().setFlag(QStringLiteral("Csoport/Ertek"), true);
    EXPECT_EQ(settings().text(QStringLiteral("Csoport/Ertek"), QString()), QStringLiteral("true"));
    settings().setFlag(QStringLiteral("Csoport/Ertek"), false);
    EXPECT_EQ(settings().text(QStringLiteral("Csoport/Ertek"), QString()), QStringLiteral("false"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EitherSettings,
                         ::testing::Values(KindCase{"user_file", Kind::UserFile}, KindCase{"memory", Kind::Memory}),
                         testsupport::CaseName());

// ---- The user's file

// The program keeps its settings in Brevaro/Brevaro.conf of the user's config folder, as plain text,
// each write there at once.
TEST(UserSettingsFile, WritesArePlainTextInTheProgramsFileAtOnce)
{
    const testsupport::SettingsFolder folder;
    settings().setText(QStringLiteral("Csoport/Nev"), QStringLiteral("Iroda ő"));
    EXPECT_EQ(bytesOf(folder.programFile()), QByteArray("[Csoport]\nNev=Iroda \xC5\x91\n"));
    settings().setFlag(QStringLiteral("Csoport/Kapcsolo"), true);
    EXPECT_EQ(bytesOf(folder.programFile()), QByteArray("[Csoport]\nKapcsolo=true\nNev=Iroda \xC5\x91\n"));
}

// A file written by an earlier run, or by hand, is read.
TEST(UserSettingsFile, ReadsTheFileAsItLies)
{
    const testsupport::SettingsFolder folder;
    QFile file(folder.programFile());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const QByteArray written("[Csoport]\nNev=Iroda \xC5\x91\nKapcsolo=true\n");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(written), written.size());
    file.close();

    EXPECT_EQ(settings().text(QStringLiteral("Csoport/Nev"), QString()), QStringLiteral("Iroda ő"));
    EXPECT_TRUE(settings().flag(QStringLiteral("Csoport/Kapcsolo"), false));
}

} // namespace
