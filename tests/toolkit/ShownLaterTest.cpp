// A picture file loaded for a screen with its decode at the size shown on a worker thread: the picture is
// there at once with its bytes, ready to print, and its copy for the screen follows, the same copy an
// immediate decode gives; a file that does not decode whole is told when the copy is taken.
#include "tests/support/CaseName.h"
#include "tests/support/XdgHome.h"
#include "tests/toolkit/JpegFiles.h"

#include "toolkit/events/Error.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/picture/ShownCopies.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using toolkittest::JpegKind;

const QSize ScanSize(640, 320);
const QSize Shown(160, 80);
const QColor Red(220, 30, 30);
const QColor Blue(30, 30, 220);

class ShownLater : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString writeScan(const QString& name, JpegKind kind = JpegKind::Baseline) const
    {
        const QString path = folder_.filePath(name);
        EXPECT_TRUE(toolkittest::writeJpeg(path, kind, toolkittest::twoColourPicture(ScanSize, Red, Blue)));
        return path;
    }
    static toolkit::Picture later(const QString& path)
    {
        return toolkit::LoadPicture(path, Shown, toolkit::ShownDecode::Later);
    }

    testsupport::XdgHome cache_{"XDG_CACHE_HOME"};
    QTemporaryDir folder_;
};

struct KindCase {
    const char* name;
    JpegKind kind;
};

class TheLaterCopy : public ShownLater, public ::testing::WithParamInterface<KindCase> {};

// Until the copy is taken the picture shows nothing at that size, yet it is whole for printing; once taken, the
// copy is the one an immediate decode gives, pixel for pixel and in the same format.
TEST_P(TheLaterCopy, IsTheCopyAnImmediateDecodeGives)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"), GetParam().kind);
    const toolkit::Picture picture = later(scan);
    ASSERT_TRUE(picture.isShownPending());
    EXPECT_TRUE(picture.shownAt(Shown).isNull());
    EXPECT_EQ(picture.size(), ScanSize);
    ASSERT_NE(picture.source(), nullptr);
    EXPECT_EQ(picture.image().size(), ScanSize);
    picture.releaseFullImage();

    picture.shownDecoded().waitForFinished();
    EXPECT_TRUE(picture.isShownPending()) << "the copy waits to be taken on the picture's own thread";
    picture.finishShown();

    EXPECT_FALSE(picture.isShownPending());
    const QImage immediate = toolkit::LoadPicture(scan, Shown).shownAt(Shown);
    ASSERT_EQ(picture.shownAt(Shown).size(), Shown);
    EXPECT_EQ(picture.shownAt(Shown).format(), immediate.format());
    EXPECT_EQ(picture.shownAt(Shown), immediate);
}

INSTANTIATE_TEST_SUITE_P(Table, TheLaterCopy,
                         ::testing::Values(KindCase{"Colour", JpegKind::Baseline},
                                           KindCase{"Grey", JpegKind::Greyscale}),
                         testsupport::CaseName());

// Taking the copy waits for the decode when it still runs, and a picture with nothing pending takes nothing.
TEST_F(ShownLater, TakingTheCopyWaitsForIt)
{
    const toolkit::Picture picture = later(writeScan(QStringLiteral("szkennelt.jpg")));
    picture.finishShown();
    EXPECT_EQ(picture.shownAt(Shown).size(), Shown);
    EXPECT_NO_THROW(picture.finishShown());
    EXPECT_FALSE(toolkit::LoadPicture().isShownPending());
    EXPECT_TRUE(toolkit::LoadPicture().shownDecoded().isFinished());
}

// A settled scan's copy kept by the decode on the worker thread serves the next load at once, with nothing
// left pending.
TEST_F(ShownLater, TheCopyKeptIsReadWithoutADecode)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"));
    QFile file(scan);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    later(scan).finishShown();

    const toolkit::Picture again = later(scan);
    EXPECT_FALSE(again.isShownPending());
    EXPECT_EQ(again.shownAt(Shown).size(), Shown);
}

// A copy at another size asked for before the decode is taken (the picture zoomed meanwhile) is decoded then and
// stays; the copy decoded on the worker thread is let go.
TEST_F(ShownLater, ACopyAtAnotherSizeAskedForMeanwhileStays)
{
    const toolkit::Picture picture = later(writeScan(QStringLiteral("szkennelt.jpg")));
    const QSize zoomed = Shown * 2;
    EXPECT_EQ(picture.shownAt(zoomed).size(), zoomed);
    picture.finishShown();
    EXPECT_EQ(picture.shownAt(zoomed).size(), zoomed);
    ASSERT_NE(picture.source(), nullptr);
    EXPECT_EQ(picture.heldBytes(), picture.source()->bytes.size() + picture.shownAt(zoomed).sizeInBytes());
}

// A JPEG cut short passes the header's check, so the picture is there at once; taking its copy tells what a
// load at once tells, in the same words.
TEST_F(ShownLater, AScanCutShortIsToldWhenItsCopyIsTaken)
{
    const QString scan = writeScan(QStringLiteral("szkennelt.jpg"));
    QFile file(scan);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    std::string immediate;
    try {
        toolkit::LoadPicture(scan, Shown);
    } catch (const toolkit::Error& error) {
        immediate = error.what();
    }
    ASSERT_NE(immediate.find("csonka"), std::string::npos) << immediate;

    const toolkit::Picture picture = later(scan);
    ASSERT_TRUE(picture.isShownPending());
    try {
        picture.finishShown();
        ADD_FAILURE() << "a scan cut short was taken";
    } catch (const toolkit::Error& error) {
        EXPECT_EQ(std::string(error.what()), immediate);
    }
    EXPECT_FALSE(picture.isShownPending());
}

} // namespace
