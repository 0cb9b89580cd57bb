#include "toolkit/picture/Picture.h"

#include "toolkit/events/Error.h"
#include "toolkit/picture/ShownCopies.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace toolkit {

namespace {

[[noreturn]] void refuse(const QString& path, const QString& reason)
{
    throw Error(QStringLiteral("A kép nem tölthető be: %1\n%2").arg(path, reason));
}

// While it lives, notes whether the JPEG decoder reported that the data ended early on this thread: Qt then
// hands back a picture whose missing part is grey, and says so only in a warning of its JPEG reader, which it
// gives on the thread that decodes. The handler is installed while any thread watches; a message of a thread
// that does not watch goes on to the handler that was there before.
class PrematureEndWatch {
public:
    PrematureEndWatch()
    {
        const std::lock_guard lock(installing());
        if (watchers()++ == 0) {
            previous().store(qInstallMessageHandler(&PrematureEndWatch::handle));
        }
        current() = this;
    }
    ~PrematureEndWatch()
    {
        current() = nullptr;
        const std::lock_guard lock(installing());
        if (--watchers() == 0) {
            qInstallMessageHandler(previous().load());
        }
    }
    PrematureEndWatch(const PrematureEndWatch&) = delete;
    PrematureEndWatch& operator=(const PrematureEndWatch&) = delete;

    bool seen() const { return seen_; }

private:
    static PrematureEndWatch*& current()
    {
        thread_local PrematureEndWatch* watch = nullptr;
        return watch;
    }
    static std::mutex& installing()
    {
        static std::mutex mutex;
        return mutex;
    }
    static int& watchers()
    {
        static int count = 0;
        return count;
    }
    static std::atomic<QtMessageHandler>& previous()
    {
        static std::atomic<QtMessageHandler> handler{nullptr};
        return handler;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        PrematureEndWatch* watch = current();
        if (watch != nullptr && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0 &&
            message.contains(QStringLiteral("premature end"), Qt::CaseInsensitive)) {
            watch->seen_ = true;
            return;
        }
        if (const QtMessageHandler next = previous().load(); next != nullptr) {
            next(type, context, message);
        }
    }

    bool seen_ = false;
};

// What the picture will take once decoded, from its header alone; a format the header does not
// tell (a broken header says none, or one out of range) is counted at 32 bits a pixel.
qint64 decodedBytes(const QImageReader& reader)
{
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    const bool known = format > QImage::Format_Invalid && format < QImage::NImageFormats;
    const int bitsPerPixel = known ? QImage::toPixelFormat(format).bitsPerPixel() : 32;
    return static_cast<qint64>(std::max(size.width(), 0)) * std::max(size.height(), 0) * bitsPerPixel / 8;
}

// Refuses what `reader` would read unless it is a picture at all, within the size limit; from its header
// alone. `readable` tells a picture the user may not read from one that is none.
void checkHeader(QImageReader& reader, const QString& path, bool readable)
{
    if (!reader.canRead()) {
        refuse(path, readable ? QStringLiteral("A fájl nem kép, vagy a képformátuma ismeretlen.")
                              : QStringLiteral("Nincs jogosultság a fájl olvasásához."));
    }
    if (const qint64 decoded = decodedBytes(reader); decoded > qint64{PictureAllocationLimitMiB} * 1024 * 1024) {
        refuse(path, QStringLiteral("A kép túl nagy: %1 × %2 képpont, kibontva %3 MiB; legfeljebb %4 MiB tölthető be.")
                         .arg(reader.size().width())
                         .arg(reader.size().height())
                         .arg(decoded / (1024 * 1024))
                         .arg(PictureAllocationLimitMiB));
    }
}

// Decodes what `reader` reads, at its scaled size if one is set, after its header passed checkHeader: the
// picture must decode, and whole.
QImage readWhole(QImageReader& reader, const QString& path)
{
    const PrematureEndWatch watch;
    QImage image = reader.read();
    if (image.isNull()) {
        refuse(path, QStringLiteral("A kép sérült, nem olvasható."));
    }
    if (watch.seen()) {
        refuse(path, QStringLiteral("A kép csonka: a fájl a kép vége előtt véget ér."));
    }
    return image;
}

// Checked before anything opens the file: opening a FIFO for reading waits for a writer for good.
void checkIsFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        refuse(path, QStringLiteral("A fájl nem található."));
    }
    if (!file.isFile()) {
        refuse(path, QStringLiteral("Ez nem képfájl, hanem mappa, eszköz vagy más különleges fájl."));
    }
}

