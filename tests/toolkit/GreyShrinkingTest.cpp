// A grey picture made smaller stays grey and looks as Qt's smooth scaling of it does, to within a grey level.
#include "tests/support/CaseName.h"

#include "toolkit/picture/GreyShrinking.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Fine print in grey: random pixels over a slope, so that every pixel of the source counts.
QImage speckledGrey(QSize size)
{
    QImage grey(size, QImage::Format_Grayscale8);
    QRandomGenerator random(600);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            line[x] = static_cast<uchar>((x * 128 / size.width()) + static_cast<int>(random.bounded(128U)));
        }
    }
    return grey;
}

struct SizeCase {
    const char* name;
    QSize size;
};

class AGreyPictureShrunk : public ::testing::TestWithParam<SizeCase> {};

TEST_P(AGreyPictureShrunk, LooksAsQtsSmoothScalingOfIt)
{
    const QImage picture = speckledGrey(QSize(301, 203));
    const QSize size = GetParam().size;

    const QImage shrunk = toolkit::shrunkGrey(picture, size);

    ASSERT_EQ(shrunk.size(), size);
    EXPECT_EQ(shrunk.format(), QImage::Format_Grayscale8);
    const QImage smooth =
        picture.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int largest = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            largest = std::max(largest, std::abs(qGray(smooth.pixel(x, y)) - shrunk.constScanLine(y)[x]));
        }
    }
    EXPECT_LE(largest, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, AGreyPictureShrunk,
                         ::testing::Values(SizeCase{"Half", QSize(150, 101)}, SizeCase{"UnevenRatio", QSize(97, 61)},
                                           SizeCase{"OneSideKept", QSize(301, 50)},
                                           SizeCase{"SameSize", QSize(301, 203)}),
                         testsupport::CaseName());

// Shrunk to one pixel, the picture is its mean; at its own size, itself.
TEST(GreyShrinking, OnePixelIsTheMeanAndTheSameSizeIsThePicture)
{
    const QImage picture = speckledGrey(QSize(37, 23));
    qint64 sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            sum += picture.constScanLine(y)[x];
        }
    }
    const qint64 count = qint64{picture.width()} * picture.height();
    EXPECT_EQ(toolkit::shrunkGrey(picture, QSize(1, 1)).constScanLine(0)[0], (sum + count / 2) / count);
    EXPECT_EQ(toolkit::shrunkGrey(picture, picture.size()), picture);
}

} // namespace
