#include "toolkit/picture/Picture.h"

#include "toolkit/events/Error.h"

#include <QImageReader>

namespace toolkit {

Picture::Picture(QImage image) : image_(std::make_shared<const QImage>(std::move(image))) {}

const QImage& Picture::image() const
{
    static const QImage none;
    return image_ ? *image_ : none;
}

Picture LoadPicture(const QString& path)
{
    QImageReader::setAllocationLimit(PictureAllocationLimitMiB);
    QImageReader reader(path);
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        throw Error(QStringLiteral("A kép nem tölthető be: %1\n%2").arg(path, reader.errorString()));
    }
    return Picture(std::move(image));
}

Picture LoadPicture()
{
    return {};
}

} // namespace toolkit
