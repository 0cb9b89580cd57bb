// The large libraries behind the program's modules are loaded when a feature first needs them: the
// program file needs none of them, a started window has none mapped, and the first PDF picture maps
// Poppler and nothing of the zip or print service libraries.
#include "pdf/PictureFile.h"
#include "tests/editor/StartFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// What the modules bring: Poppler, qpdf, QuaZip with its Qt 5 compatibility library, libcups.
const QRegularExpression& heavyLibrary()
{
    static const QRegularExpression pattern(
        QStringLiteral("lib(poppler|qpdf|quazip|cups|Qt6Core5Compat|brevaro-)[^/\\s]*\\.so"));
    return pattern;
}

// The distinct heavy libraries named in `text`.
QStringList heavyLibrariesIn(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : heavyLibrary().globalMatch(text)) {
        if (!found.contains(match.captured(0))) {
            found << match.captured(0);
        }
    }
    found.sort();
    return found;
}

QString mappedNow()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

class LazyStart : public editortest::StartFixture {};

TEST_F(LazyStart, TheProgramFileNeedsNoneOfTheLargeLibraries)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(BREVARO_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished(20'000));
    const QString needed = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so"))) << needed.toStdString();
    EXPECT_EQ(heavyLibrariesIn(needed), QStringList()) << needed.toStdString();
}

TEST_F(LazyStart, AStartedWindowMapsNoneAndTheFirstPdfPictureMapsPoppler)
{
    open();
    ASSERT_TRUE(start().window()->isVisible());
    QCoreApplication::processEvents();
    ASSERT_FALSE(mappedNow().isEmpty());
    EXPECT_EQ(heavyLibrariesIn(mappedNow()), QStringList());

    const QString pdf = folder_.filePath(QStringLiteral("lap.pdf"));
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        painter.drawRect(100, 100, 2000, 1000);
    }
    const toolkit::Picture picture = pdf::loadPictureFile(pdf);
    ASSERT_NE(picture.drawn(), nullptr);
    const QStringList mapped = heavyLibrariesIn(mappedNow());
    EXPECT_TRUE(mapped.contains(QStringLiteral("libbrevaro-pdf.so"))) << mapped.join(u' ').toStdString();
    EXPECT_TRUE(mapped.filter(QStringLiteral("libpoppler-qt6")).size() == 1) << mapped.join(u' ').toStdString();
    EXPECT_TRUE(mapped.filter(QRegularExpression(QStringLiteral("quazip|cups|zip"))).isEmpty())
        << mapped.join(u' ').toStdString();
}

} // namespace
