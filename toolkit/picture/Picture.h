#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QRectF;

namespace toolkit {

// A picture drawn from its description rather than decoded once into pixels (a page of a PDF): it is
// drawn afresh at whatever resolution it is shown or printed at, so it stays sharp at any size.
class DrawnPicture {
public:
    DrawnPicture() = default;
    virtual ~DrawnPicture() = default;
    DrawnPicture(const DrawnPicture&) = delete;
    DrawnPicture& operator=(const DrawnPicture&) = delete;

    // Its own size, in points (1/72 inch).
    virtual QSizeF sizePoints() const = 0;
    // The part `part` of the whole picture drawn stretched to `size` pixels; a null image when it cannot
    // be drawn.
    virtual QImage render(QSize size, QRect part) const = 0;
    // Draws the whole picture stretched into `target` (the painter's coordinates) as lines, shapes and
    // text, for a device that keeps them (a PDF file). False when it cannot.
    virtual bool paint(QPainter& painter, const QRectF& target) const = 0;
};

// The file a picture was read from, kept whole: a PDF printed with the picture can carry the file as it is
// (a JPEG's bytes, a PDF's page as its drawing) rather than pixels encoded again.
struct PictureSource {
    enum class Kind { Jpeg, PdfPage };
    Kind kind = Kind::Jpeg;
    QByteArray bytes;
    int pdfPageIndex = 0; // the page shown, counted from 0
};

// A loaded picture, shared by the screen and the printer: decoded at the file's full resolution, or
// drawn, with the file it came from when that is kept. The empty picture holds nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image, std::shared_ptr<const PictureSource> source = {});
    explicit Picture(std::shared_ptr<const DrawnPicture> drawn, std::shared_ptr<const PictureSource> source = {});

    bool isEmpty() const { return !drawn_ && (!image_ || image_->isNull()); }
    // The decoded picture; a null image for the empty picture and for a drawn one.
    const QImage& image() const;
    // The drawn picture; none for a decoded one.
    const DrawnPicture* drawn() const { return drawn_.get(); }
    // The file the picture was read from; none when it is not kept (a picture made in memory, a format a PDF
    // cannot carry as it is).
    const std::shared_ptr<const PictureSource>& source() const { return source_; }

    friend bool operator==(const Picture& a, const Picture& b)
    {
        return a.image_ == b.image_ && a.drawn_ == b.drawn_ && a.source_ == b.source_;
    }

private:
    std::shared_ptr<const QImage> image_;
    std::shared_ptr<const DrawnPicture> drawn_;
    std::shared_ptr<const PictureSource> source_;
};

// The largest decoded picture LoadPicture accepts, in MiB. Qt's own default (128 MiB) refuses an
// A4 page scanned at 600 dpi in colour (4960 x 7016 pixels, 133 MiB decoded); this takes an A3 page
// at 600 dpi (267 MiB), and refuses a small file whose header claims an absurd size before decoding it.
inline constexpr int PictureAllocationLimitMiB = 512;

// Reads a picture file (JPEG, and whatever else Qt's loaders know). The file's pixels are taken as
// they stand: an orientation tag is not applied, so the picture matches the paper it was scanned from.
// Throws toolkit::Error with a Hungarian message naming the file when it is missing, is not a regular
// file (a folder, a device or a FIFO, which is never opened), cannot be read as a picture, would
// decode past PictureAllocationLimitMiB, or decodes only in part (a truncated JPEG). A JPEG keeps the bytes
// it was decoded from as its source.
Picture LoadPicture(const QString& path);
// The empty picture.
Picture LoadPicture();

} // namespace toolkit
