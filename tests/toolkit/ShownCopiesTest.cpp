// The copies of scans at the size they are shown, kept between runs in the user's cache folder: read instead of
// the scan while the scan stays as it was, made afresh when it changes, never in the way when they cannot be
// written, and the folder kept within its limit.
#include "tests/support/CaseName.h"
#include "tests/support/FullDisk.h"
#include "tests/support/XdgHome.h"
#include "tests/toolkit/JpegFiles.h"

#include "toolkit/picture/Picture.h"
#include "toolkit/picture/ShownCopies.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

using toolkittest::JpegKind;
using toolkittest::twoColourPicture;
using toolkittest::writeJpeg;

const QSize ScanSize(640, 320);
const QSize Shown(160, 80);
const QColor Red(220, 30, 30);
const QColor Blue(30, 30, 220);
const QColor Green(30, 200, 30);

// Sets the file's time of change.
void keepTime(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

class ShownCopies : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Written a minute ago, as a scan is written before it is shown: settled, and a change now comes at a
    // later time.
    QString writeScan(const QString& name, JpegKind kind, QColor left, QColor right) const
    {
        const QString path = folder_.filePath(name);
        EXPECT_TRUE(writeJpeg(path, kind, twoColourPicture(ScanSize, left, right)));
        keepTime(path, QDateTime::currentDateTime().addSecs(-60));
        return path;
    }
    static toolkit::PictureFileStamp stampOf(const QString& path)
    {
        const std::optional<toolkit::PictureFileStamp> stamp = toolkit::stampOfPictureFile(path);
        EXPECT_TRUE(stamp.has_value()) << path.toStdString();
        return stamp.value_or(toolkit::PictureFileStamp{});
    }
    // Pads the smaller of two scans with bytes after its end, so that only their content tells them apart.
    static void sameSizeInBytes(const QString& first, const QString& second)
    {
        const qint64 size = std::max(QFileInfo(first).size(), QFileInfo(second).size());
        for (const QString& path : {first, second}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(size));
        }
    }
    static QStringList keptFiles()
    {
        return QDir(toolkit::shownCopiesFolder()).entryList(QDir::Files | QDir::Hidden);
    }
    static QImage shownOnLoad(const QString& path) { return toolkit::LoadPicture(path, Shown).shownAt(Shown); }

    testsupport::XdgHome cache_{"XDG_CACHE_HOME"};
    QTemporaryDir folder_;
};

struct LookCase {
    const char* name;
    JpegKind kind;
};

class TheKeptCopy : public ShownCopies, public ::testing::WithParamInterface<LookCase> {};

// The copy read back is the copy the scan decodes to, pixel for pixel and in the same format (a grey scan stays
// grey), and it lies in the user's cache folder.
TEST_P(TheKeptCopy, LooksAsTheScanDecodedAtThatSize)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"), GetParam().kind, Red, Blue);
    const QImage decoded = shownOnLoad(scan);
    ASSERT_EQ(decoded.size(), Shown);
    ASSERT_EQ(keptFiles().size(), 1);
    EXPECT_TRUE(toolkit::shownCopiesFolder().startsWith(cache_.path() + QStringLiteral("/brevaro/")));

    const QImage kept = toolkit::keptShownCopy(stampOf(scan), Shown);
    EXPECT_EQ(kept.format(), decoded.format());
    EXPECT_EQ(kept, decoded);
    EXPECT_EQ(shownOnLoad(scan), decoded);
}

INSTANTIATE_TEST_SUITE_P(Table, TheKeptCopy,
                         ::testing::Values(LookCase{"Colour", JpegKind::Baseline},
                                           LookCase{"Grey", JpegKind::Greyscale}),
                         testsupport::CaseName());

// Loading the scan again reads the kept copy rather than decoding the scan: a copy kept under the scan's stamp
// in green is what the picture shows. At another size the scan is decoded.
TEST_F(ShownCopies, AScanUnchangedIsShownFromItsCopy)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"), JpegKind::Baseline, Red, Blue);
    QImage green(Shown, QImage::Format_RGB32);
    green.fill(Green);
    toolkit::keepShownCopy(stampOf(scan), green);

    const toolkit::Picture picture = toolkit::LoadPicture(scan, Shown);
    EXPECT_EQ(picture.shownAt(Shown).pixelColor(10, 10), Green);
    EXPECT_EQ(picture.size(), ScanSize);
    EXPECT_NE(toolkit::LoadPicture(scan, QSize(80, 40)).shownAt(QSize(80, 40)).pixelColor(10, 10), Green);
}

struct ChangeCase {
    const char* name;
    std::function<void(const QString& scan, const QString& other)> change;
};

