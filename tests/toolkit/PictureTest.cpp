/*
 * Checks that LoadPicture decodes JPEG files written on the fly into a temporary folder: baseline,
 * progressive, greyscale and CMYK files load at full size with roughly the colours written, and an
 * EXIF orientation tag is left unapplied. The JpegFiles helpers write each file, and readJpegFrame
 * confirms it is of the intended kind before the picture is judged. Colours are sampled at (8, 16)
 * for the left colour and (56, 16) for the right. Unreadable or missing files must throw
 * toolkit::Error naming the path, a call without a file gives the empty picture, and copies share
 * one decoded image.
 */
#include "tests/support/CaseName.h"
#include "tests/toolkit/JpegFiles.h"

#include "toolkit/events/Error.h"
#include "toolkit/picture/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using toolkittest::JpegFrame;
using toolkittest::JpegKind;
using toolkittest::readJpegFrame;
using toolkittest::twoColourPicture;
using toolkittest::writeJpeg;
using toolkittest::writeJpegWithOrientation;
// At 64 by 32 the sample points (8, 16) and (56, 16) lie in the outer quarters, well away from the
// middle where compression blurs the two colours together.
const QSize PictureSize(64, 32);
const QColor Red(220, 30, 30);
const QColor Blue(30, 30, 220);

// Within JPEG's loss of the colour it was written with.
::testing::AssertionResult near(QColor seen, QColor wanted)
{
    // 40 per channel absorbs the shifts from lossy compression and colour conversion. Red and Blue
    // differ by 190 in their red and blue channels (220 - 30), so a swapped side cannot pass.
    const int tolerance = 40;
    if (std::abs(seen.red() - wanted.red()) <= tolerance && std::abs(seen.green() - wanted.green()) <= tolerance &&
        std::abs(seen.blue() - wanted.blue()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "saw " << seen.name().toStdString() << ", wanted about "
                                         << wanted.name().toStdString();
}

struct JpegCase {
    const char* name;
    JpegKind kind;
    // components and progressive are what readJpegFrame should report for a file of this kind.
    int components;
    bool progressive;
    QColor left;
    QColor right;
};

class LoadPictureTest : public ::testing::TestWithParam<JpegCase> {
protected:
    QTemporaryDir folder;
};

// Every kind of JPEG loads at its full size with its colours.
TEST_P(LoadPictureTest, ReadsTheJpeg)
{
    const JpegCase& c = GetParam();
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("scan.jpg"));
    // A false return is taken to mean this build cannot write the kind, so the case is skipped
    // rather than failed.
    if (!writeJpeg(path, c.kind, twoColourPicture(PictureSize, Red, Blue))) {
        GTEST_SKIP() << "built without libjpeg, which writing a CMYK JPEG needs (Qt 6.4 writes none)";
    }
    const JpegFrame frame = readJpegFrame(path);
    // These guard the test file itself; stopping here keeps a wrongly written file from being
    // blamed on LoadPicture.
    ASSERT_EQ(frame.components, c.components) << "the test file is not of the kind it should be";
    ASSERT_EQ(frame.progressive, c.progressive) << "the test file is not of the kind it should be";

    const toolkit::Picture picture = toolkit::LoadPicture(path);
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(picture.image().size(), PictureSize);
    EXPECT_TRUE(near(picture.image().pixelColor(8, 16), c.left));
    EXPECT_TRUE(near(picture.image().pixelColor(56, 16), c.right));
}

QColor greyOf(QColor colour)
{
    // A greyscale file keeps one component, so its expected colours are the grey levels of Red and
    // Blue.
    const int grey = qGray(colour.rgb());
    return {grey, grey, grey};
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoadPictureTest,
                         ::testing::Values(JpegCase{"Baseline", JpegKind::Baseline, 3, false, Red, Blue},
                                           JpegCase{"Progressive", JpegKind::Progressive, 3, true, Red, Blue},
                                           JpegCase{"Greyscale", JpegKind::Greyscale, 1, false, greyOf(Red),
                                                    greyOf(Blue)},
                                           JpegCase{"Cmyk", JpegKind::Cmyk, 4, false, Red, Blue}),
                         testsupport::CaseName());

class OrientationTest : public ::testing::TestWithParam<int> {
protected:
    QTemporaryDir folder;
};

// A picture is taken with its pixels as the file stores them: an EXIF orientation tag neither
// turns nor mirrors it, so it matches the paper it was scanned from.
TEST_P(OrientationTest, OrientationTagIsNotApplied)
{
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("turned.jpg"));
    writeJpegWithOrientation(path, twoColourPicture(PictureSize, Red, Blue), GetParam());

    // The tag is really there: a reader that applies it turns the picture.
    QImageReader applying(path);
    applying.setAutoTransform(true);
    const QImage turned = applying.read();
    // Orientation values 5 and above swap width and height when applied, so 6 and 8 turn 64 by 32
    // into 32 by 64. Value 3 keeps the size but moves blue to the left, which the next check
    // confirms.
    const bool swapsSides = GetParam() >= 5;
    EXPECT_EQ(turned.size(), swapsSides ? PictureSize.transposed() : PictureSize);
    if (GetParam() == 3) {
        EXPECT_TRUE(near(turned.pixelColor(8, 16), Blue));
    }

    // Whatever the tag, LoadPicture must give the stored layout: red on the left, blue on the
    // right.
    const toolkit::Picture picture = toolkit::LoadPicture(path);
    EXPECT_EQ(picture.image().size(), PictureSize);
    EXPECT_TRUE(near(picture.image().pixelColor(8, 16), Red));
    EXPECT_TRUE(near(picture.image().pixelColor(56, 16), Blue));
}

