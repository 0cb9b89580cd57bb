#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace toolkit {

// A loaded picture at the file's full resolution, shared by the screen and the printer.
// The empty picture holds nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image);

    bool isEmpty() const { return !image_ || image_->isNull(); }
    // The decoded picture; a null image for the empty picture.
    const QImage& image() const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.image_ == b.image_; }

private:
    std::shared_ptr<const QImage> image_;
};

// The largest decoded picture LoadPicture accepts, in MiB. Qt's own default (128 MiB) refuses an
// A4 page scanned at 600 dpi in colour (4960 x 7016 pixels, 133 MiB decoded); this takes an A3 page
// at 600 dpi (267 MiB), and refuses a small file whose header claims an absurd size before decoding it.
inline constexpr int PictureAllocationLimitMiB = 512;

// Reads a picture file (JPEG, and whatever else Qt's loaders know). The file's pixels are taken as
// they stand: an orientation tag is not applied, so the picture matches the paper it was scanned from.
// Throws toolkit::Error with a Hungarian message naming the file when it is missing, is not a regular
// file (a folder, a device or a FIFO, which is never opened), cannot be read as a picture, would
// decode past PictureAllocationLimitMiB, or decodes only in part (a truncated JPEG).
Picture LoadPicture(const QString& path);
// The empty picture.
Picture LoadPicture();

} // namespace toolkit
