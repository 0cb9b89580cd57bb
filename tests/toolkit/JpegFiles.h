#pragma once

#include <QImage>
#include <QString>

namespace toolkittest {

// The kinds of JPEG a scanner leaves behind.
enum class JpegKind { Baseline, Progressive, Greyscale, Cmyk };

// A picture whose left half is one colour and right half another, split on an 8-pixel block
// boundary so that the JPEG keeps both colours clean away from the seam.
QImage twoColourPicture(QSize size, QColor left, QColor right);

// Writes the picture as a JPEG of that kind. Returns false when this build cannot write the kind
// (a CMYK JPEG needs libjpeg).
bool writeJpeg(const QString& path, JpegKind kind, const QImage& picture);

// Writes a baseline JPEG that carries an EXIF orientation tag with the given value (1 to 8).
void writeJpegWithOrientation(const QString& path, const QImage& picture, int orientation);

// What a JPEG file's frame header says: the number of colour components, and whether the frame is
// progressive. Components 0 when the file has no frame header.
struct JpegFrame {
    int components = 0;
    bool progressive = false;
};
JpegFrame readJpegFrame(const QString& path);

} // namespace toolkittest
