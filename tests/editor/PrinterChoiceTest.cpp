// The remembered printer in the user's settings file, kept as earlier versions kept it, so that a
// user's choice survives an update: the same file, group, keys and texts.
#include "editor/PrinterChoice.h"
#include "tests/support/SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using editor::PrinterChoice;

void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PrinterChoiceFile, NothingRememberedIsTheDefaultPrinterOnItsOwnPaper)
{
    const testsupport::SettingsFolder folder;
    EXPECT_EQ(editor::rememberedPrinterChoice(), PrinterChoice{});
    EXPECT_FALSE(QFileInfo::exists(folder.programFile())) << "reading writes nothing";
}

TEST(PrinterChoiceFile, AChoiceAnEarlierVersionRememberedIsRead)
{
    const testsupport::SettingsFolder folder;
    writeFile(folder.programFile(), "[Nyomtato]\nNev=Irodai_nyomtat\xC3\xB3\nNyomtatvanyMerete=true\n");
    EXPECT_EQ(editor::rememberedPrinterChoice(), (PrinterChoice{QStringLiteral("Irodai_nyomtató"), true, QString()}));
}

// A new choice replaces the one in the file, and the file reads as an earlier version wrote it.
TEST(PrinterChoiceFile, AChoiceIsWrittenAsEarlierVersionsWroteIt)
{
    const testsupport::SettingsFolder folder;
    writeFile(folder.programFile(), "[Nyomtato]\nNev=Regi\nNyomtatvanyMerete=true\n");
    editor::rememberPrinterChoice({QStringLiteral("Irodai_nyomtató"), false, QString()});
    EXPECT_EQ(bytesOf(folder.programFile()),
              QByteArray("[Nyomtato]\nNev=Irodai_nyomtat\xC3\xB3\nNyomtatvanyMerete=false\n"));
    EXPECT_EQ(editor::rememberedPrinterChoice(), (PrinterChoice{QStringLiteral("Irodai_nyomtató"), false, QString()}));
}

// Each printer's paper source is kept apart, and comes back with its printer.
TEST(PrinterChoiceFile, APaperSourceIsRememberedForItsPrinter)
{
    const testsupport::SettingsFolder folder;
    editor::rememberPrinterChoice({QStringLiteral("Irodai"), false, QStringLiteral("tray-2")});
    editor::rememberPrinterChoice({QStringLiteral("Raktari"), true, QStringLiteral("manual")});
    EXPECT_EQ(editor::rememberedPrinterChoice(), (PrinterChoice{QStringLiteral("Raktari"), true, QStringLiteral("manual")}));
    EXPECT_EQ(editor::rememberedPaperSource(QStringLiteral("Irodai")), QStringLiteral("tray-2"));
    editor::rememberPrinterChoice({QStringLiteral("Irodai"), false, QString()});
    EXPECT_EQ(editor::rememberedPrinterChoice(), (PrinterChoice{QStringLiteral("Irodai"), false, QString()}));
    EXPECT_EQ(editor::rememberedPaperSource(QStringLiteral("Raktari")), QStringLiteral("manual"));
}

} // namespace
