// Which JPEGs go into a PDF as they are: read from their headers alone.
#include "underlay/JpegLayout.h"

#include "tests/support/CaseName.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using underlay::JpegLayout;
using underlay::passableJpeg;

// Frames `data` as one JPEG marker segment: 0xFF, the marker, then a big-endian length that counts
// its own two bytes. Six data bytes give a length of 8, written as 0x00 0x08.
QByteArray segment(unsigned char marker, const QByteArray& data)
{
    QByteArray bytes;
    bytes.append('\xFF').append(static_cast<char>(marker));
    const qsizetype length = data.size() + 2;
    bytes.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF));
    return bytes + data;
}

// A JPEG's header as far as its first scan: the frame `frameMarker` of `ids.size()` components at `precision`
// bits, 300 x 200 pixels, after Adobe's marker when asked.
QByteArray header(unsigned char frameMarker, const QByteArray& ids, int precision = 8, bool adobe = false)
{
    // Starts with the start-of-image marker and a JFIF segment, so the frame is never the first
    // segment.
    QByteArray bytes("\xFF\xD8", 2);
    bytes += segment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    if (adobe) {
        bytes += segment(0xEE, QByteArray("Adobe\0\144\0\0\0\0\2", 12));
    }
    QByteArray frame;
    frame.append(static_cast<char>(precision)).append('\0').append('\310').append('\1').append(',');
    // The component count comes from `ids`, and each component then takes three bytes, its id
    // first.
    frame.append(static_cast<char>(ids.size()));
    for (const char id : ids) {
        frame.append(id).append('\x11').append('\0');
    }
    bytes += segment(frameMarker, frame);
    // The start-of-scan segment ends the header, and no compressed data follows it.
    bytes += segment(0xDA, QByteArray("\1\1\0\0\77\0", 6));
    return bytes;
}

// An empty `layout` means passableJpeg is expected to refuse the bytes.
struct LayoutCase {
    const char* name;
    QByteArray bytes;
    std::optional<JpegLayout> layout;
};

class PassableJpeg : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PassableJpeg, ReadsTheHeader)
{
    // Compares the whole optional, so both a refusal and every field of an accepted layout are
    // checked.
    EXPECT_EQ(passableJpeg(GetParam().bytes), GetParam().layout);
}

// The cut case stops inside the frame. The start marker's 2 bytes and the 18-byte JFIF segment end
// at byte 20, and the 19-byte frame of three components spans bytes 20 to 38, so keeping 30 bytes
// leaves it unfinished. Frames under markers 0xC0 to 0xC2 are accepted, while 0xC3, 0xC9 and
// 12-bit precision are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, PassableJpeg,
    ::testing::Values(
        LayoutCase{"BaselineGrey", header(0xC0, "\1"), JpegLayout{300, 200, 1, false}},
        LayoutCase{"BaselineColour", header(0xC0, "\1\2\3"), JpegLayout{300, 200, 3, false}},
        LayoutCase{"ExtendedSequential", header(0xC1, "\1\2\3"), JpegLayout{300, 200, 3, false}},
        LayoutCase{"Progressive", header(0xC2, "\1\2\3"), JpegLayout{300, 200, 3, false}},
        // Adobe's CMYK is stored inverted; the PDF must say so.
        LayoutCase{"AdobeCmyk", header(0xC0, "\1\2\3\4", 8, true), JpegLayout{300, 200, 4, true}},
        LayoutCase{"RgbWithAdobesMarker", header(0xC0, "RGB", 8, true), JpegLayout{300, 200, 3, false}},
        LayoutCase{"CmykWithoutAdobesMarker", header(0xC0, "\1\2\3\4"), std::nullopt},
        LayoutCase{"RgbComponentsWithoutAdobesMarker", header(0xC0, "RGB"), std::nullopt},
        LayoutCase{"TwoComponents", header(0xC0, "\1\2"), std::nullopt},
        LayoutCase{"Lossless", header(0xC3, "\1"), std::nullopt},
        LayoutCase{"Arithmetic", header(0xC9, "\1"), std::nullopt},
        LayoutCase{"TwelveBits", header(0xC1, "\1", 12), std::nullopt},
        LayoutCase{"CutInTheFrame", header(0xC0, "\1\2\3").left(30), std::nullopt},
        LayoutCase{"NoFrameBeforeTheScan", QByteArray("\xFF\xD8", 2) + segment(0xDA, "\1\1\0\0\77\0"), std::nullopt},
        LayoutCase{"NotAJpeg", QByteArray("\x89PNG\r\n\x1a\n", 8), std::nullopt},
        LayoutCase{"Empty", QByteArray(), std::nullopt}),
    testsupport::CaseName());

// The JPEGs the program meets most, written by Qt's own writer.
TEST(PassableJpeg, TakesWhatQtWrites)
{
    // Covers all four combinations of grey and progressive output.
    for (const bool grey : {false, true}) {
        for (const bool progressive : {false, true}) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            // Given no byte array, the buffer writes into its own, which buffer.data() returns
            // after the write.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setProgressiveScanWrite(progressive);
            // The grey image goes in as 8-bit greyscale, which is why the expected layout has one
            // component. ASSERT ends the test at the first image that fails to be written.
            ASSERT_TRUE(writer.write(grey ? image.convertToFormat(QImage::Format_Grayscale8) : image));
            EXPECT_EQ(passableJpeg(buffer.data()), (JpegLayout{64, 48, grey ? 1 : 3, false}))
                << "grey " << grey << ", progressive " << progressive;
        }
    }
}

} // namespace