class AChangedScan : public ShownCopies, public ::testing::WithParamInterface<ChangeCase> {};

// Any change of the scan is told by its stamp, and its copy made before no longer stands in for it: the scan is
// decoded again and its new copy takes the old one's place.
TEST_P(AChangedScan, IsDecodedAgainAndItsCopyReplaced)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"), JpegKind::Baseline, Red, Blue);
    const QString other = writeScan(QStringLiteral("masik.jpg"), JpegKind::Baseline, Blue, Red);
    sameSizeInBytes(scan, other);
    // Settled again after the padding.
    keepTime(scan, QDateTime::currentDateTime().addSecs(-60));
    ASSERT_NEAR(shownOnLoad(scan).pixelColor(10, 10).red(), Red.red(), 40);
    const toolkit::PictureFileStamp before = stampOf(scan);

    GetParam().change(scan, other);

    EXPECT_NE(stampOf(scan), before);
    EXPECT_NEAR(shownOnLoad(scan).pixelColor(10, 10).blue(), Blue.blue(), 40);
    // Once the change has settled, the copy made of it takes the old one's place.
    keepTime(scan, QDateTime::currentDateTime().addSecs(-30));
    shownOnLoad(scan);
    EXPECT_EQ(keptFiles().size(), 1);
    EXPECT_TRUE(toolkit::keptShownCopy(before, Shown).isNull());
    EXPECT_NEAR(toolkit::keptShownCopy(stampOf(scan), Shown).pixelColor(10, 10).blue(), Blue.blue(), 40);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AChangedScan,
    ::testing::Values(
        ChangeCase{"RewrittenInPlace",
                   [](const QString& scan, const QString& other) {
                       QFile from(other);
                       QFile to(scan);
                       ASSERT_TRUE(from.open(QIODevice::ReadOnly) && to.open(QIODevice::ReadWrite));
                       ASSERT_EQ(to.write(from.readAll()), from.size());
                   }},
        // Another file renamed into its place, with the old one's time of change: only the inode tells.
        ChangeCase{"ReplacedKeepingItsTime",
                   [](const QString& scan, const QString& other) {
                       keepTime(other, QFileInfo(scan).lastModified());
                       ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(scan).constData()),
                                 0);
                   }}),
    testsupport::CaseName());

struct UnsettledCase {
    const char* name;
    qint64 writtenSecondsAgo; // negative: a time of change in the future
};

class AScanNotSettled : public ShownCopies, public ::testing::WithParamInterface<UnsettledCase> {};

// A scan written in the last moments could be written again within the same tick of the file system's clock,
// at the same size, and keep its stamp; a time of change in the future tells nothing either. It is shown as it
// is, and gets a copy only once it has stood a while.
TEST_P(AScanNotSettled, GetsNoCopyUntilItHasStoodAWhile)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"), JpegKind::Baseline, Red, Blue);
    keepTime(scan, QDateTime::currentDateTime().addSecs(-GetParam().writtenSecondsAgo));
    EXPECT_FALSE(toolkit::isSettled(stampOf(scan)));

    EXPECT_NEAR(shownOnLoad(scan).pixelColor(10, 10).red(), Red.red(), 40);
    EXPECT_TRUE(keptFiles().isEmpty());

    keepTime(scan, QDateTime::currentDateTime().addSecs(-3));
    EXPECT_TRUE(toolkit::isSettled(stampOf(scan)));
    shownOnLoad(scan);
    EXPECT_FALSE(toolkit::keptShownCopy(stampOf(scan), Shown).isNull());
}

INSTANTIATE_TEST_SUITE_P(Table, AScanNotSettled,
                         ::testing::Values(UnsettledCase{"WrittenNow", 0}, UnsettledCase{"WrittenASecondAgo", 1},
                                           UnsettledCase{"TimedInTheFuture", -3600}),
                         testsupport::CaseName());

// A scan shown just after it was written, then written again in place at the same size with the very same time
// of change (a second write within the clock's tick): the second scan is shown, not a copy of the first.
TEST_F(ShownCopies, ARewriteWithinTheSameTickIsShown)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"), JpegKind::Baseline, Red, Blue);
    const QString other = writeScan(QStringLiteral("masik.jpg"), JpegKind::Baseline, Blue, Red);
    sameSizeInBytes(scan, other);
    const QDateTime written = QDateTime::currentDateTime();
    keepTime(scan, written);
    ASSERT_NEAR(shownOnLoad(scan).pixelColor(10, 10).red(), Red.red(), 40);

    QFile from(other);
    QFile to(scan);
    ASSERT_TRUE(from.open(QIODevice::ReadOnly) && to.open(QIODevice::ReadWrite));
    ASSERT_EQ(to.write(from.readAll()), from.size());
    to.close();
    keepTime(scan, written);

    EXPECT_NEAR(shownOnLoad(scan).pixelColor(10, 10).blue(), Blue.blue(), 40);
}

