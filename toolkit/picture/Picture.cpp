#include "toolkit/picture/Picture.h"

#include "toolkit/events/Error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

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

} // namespace

Picture::Picture(QImage image, std::shared_ptr<const PictureSource> source)
    : image_(std::make_shared<const QImage>(std::move(image))), source_(std::move(source))
{
}

Picture::Picture(std::shared_ptr<const DrawnPicture> drawn, std::shared_ptr<const PictureSource> source)
    : drawn_(std::move(drawn)), source_(std::move(source))
{
}

const QImage& Picture::image() const
{
    static const QImage none;
    return image_ ? *image_ : none;
}

Picture LoadPicture(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        refuse(path, QStringLiteral("A fájl nem található."));
    }
    // Checked before anything opens it: opening a FIFO for reading waits for a writer for good.
    if (!file.isFile()) {
        refuse(path, QStringLiteral("Ez nem képfájl, hanem mappa, eszköz vagy más különleges fájl."));
    }

    // The picture is decoded from the bytes read, so a JPEG's source is exactly what was decoded.
    QFile input(path);
    QByteArray bytes;
    if (input.open(QIODevice::ReadOnly)) {
        bytes = input.readAll();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(PictureAllocationLimitMiB);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    if (!input.isOpen() || !reader.canRead()) {
        refuse(path, file.isReadable() ? QStringLiteral("A fájl nem kép, vagy a képformátuma ismeretlen.")
                                       : QStringLiteral("Nincs jogosultság a fájl olvasásához."));
    }
    if (const qint64 decoded = decodedBytes(reader); decoded > qint64{PictureAllocationLimitMiB} * 1024 * 1024) {
        refuse(path, QStringLiteral("A kép túl nagy: %1 × %2 képpont, kibontva %3 MiB; legfeljebb %4 MiB tölthető be.")
                         .arg(reader.size().width())
                         .arg(reader.size().height())
                         .arg(decoded / (1024 * 1024))
                         .arg(PictureAllocationLimitMiB));
    }

    // The reader forgets the format once it has read the picture.
    const bool jpeg = reader.format() == "jpeg";
    const PrematureEndWatch watch;
    QImage image = reader.read();
    if (image.isNull()) {
        refuse(path, QStringLiteral("A kép sérült, nem olvasható."));
    }
    if (watch.seen()) {
        refuse(path, QStringLiteral("A kép csonka: a fájl a kép vége előtt véget ér."));
    }
    if (!jpeg) {
        return Picture(std::move(image));
    }
    auto source = std::make_shared<PictureSource>();
    source->bytes = std::move(bytes);
    return Picture(std::move(image), std::move(source));
}

Picture LoadPicture()
{
    return {};
}

} // namespace toolkit
