#include "editor/WindowBackground.h"

#include <QImage>
#include <QResource>

#include <cstdint>
#include <cstring>

namespace editor {

toolkit::Picture windowBackground()
{
    // Kept uncompressed by the build, so the resource's bytes are the pixels themselves.
    const QResource resource(QStringLiteral(":/brevaro/background-shown.rgb32"));
    std::uint32_t header[2] = {0, 0};
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < static_cast<qint64>(sizeof header)) {
        return {};
    }
    std::memcpy(header, resource.data(), sizeof header);
    constexpr std::uint32_t Largest = 32767; // pixels a side, far beyond any screen
    const qint64 width = header[0];
    const qint64 height = header[1];
    if (width == 0 || height == 0 || width > Largest || height > Largest ||
        resource.size() != static_cast<qint64>(sizeof header) + width * height * 4) {
        return {};
    }
    const uchar* pixels = resource.data() + sizeof header;
    const QImage shown(pixels, static_cast<int>(width), static_cast<int>(height), static_cast<qsizetype>(width * 4),
                       QImage::Format_RGB32);
    // Read in place where the pixels lie on a 32-bit boundary, as they do; copied otherwise.
    return toolkit::Picture(reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0 ? shown : shown.copy());
}

} // namespace editor
