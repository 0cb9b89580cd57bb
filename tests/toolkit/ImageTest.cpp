#include "tests/toolkit/JpegFiles.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Image.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using toolkittest::JpegKind;
using toolkittest::TestWindow;
using toolkittest::twoColourPicture;
using toolkittest::writeJpeg;
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// A picture control of 3000 x 1500 twips (200 x 100 pixels) with a 64 x 32 picture.
class ImageTest : public ::testing::Test {
protected:
    ImageTest()
    {
        image.Move(30.0F, 90.0F, 3000.0F, 1500.0F);
        image.setStretch(true);
        image.setPicture(toolkit::Picture(twoColourPicture(QSize(64, 32), Red, Blue)));
    }

    qint64 screenKey() const { return image.screenCopy().cacheKey(); }

    TestWindow window;
    toolkit::Image image{window.client()};
};

// With Stretch on the whole picture is scaled to the control: the screen copy has the control's
// pixel size and the screen shows each half of the picture over half of the control.
TEST_F(ImageTest, StretchScalesTheWholePictureToTheControl)
{
    window.show();
    EXPECT_EQ(image.screenCopy().size(), QSize(200, 100));
    const QImage shot = image.widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), Red);
    EXPECT_EQ(shot.pixelColor(90, 90), Red);
    EXPECT_EQ(shot.pixelColor(110, 10), Blue);
    EXPECT_EQ(shot.pixelColor(190, 90), Blue);
    // The picture itself keeps its full resolution for printing.
    EXPECT_EQ(image.Picture().image().size(), QSize(64, 32));
}

TEST_F(ImageTest, WithoutStretchThePictureShowsAtItsOwnSize)
{
    image.setStretch(false);
    EXPECT_FALSE(image.Stretch());
    EXPECT_EQ(image.screenCopy().size(), QSize(64, 32));
    // Its size does not depend on the control's, so resizing keeps it.
    const qint64 own = screenKey();
    image.setWidth(4500.0F);
    EXPECT_EQ(screenKey(), own);
    image.setStretch(true);
    EXPECT_EQ(image.screenCopy().size(), QSize(300, 100));
}

// A control sized down to nothing shows nothing, and shows the picture again when it grows back.
TEST_F(ImageTest, ZeroSizeShowsNothingUntilItGrows)
{
    window.show();
    image.setWidth(0.0F);
    EXPECT_TRUE(image.screenCopy().isNull());
    image.setWidth(3000.0F);
    EXPECT_EQ(image.screenCopy().size(), QSize(200, 100));
}

// The screen copy is made once for each picture and size: repaints reuse it, and a size change that
// lands on the same pixels keeps it; a new pixel size or a new picture makes a new one.
TEST_F(ImageTest, ScreenCopyIsRebuiltOnlyForANewPictureOrSize)
{
    const qint64 first = screenKey();
    window.show();
    EXPECT_EQ(screenKey(), first);
    image.setStretch(true);
    EXPECT_EQ(screenKey(), first);
    for (int i = 0; i < 3; ++i) {
        image.widget()->repaint();
        window.client()->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(screenKey(), first);

    image.setWidth(3004.0F);
    image.setHeight(1497.0F);
    image.setLeft(40.0F);
    image.setVisible(false);
    image.setVisible(true);
    EXPECT_EQ(screenKey(), first);

    image.setWidth(4500.0F);
    const qint64 wider = screenKey();
    EXPECT_NE(wider, first);
    EXPECT_EQ(image.screenCopy().size(), QSize(300, 100));

    image.setPicture(toolkit::Picture(twoColourPicture(QSize(64, 32), Blue, Red)));
    EXPECT_NE(screenKey(), wider);
    EXPECT_EQ(image.widget()->grab().toImage().pixelColor(10, 10), Blue);
}

// The empty picture shows nothing.
TEST_F(ImageTest, EmptyPictureShowsNothing)
{
    image.setPicture(toolkit::LoadPicture());
    EXPECT_TRUE(image.Picture().isEmpty());
    EXPECT_TRUE(image.screenCopy().isNull());
}

// A picture loaded from a JPEG file shows stretched like any other.
TEST_F(ImageTest, ShowsALoadedJpeg)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("scan.jpg"));
    ASSERT_TRUE(writeJpeg(path, JpegKind::Progressive, twoColourPicture(QSize(64, 32), Blue, Red)));
    image.setPicture(toolkit::LoadPicture(path));
    window.show();
    EXPECT_EQ(image.screenCopy().size(), QSize(200, 100));
    const QColor left = image.widget()->grab().toImage().pixelColor(20, 50);
    EXPECT_GT(left.blue(), 200);
    EXPECT_LT(left.red(), 60);
}

} // namespace