// A reader of the bytes that takes their pixels as they stand, as LoadPicture does. The limit is Qt's for every
// reader, set once: a worker thread may be reading it.
void readAsStored(QImageReader& reader)
{
    static const bool limited = [] {
        QImageReader::setAllocationLimit(PictureAllocationLimitMiB);
        return true;
    }();
    Q_UNUSED(limited);
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
}

// What a decode at the size shown on a worker thread hands back: the copy, or why the bytes did not decode.
struct ShownDecodeResult {
    QImage shown;
    QString failure;
};

// The copy of `bytes` at `size`, checked as LoadPicture checks a picture, kept between runs as `keepAs` names it
// when that is given. Any thread may run it.
QImage decodeShownCopy(const QByteArray& bytes, const QString& path, QSize size,
                       const std::optional<PictureFileStamp>& keepAs)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    readAsStored(reader);
    reader.setScaledSize(size);
    QImage shown = readWhole(reader, path);
    if (keepAs) {
        keepShownCopy(*keepAs, shown);
    }
    return shown;
}

} // namespace

// A picture file's bytes, checked when they were read; decoded at the sizes they are shown at, and in full
// only when the full pixels are asked for. The last copy of each kind is kept.
class EncodedPicture {
public:
    EncodedPicture(QByteArray bytes, QSize size, QImage shown)
        : bytes_(std::move(bytes)), size_(size), shown_(std::move(shown))
    {
    }
    ~EncodedPicture() { pending_.cancel(); }
    EncodedPicture(const EncodedPicture&) = delete;
    EncodedPicture& operator=(const EncodedPicture&) = delete;

    QSize size() const { return size_; }

    const QImage& full() const
    {
        if (full_.isNull()) {
            full_ = decode(QSize());
        }
        return full_;
    }

    QImage shownAt(QSize size) const
    {
        if (shownPending_ && size == pendingSize_) {
            return {};
        }
        if (shown_.size() != size) {
            shown_ = QImage();
            shown_ = decode(size);
        }
        return shown_;
    }

    void releaseFull() const { full_ = QImage(); }

    // Decodes the copy at `size` on a worker thread; until finishShown takes it, shownAt that size gives none.
    void decodeShownLater(const QString& path, QSize size, const std::optional<PictureFileStamp>& keepAs) const
    {
        auto promise = std::make_shared<QPromise<ShownDecodeResult>>();
        // Started here, so that waiting for its result waits even before a worker thread takes it up.
        promise->start();
        pending_ = promise->future();
        pendingSize_ = size;
        shownPending_ = true;
        QThreadPool::globalInstance()->start([promise, bytes = bytes_, path, size, keepAs] {
            // A picture let go before its decode began needs none.
            if (!promise->isCanceled()) {
                try {
                    promise->addResult(ShownDecodeResult{decodeShownCopy(bytes, path, size, keepAs), {}});
                } catch (const Error& error) {
                    promise->addResult(ShownDecodeResult{{}, QString::fromStdString(error.what())});
                }
            }
            promise->finish();
        });
    }

    bool isShownPending() const { return shownPending_; }

    QFuture<void> shownDecoded() const { return shownPending_ ? QFuture<void>(pending_) : QFuture<void>(); }

    void finishShown() const
    {
        if (!shownPending_) {
            return;
        }
        pending_.waitForFinished();
        const ShownDecodeResult result = pending_.result();
        pending_ = {};
        shownPending_ = false;
        if (!result.failure.isEmpty()) {
            throw Error(result.failure);
        }
        // A copy at another size asked for meanwhile (a zoom) was decoded then; this one is not wanted.
        if (shown_.isNull() && result.shown.size() == pendingSize_) {
            shown_ = result.shown;
        }
    }

    qint64 heldBytes() const { return bytes_.size() + full_.sizeInBytes() + shown_.sizeInBytes(); }

private:
    QImage decode(QSize size) const
    {
        QBuffer buffer;
        buffer.setData(bytes_);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        readAsStored(reader);
        if (size.isValid()) {
            reader.setScaledSize(size);
        }
        return reader.read();
    }

