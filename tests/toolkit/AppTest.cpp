#include "toolkit/app/App.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// The program's folder is where its file lies, with no separator at the end; tests may point it
// at a folder of their own and take that back.
TEST(AppTest, PathIsTheProgramFolderUnlessSet)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(toolkit::App::Path(), programFolder);
    EXPECT_FALSE(toolkit::App::Path().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QDir(toolkit::App::Path()).exists());

    toolkit::App::setPath(QStringLiteral("/tmp/brevaro-templates"));
    EXPECT_EQ(toolkit::App::Path(), QStringLiteral("/tmp/brevaro-templates"));
    toolkit::App::setPath(QString());
    EXPECT_EQ(toolkit::App::Path(), programFolder);
}

// The version is the one the project is built as, in the top CMakeLists.txt.
TEST(AppTest, TitleAndVersion)
{
    EXPECT_EQ(toolkit::App::Title(), QStringLiteral("Brevaro"));
    const QString reported =
        QStringLiteral("%1.%2.%3").arg(toolkit::App::Major()).arg(toolkit::App::Minor()).arg(toolkit::App::Revision());
    EXPECT_EQ(reported, QStringLiteral(BREVARO_PROJECT_VERSION));
}

// The screen's size in twips, 15 to a pixel.
TEST(AppTest, ScreenSizeInTwips)
{
    const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_GT(pixels.width(), 0);
    EXPECT_EQ(toolkit::Screen::Width(), 15.0F * static_cast<float>(pixels.width()));
    EXPECT_EQ(toolkit::Screen::Height(), 15.0F * static_cast<float>(pixels.height()));
}

} // namespace