// One tag that keeps the size and two that swap it.
INSTANTIATE_TEST_SUITE_P(Tags, OrientationTest, ::testing::Values(3, 6, 8));

struct UnreadableCase {
    const char* name;
    QByteArray contents; // written to the file; a null array leaves no file at all
};

class UnreadablePictureTest : public ::testing::TestWithParam<UnreadableCase> {
protected:
    QTemporaryDir folder;
};

// A file that is not a readable picture throws toolkit::Error, and the message names the file.
TEST_P(UnreadablePictureTest, ThrowsNamingTheFile)
{
    ASSERT_TRUE(folder.isValid());
    // The file name carries a non-ASCII letter, and the check decodes error.what() as UTF-8, so
    // the message must hold the path intact in that encoding.
    const QString path = folder.filePath(QStringLiteral("Nyomtatvány %1.jpg").arg(QString::fromLatin1(GetParam().name)));
    // Only Missing has a null array and leaves no file. Empty's array is empty but not null, so an
    // empty file is written.
    if (!GetParam().contents.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().contents);
    }
    // If LoadPicture returns normally, ADD_FAILURE records it; an exception of any other type
    // escapes and fails the test.
    try {
        toolkit::LoadPicture(path);
        ADD_FAILURE() << "no error for " << GetParam().name;
    } catch (const toolkit::Error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
    }
}

// The cases cover a file that is absent, empty, plain text, and HeaderOnly's four bytes with
// nothing after them.
INSTANTIATE_TEST_SUITE_P(Files, UnreadablePictureTest,
                         ::testing::Values(UnreadableCase{"Missing", QByteArray()},
                                           UnreadableCase{"Empty", QByteArray("")},
                                           UnreadableCase{"Text", QByteArray("Nyomtatvanyok\r\n")},
                                           UnreadableCase{"HeaderOnly", QByteArray("\xFF\xD8\xFF\xE0", 4)}),
                         testsupport::CaseName());

TEST(EmptyPictureTest, LoadPictureWithoutAFileIsEmpty)
{
    // Without an argument LoadPicture reads no file and returns a picture equal to a default
    // Picture.
    const toolkit::Picture none = toolkit::LoadPicture();
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.image().isNull());
    EXPECT_TRUE(none == toolkit::Picture());
}

// Copies of a picture share one decoded image; another load is another picture.
TEST(EmptyPictureTest, CopiesShareTheImage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("scan.jpg"));
    ASSERT_TRUE(writeJpeg(path, JpegKind::Baseline, twoColourPicture(PictureSize, Red, Blue)));
    const toolkit::Picture first = toolkit::LoadPicture(path);
    const toolkit::Picture copy = first;
    EXPECT_TRUE(copy == first);
    // The same address for image() shows that the copy holds the very image of the first load, not
    // a second decode.
    EXPECT_EQ(&copy.image(), &first.image());
    // Loading the same file again compares unequal even though the pixels match, so == does not
    // compare pixel content.
    EXPECT_FALSE(toolkit::LoadPicture(path) == first);
}

} // namespace