    QByteArray bytes_;
    QSize size_;
    mutable QImage full_;
    mutable QImage shown_;
    mutable bool shownPending_ = false; // a decode of pendingSize_ not yet taken by finishShown
    mutable QFuture<ShownDecodeResult> pending_;
    mutable QSize pendingSize_;
};

Picture::Picture(QImage image, std::shared_ptr<const PictureSource> source)
    : image_(std::make_shared<const QImage>(std::move(image))), source_(std::move(source))
{
}

Picture::Picture(std::shared_ptr<const DrawnPicture> drawn, std::shared_ptr<const PictureSource> source)
    : drawn_(std::move(drawn)), source_(std::move(source))
{
}

Picture::Picture(std::shared_ptr<const EncodedPicture> encoded, std::shared_ptr<const PictureSource> source)
    : encoded_(std::move(encoded)), source_(std::move(source))
{
}

const QImage& Picture::image() const
{
    static const QImage none;
    return image_ ? *image_ : encoded_ ? encoded_->full() : none;
}

void Picture::releaseFullImage() const
{
    if (encoded_) {
        encoded_->releaseFull();
    }
}

QSize Picture::size() const
{
    return image_ ? image_->size() : encoded_ ? encoded_->size() : QSize();
}

QImage Picture::shownAt(QSize size) const
{
    return encoded_ ? encoded_->shownAt(size) : QImage();
}

bool Picture::isShownPending() const
{
    return encoded_ && encoded_->isShownPending();
}

QFuture<void> Picture::shownDecoded() const
{
    return encoded_ ? encoded_->shownDecoded() : QFuture<void>();
}

void Picture::finishShown() const
{
    if (encoded_) {
        encoded_->finishShown();
    }
}

qint64 Picture::heldBytes() const
{
    return image_ ? image_->sizeInBytes() : encoded_ ? encoded_->heldBytes() : 0;
}

Picture LoadPicture(const QString& path)
{
    return LoadPicture(path, QSize(), ShownDecode::Now);
}

// The picture is decoded from the bytes read, so a JPEG's source is exactly what was decoded. A copy for the
// screen kept from an earlier run stands in for decoding the bytes when it was made of the file as it stands.
Picture LoadPicture(const QString& path, QSize shownSize, ShownDecode decode)
{
    checkIsFile(path);
    const std::optional<PictureFileStamp> before = shownSize.isEmpty() ? std::nullopt : stampOfPictureFile(path);
    // Found before the bytes are read: a file settled then has a new stamp after any write since.
    const bool settled = before && isSettled(*before);
    QFile file(path);
    QBuffer buffer;
    if (file.open(QIODevice::ReadOnly)) {
        buffer.setData(file.readAll());
    }
    buffer.open(QIODevice::ReadOnly);
    // The stamp tells the bytes read only when the file did not change while they were read.
    const bool stampTellsBytes =
        before && before->size == buffer.data().size() && stampOfPictureFile(path) == before;
    QImageReader reader(&buffer);
    readAsStored(reader);
    checkHeader(reader, path, file.isOpen());
    const QSize size = reader.size();
    // The reader forgets the format once it has read the picture.
    std::shared_ptr<PictureSource> source;
    if (reader.format() == "jpeg") {
        source = std::make_shared<PictureSource>();
        source->bytes = buffer.data();
    }
    if (shownSize.isEmpty()) {
        return Picture(readWhole(reader, path), std::move(source));
    }
    QImage shown = stampTellsBytes ? keptShownCopy(*before, shownSize) : QImage();
    const std::optional<PictureFileStamp> keepAs = stampTellsBytes && settled ? before : std::nullopt;
    if (shown.isNull() && decode == ShownDecode::Now) {
        shown = decodeShownCopy(buffer.data(), path, shownSize, keepAs);
    }
    auto encoded = std::make_shared<const EncodedPicture>(buffer.data(), size, shown);
    if (shown.isNull()) {
        encoded->decodeShownLater(path, shownSize, keepAs);
    }
    return Picture(std::move(encoded), std::move(source));
}

Picture LoadPicture()
{
    return {};
}

} // namespace toolkit
