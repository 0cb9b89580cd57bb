#include "toolkit/picture/Picture.h"

#include "toolkit/events/Error.h"
#include "toolkit/picture/ShownCopies.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

[[noreturn]] void refuse(const QString& path, const QString& reason)
{
    throw Error(QStringLiteral("A kép nem tölthető be: %1\n%2").arg(path, reason));
}

// While it lives, notes whether the JPEG decoder reported that the data ended early: Qt then hands
// back a picture whose missing part is grey, and says so only in a warning of its JPEG reader.
class PrematureEndWatch {
public:
    PrematureEndWatch() : previous_(qInstallMessageHandler(&PrematureEndWatch::handle)) { current() = this; }
    ~PrematureEndWatch()
    {
        current() = nullptr;
        qInstallMessageHandler(previous_);
    }
    PrematureEndWatch(const PrematureEndWatch&) = delete;
    PrematureEndWatch& operator=(const PrematureEndWatch&) = delete;

    bool seen() const { return seen_; }

private:
    static PrematureEndWatch*& current()
    {
        static PrematureEndWatch* watch = nullptr;
        return watch;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        PrematureEndWatch* watch = current();
        if (watch != nullptr && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0 &&
            message.contains(QStringLiteral("premature end"), Qt::CaseInsensitive)) {
            watch->seen_ = true;
            return;
        }
        if (watch != nullptr && watch->previous_ != nullptr) {
            watch->previous_(type, context, message);
        }
    }

    QtMessageHandler previous_;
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

// A reader of the bytes that takes their pixels as they stand, as LoadPicture does.
void readAsStored(QImageReader& reader)
{
    QImageReader::setAllocationLimit(PictureAllocationLimitMiB);
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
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
        if (shown_.size() != size) {
            shown_ = QImage();
            shown_ = decode(size);
        }
        return shown_;
    }

    void releaseFull() const { full_ = QImage(); }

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

qint64 Picture::heldBytes() const
{
    return image_ ? image_->sizeInBytes() : encoded_ ? encoded_->heldBytes() : 0;
}

Picture LoadPicture(const QString& path)
{
    return LoadPicture(path, QSize());
}

// The picture is decoded from the bytes read, so a JPEG's source is exactly what was decoded. A copy for the
// screen kept from an earlier run stands in for decoding the bytes when it was made of the file as it stands.
Picture LoadPicture(const QString& path, QSize shownSize)
{
    checkIsFile(path);
    const std::optional<PictureFileStamp> before = shownSize.isEmpty() ? std::nullopt : stampOfPictureFile(path);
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
    if (shown.isNull()) {
        reader.setScaledSize(shownSize);
        shown = readWhole(reader, path);
        if (stampTellsBytes) {
            keepShownCopy(*before, shown);
        }
    }
    return Picture(std::make_shared<const EncodedPicture>(buffer.data(), size, std::move(shown)), std::move(source));
}

Picture LoadPicture()
{
    return {};
}

} // namespace toolkit