struct FailureCase {
    const char* name;
    std::function<void(const QString& cacheHome)> before;
    rlim_t fileLimit; // the disk's room for a file
};

class ACacheThatCannotBeWritten : public ShownCopies, public ::testing::WithParamInterface<FailureCase> {};

// The picture is shown as ever, nothing is said and nothing is left behind.
TEST_P(ACacheThatCannotBeWritten, LeavesThePictureUncached)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"), JpegKind::Baseline, Red, Blue);
    GetParam().before(cache_.path());
    QImage shown;
    {
        const testsupport::FullDisk disk(GetParam().fileLimit);
        EXPECT_NO_THROW(shown = shownOnLoad(scan));
    }
    EXPECT_EQ(shown.size(), Shown);
    EXPECT_NEAR(shown.pixelColor(10, 10).red(), Red.red(), 40);
    EXPECT_TRUE(keptFiles().isEmpty());
    EXPECT_TRUE(toolkit::keptShownCopy(stampOf(scan), Shown).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ACacheThatCannotBeWritten,
    ::testing::Values(FailureCase{"FolderCannotBeMade",
                                  [](const QString& cacheHome) {
                                      QFile blocking(cacheHome + QStringLiteral("/brevaro"));
                                      ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
                                  },
                                  RLIM_INFINITY},
                      FailureCase{"DiskFull", [](const QString&) {}, 64}),
    testsupport::CaseName());

// Within its limit the folder keeps every copy; beyond it the copies used longest ago go first, a copy read
// counting as used, and the copy just made stays.
TEST_F(ShownCopies, TheFolderKeepsWithinItsLimitDroppingTheLeastRecentlyUsed)
{
    const QString first = writeScan(QStringLiteral("elso.jpg"), JpegKind::Baseline, Red, Blue);
    const QString second = writeScan(QStringLiteral("masodik.jpg"), JpegKind::Baseline, Red, Blue);
    shownOnLoad(first);
    shownOnLoad(second);
    ASSERT_EQ(keptFiles().size(), 2);
    // Large files in the folder, sparse so that they take no room, a week and a day old: the day-old one and
    // the newest copies are within the limit, the week-old one goes beyond it.
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 third = toolkit::ShownCopiesLimitBytes / 3;
    const QStringList large{QStringLiteral("regi"), QStringLiteral("tegnapi")};
    for (int i = 0; i < 2; ++i) {
        QFile file(toolkit::shownCopiesFolder() + QLatin1Char('/') + large[i]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(i == 0 ? third : toolkit::ShownCopiesLimitBytes - third));
        ASSERT_TRUE(file.setFileTime(now.addDays(i == 0 ? -7 : -1), QFileDevice::FileModificationTime));
    }
    for (const QString& name : keptFiles().filter(QStringLiteral(".png"))) {
        keepTime(toolkit::shownCopiesFolder() + QLatin1Char('/') + name, now.addDays(-30));
    }
    // Reading the first copy makes it the most recent.
    ASSERT_FALSE(toolkit::keptShownCopy(stampOf(first), Shown).isNull());

    const QString latest = writeScan(QStringLiteral("harmadik.jpg"), JpegKind::Baseline, Red, Blue);
    shownOnLoad(latest);

    EXPECT_FALSE(toolkit::keptShownCopy(stampOf(first), Shown).isNull());
    EXPECT_FALSE(toolkit::keptShownCopy(stampOf(latest), Shown).isNull());
    EXPECT_TRUE(toolkit::keptShownCopy(stampOf(second), Shown).isNull()) << "used a month ago";
    EXPECT_TRUE(keptFiles().contains(QStringLiteral("tegnapi")));
    EXPECT_FALSE(keptFiles().contains(QStringLiteral("regi"))) << "a week old";
}

// A link to the scan is the scan: its copy serves both.
TEST_F(ShownCopies, ALinkSharesItsScansCopy)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"), JpegKind::Baseline, Red, Blue);
    const QString link = folder_.filePath(QStringLiteral("hivatkozas.jpg"));
    ASSERT_TRUE(QFile::link(scan, link));
    EXPECT_EQ(stampOf(link), stampOf(scan));
    shownOnLoad(link);
    EXPECT_FALSE(toolkit::keptShownCopy(stampOf(scan), Shown).isNull());
}

} // namespace
