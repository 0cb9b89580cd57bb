/*
 * Builds JPEG test files and reads one back. encode writes a picture into memory through Qt's JPEG
 * writer, and save puts the bytes on disk. encodeCmyk uses libjpeg and exists only when
 * BREVARO_HAVE_LIBJPEG is defined. writeJpegWithOrientation splices an EXIF APP1 segment in after
 * the start marker. readJpegFrame walks a file's segments to report the frame header's component
 * count and whether the frame is progressive. save uses gtest ASSERT macros, so a failure there
 * returns from save only and the caller goes on.
 */
#include "tests/toolkit/JpegFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

#ifdef BREVARO_HAVE_LIBJPEG
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#endif

#include <vector>

namespace toolkittest {

namespace {

// Quality 95 keeps colours close to the source. EXPECT is used here rather than ASSERT because
// ASSERT can only return from a void function.
QByteArray encode(const QImage& picture, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return bytes;
}

void save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // write returns the number of bytes written, so comparing it with the size catches a short
    // write.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

#ifdef BREVARO_HAVE_LIBJPEG
// Qt 6.4 writes no CMYK JPEG, so libjpeg writes one the way image editors do: inverted CMYK values
// with an Adobe marker, so that a stored (r, g, b, 255) reads back as the colour (r, g, b).
QByteArray encodeCmyk(const QImage& picture)
{
    // RGB888 gives three bytes per pixel in r, g, b order, which the loop copies into the first
    // three of the four CMYK samples.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // jpeg_set_defaults chooses its settings from in_color_space, so the colour space must be set
    // first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(rgb.width()) * 4U);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* in = rgb.constScanLine(y);
        for (std::size_t x = 0; x < static_cast<std::size_t>(rgb.width()); ++x) {
            row[4 * x] = in[3 * x];
            row[4 * x + 1] = in[3 * x + 1];
            row[4 * x + 2] = in[3 * x + 2];
            row[4 * x + 3] = 255;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated the output buffer with malloc, so it is copied into the QByteArray
    // and then released with std::free.
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    std::free(out);
    return bytes;
}
#endif

// JPEG stores segment lengths with the high byte first.
void appendBigEndian16(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
    bytes.append(static_cast<char>(value & 0xFF));
}

// An APP1 segment holding a little-endian EXIF block with the one orientation entry.
QByteArray exifOrientationSegment(int orientation)
{
    const QByteArray exif = QByteArray("Exif\0\0", 6)
                            + QByteArray("II*\0\x08\0\0\0", 8)              // TIFF header, first IFD at 8
                            + QByteArray("\x01\0", 2)                       // one entry
                            + QByteArray("\x12\x01\x03\0\x01\0\0\0", 8)     // 0x0112 orientation, SHORT, 1 value
                            + QByteArray(1, static_cast<char>(orientation)) // the value, little-endian
                            + QByteArray(3, '\0')                           // rest of the value field
                            + QByteArray(4, '\0');                          // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    // The length counts its own two bytes and the contents but not the FF E1 marker. The EXIF
    // block is 6+8+2+8+1+3+4 = 32 bytes, so the length is 34.
    appendBigEndian16(segment, static_cast<int>(exif.size()) + 2);
    return segment + exif;
}

} // namespace

QImage twoColourPicture(QSize size, QColor left, QColor right)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // With an odd width the extra column goes to the right half. For example, a width of 65 gives
    // 32 columns on the left and 33 on the right.
    const int half = size.width() / 2;
    painter.fillRect(0, 0, half, size.height(), left);
    painter.fillRect(half, 0, size.width() - half, size.height(), right);
    return picture;
}

bool writeJpeg(const QString& path, JpegKind kind, const QImage& picture)
{
    switch (kind) {
    case JpegKind::Baseline: save(path, encode(picture, false)); return true;
    case JpegKind::Progressive: save(path, encode(picture, true)); return true;
    // The picture is converted to grey first, so the file has a one-component frame.
    case JpegKind::Greyscale: save(path, encode(picture.convertToFormat(QImage::Format_Grayscale8), false)); return true;
    case JpegKind::Cmyk:
#ifdef BREVARO_HAVE_LIBJPEG
        save(path, encodeCmyk(picture));
        return true;
#else
        return false;
#endif
    }
    // This line is reached only for a value outside the listed kinds.
    return false;
}

void writeJpegWithOrientation(const QString& path, const QImage& picture, int orientation)
{
    QByteArray bytes = encode(picture, false);
    ASSERT_TRUE(bytes.startsWith("\xFF\xD8"));
    // Inserting at index 2 places the segment directly after FF D8, ahead of every segment Qt
    // wrote.
    bytes.insert(2, exifOrientationSegment(orientation));
    save(path, bytes);
}

JpegFrame readJpegFrame(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Walk the segments after the start marker: FF, marker, 16-bit length, contents.
    qsizetype at = 2;
    // The walk ends at the first byte that is not FF or at the end of the file, and then returns
    // components 0.
    while (at + 4 <= bytes.size() && static_cast<uchar>(bytes[at]) == 0xFF) {
        const auto marker = static_cast<uchar>(bytes[at + 1]);
        // The length includes its own two bytes, so the next segment starts at at + 2 + length.
        const int length = (static_cast<uchar>(bytes[at + 2]) << 8) | static_cast<uchar>(bytes[at + 3]);
        const bool baselineFrame = marker == 0xC0 || marker == 0xC1;
        const bool progressiveFrame = marker == 0xC2;
        // After the marker and length come precision (at+4), height (at+5, 6) and width (at+7, 8),
        // so the component count is at at+9. C1 (extended sequential) is counted as
        // non-progressive.
        if ((baselineFrame || progressiveFrame) && at + 9 < bytes.size()) {
            return {static_cast<uchar>(bytes[at + 9]), progressiveFrame};
        }
        at += 2 + length;
    }
    return {};
}

} // namespace toolkittest
