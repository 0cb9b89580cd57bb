// The stand-ins the printer draws, and a written file that cannot take its pictures.
#include "underlay/StandIn.h"
#include "underlay/Underlay.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The row of a stand-in as the PDF holds it: one bit a pixel, the first pixel in the highest bit.
QByteArray rowOf(const QImage& image)
{
    QByteArray row(underlay::StandInWidth / 8, '\0');
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelIndex(x, 0) != 0) {
            row[x / 8] = static_cast<char>(static_cast<unsigned char>(row[x / 8]) | (0x80U >> (x % 8)));
        }
    }
    return row;
}

TEST(StandIn, TellsItsNumberBack)
{
    for (const int number : {0, 1, 255, 256, 4097, underlay::LargestStandInNumber}) {
        const QImage image = underlay::standIn(number);
        ASSERT_EQ(image.size(), QSize(underlay::StandInWidth, underlay::StandInHeight));
        EXPECT_EQ(underlay::standInNumber(rowOf(image)), number);
    }
}

TEST(StandIn, AnyOtherRowIsNone)
{
    const QByteArray standIn = rowOf(underlay::standIn(7));
    QByteArray changed = standIn;
    changed[2] = static_cast<char>(changed[2] ^ 0x10);
    const QByteArray others[] = {changed, standIn.left(7), standIn + '\0', QByteArray(8, '\0'), QByteArray(8, '\xFF')};
    for (const QByteArray& row : others) {
        EXPECT_EQ(underlay::standInNumber(row), std::nullopt);
    }
}

TEST(Underlay, APdfPageThatCannotBeReadIsNone)
{
    EXPECT_EQ(underlay::pdfPageUnderlay(QByteArray("%PDF-1.7\nnem PDF"), 0), nullptr);
    EXPECT_EQ(underlay::jpegUnderlay(QByteArray("\x89PNG\r\n\x1a\n", 8)), nullptr);
}

// The file is left as it was, and the reason is told.
TEST(Underlay, AFileThatIsNoPdfIsRefusedUntouched)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lap.pdf"));
    const QByteArray content("ez nem PDF");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    const std::vector<std::shared_ptr<const underlay::Underlay>> none(1);
    EXPECT_THROW(underlay::putUnderlays(path, none), std::runtime_error);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    EXPECT_THROW(underlay::putUnderlays(folder.filePath(QStringLiteral("nincs.pdf")), none), std::runtime_error);
}

} // namespace
