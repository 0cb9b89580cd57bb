#pragma once

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <utility>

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

class EncodedPicture;

// When LoadPicture decodes a picture file at the size shown: at once, or on a worker thread while the caller
// goes on (a window that stays responsive and shows the picture when it is ready).
enum class ShownDecode { Now, Later };

// A loaded picture, shared by the screen and the printer: decoded at the file's full resolution, kept as
// its file's bytes and decoded at the size it is shown (in full only when its full pixels are asked for,
// to print them), or drawn; with the file it came from when that is kept. The empty picture holds nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image, std::shared_ptr<const PictureSource> source = {});
    explicit Picture(std::shared_ptr<const DrawnPicture> drawn, std::shared_ptr<const PictureSource> source = {});

    bool isEmpty() const { return !drawn_ && !encoded_ && (!image_ || image_->isNull()); }
    // The picture at the file's full resolution: a picture kept as its file's bytes is decoded in full at
    // the first call, and the copy is kept. A null image for the empty picture and for a drawn one.
    const QImage& image() const;
    // Lets go of the copy at the file's full resolution that image() decoded and kept, for a picture kept as
    // its file's bytes: once a print has it, the picture holds only the file's bytes and the copy shown
    // again, and the next image() decodes anew. Any other picture keeps its pixels.
    void releaseFullImage() const;
    // The size of image() in pixels, without decoding it.
    QSize size() const;
    // Whether the picture is kept as its file's bytes.
    bool isEncoded() const { return encoded_ != nullptr; }
    // A picture kept as its file's bytes at `size` pixels for the screen, decoded straight at that size; the
    // last such copy is kept. A null image for any other picture, for bytes that no longer decode, and while
    // the copy at that size is being decoded on a worker thread.
    QImage shownAt(QSize size) const;
    // Whether the copy for the screen is being decoded on a worker thread (ShownDecode::Later), or decoded and
    // not yet taken by finishShown.
    bool isShownPending() const;
    // That decode, to watch or wait for; an empty future when none is pending.
    QFuture<void> shownDecoded() const;
    // Takes the copy decoded on the worker thread as the one shown, waiting for the decode when it still runs.
    // Throws toolkit::Error as LoadPicture does for bytes that do not decode whole. Nothing when none is pending.
    // Called on the thread the picture is used on.
    void finishShown() const;
    // The drawn picture; none for a decoded one.
    const DrawnPicture* drawn() const { return drawn_.get(); }
    // The file the picture was read from; none when it is not kept (a picture made in memory, a format a PDF
    // cannot carry as it is).
    const std::shared_ptr<const PictureSource>& source() const { return source_; }
    // What the picture holds in memory: its pixels, and the file's bytes and the copies decoded from them.
    qint64 heldBytes() const;

    friend bool operator==(const Picture& a, const Picture& b)
    {
        return a.image_ == b.image_ && a.drawn_ == b.drawn_ && a.encoded_ == b.encoded_ && a.source_ == b.source_;
    }

private:
    friend Picture LoadPicture(const QString& path, QSize shownSize, ShownDecode decode);
    Picture(std::shared_ptr<const EncodedPicture> encoded, std::shared_ptr<const PictureSource> source);

    std::shared_ptr<const QImage> image_;
    std::shared_ptr<const DrawnPicture> drawn_;
    std::shared_ptr<const EncodedPicture> encoded_;
    std::shared_ptr<const PictureSource> source_;
};

// A print job's hold on a picture's full decode: a picture that does not pass into a PDF as its file (a PNG)
// is decoded in full to print, and when the job ends, however it ends, that copy is let go, so the window
// holds only the file's bytes and the copy shown again.
class FullImageForJob {
public:
    explicit FullImageForJob(Picture picture) : picture_(std::move(picture)) {}
    ~FullImageForJob() { picture_.releaseFullImage(); }
    FullImageForJob(const FullImageForJob&) = delete;
    FullImageForJob& operator=(const FullImageForJob&) = delete;

private:
    Picture picture_;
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
// The same picture for a screen that shows it at `shownSize` pixels: the file's bytes are kept and decoded
// only at that size, which checks them as a full decode does; the same messages. The copy at that size is
// kept between runs (ShownCopies.h) and read instead of decoding when the file has not changed since; the
// file is then checked by its header alone, having decoded whole when the copy was made. A file written in
// the last moments (PictureFileSettleNs) gets no copy. An empty size decodes in full, as LoadPicture(path)
// does. With ShownDecode::Later a decode at the size shown runs on a worker thread: the picture is returned
// with its bytes read and its header checked, ready to print, and its copy for the screen follows
// (Picture::shownDecoded, finishShown), with the message a bad file gets coming from finishShown.
Picture LoadPicture(const QString& path, QSize shownSize, ShownDecode decode = ShownDecode::Now);
// The empty picture.
Picture LoadPicture();

} // namespace toolkit
