// Run by the build: writes the window's background picture at the size the window shows it, as the
// window's picture control would scale it there, so that opening the window neither decodes nor scales.
// Usage: scale_background PICTURE OUT WIDTH HEIGHT
// OUT holds the width and the height (two 32-bit numbers in the machine's order) and then the 32-bit
// pixels row after row, as QImage::Format_RGB32 keeps them.
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE OUT WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const QSize size(std::atoi(argv[3]), std::atoi(argv[4]));
    if (source.isNull() || size.isEmpty()) {
        std::fprintf(stderr, "%s: cannot read %s, or the size is empty\n", argv[0], argv[1]);
        return 1;
    }
    const QImage shown =
        source.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    const std::uint32_t header[2] = {static_cast<std::uint32_t>(size.width()), static_cast<std::uint32_t>(size.height())};
    bool written = out.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    const qint64 rowBytes = qint64{size.width()} * 4;
    for (int row = 0; written && row < size.height(); ++row) {
        written = out.write(reinterpret_cast<const char*>(shown.constScanLine(row)), rowBytes) == rowBytes;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
