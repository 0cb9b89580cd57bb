/*
 * Walks a JPEG's marker segments from the start-of-image marker up to the first start-of-scan
 * marker, checking each segment's length against the buffer. Along the way it reads the frame
 * header through readFrame and notes an APP14 segment carrying its five-byte identifier. From the
 * component count and those two findings it decides whether to return the layout. Every malformed
 * or unsupported input gives no result rather than an error.
 */
#include "underlay/JpegLayout.h"

namespace underlay {

namespace {

constexpr unsigned char Marker = 0xFF;
constexpr unsigned char StartOfImage = 0xD8;
constexpr unsigned char StartOfScan = 0xDA;
constexpr unsigned char Adobe = 0xEE;      // APP14
constexpr unsigned char Baseline = 0xC0;   // SOF0
constexpr unsigned char Extended = 0xC1;   // SOF1, sequential Huffman
constexpr unsigned char Progressive = 0xC2; // SOF2
constexpr int SupportedPrecision = 8;

bool isFrameStart(unsigned char code)
{
    // SOF0 to SOF15, but for DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Markers that stand alone, with no length after them.
bool standsAlone(unsigned char code)
{
    return code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

int bigEndian16(const QByteArray& bytes, qsizetype at)
{
    // The caller must have checked that two bytes remain; for example, the bytes 01 E0 give 480.
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

struct Frame {
    JpegLayout layout;
    bool rgbComponentIds = false; // components named 'R', 'G', 'B': stored without a colour transform
};

std::optional<Frame> readFrame(const QByteArray& bytes, qsizetype at, int length)
{
    constexpr int FixedPart = 6; // precision, height, width, component count
    // length here excludes the segment's two length bytes.
    if (length < FixedPart) {
        return std::nullopt;
    }
    Frame frame;
    const int precision = static_cast<unsigned char>(bytes[at]);
    frame.layout.height = bigEndian16(bytes, at + 1);
    frame.layout.width = bigEndian16(bytes, at + 3);
    frame.layout.components = static_cast<unsigned char>(bytes[at + 5]);
    constexpr int BytesPerComponent = 3;
    // Three components need 6 + 3 × 3 = 15 data bytes; the first byte of each 3-byte entry is its
    // id.
    if (precision != SupportedPrecision || frame.layout.width == 0 || frame.layout.height == 0
        || length < FixedPart + frame.layout.components * BytesPerComponent) {
        return std::nullopt;
    }
    if (frame.layout.components == 3) {
        const qsizetype ids = at + FixedPart;
        frame.rgbComponentIds = bytes[ids] == 'R' && bytes[ids + BytesPerComponent] == 'G'
                                && bytes[ids + 2 * BytesPerComponent] == 'B';
    }
    return frame;
}

} // namespace

std::optional<JpegLayout> passableJpeg(const QByteArray& bytes)
{
    // The input must hold the start-of-image marker plus room for at least one more marker.
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != Marker
        || static_cast<unsigned char>(bytes[1]) != StartOfImage) {
        return std::nullopt;
    }
    std::optional<Frame> frame;
    bool adobe = false;
    qsizetype at = 2;
    // A marker needs two bytes; running out before a scan ends the walk, and the frame found so
    // far decides.
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != Marker) {
            return std::nullopt;
        }
        const auto code = static_cast<unsigned char>(bytes[at + 1]);
        // In a run of 0xFF bytes, stepping one byte makes the next 0xFF the marker's start.
        if (code == Marker) { // fill byte
            ++at;
            continue;
        }
        // at now points at the segment's length, or at the next marker when the code stands alone.
        at += 2;
        if (standsAlone(code)) {
            continue;
        }
        // Nothing after the first scan is read.
        if (code == StartOfScan) {
            break;
        }
        if (at + 2 > bytes.size()) {
            return std::nullopt;
        }
        const int length = bigEndian16(bytes, at);
        // The length counts its own two bytes, so 17 means 15 data bytes; the whole segment must
        // lie inside the buffer.
        if (length < 2 || at + length > bytes.size()) {
            return std::nullopt;
        }
        const qsizetype data = at + 2;
        const int dataLength = length - 2;
        if (isFrameStart(code)) {
            // Other frame types, such as lossless, arithmetic-coded or hierarchical, are refused.
            if (code != Baseline && code != Extended && code != Progressive) {
                return std::nullopt;
            }
            // A later frame header replaces an earlier one.
            frame = readFrame(bytes, data, dataLength);
            if (!frame) {
                return std::nullopt;
            }
        } else if (code == Adobe && bytes.mid(data, 5) == "Adobe") {
            adobe = true;
        }
        // This skips the two length bytes and the data together.
        at += length;
    }
    if (!frame) {
        return std::nullopt;
    }
    JpegLayout layout = frame->layout;
    switch (layout.components) {
    // A grey image passes as it is.
    case 1: return layout;
    case 3:
        // Without Adobe's marker a reader takes three components as YCbCr, while the decoder reads 'R', 'G', 'B'
        // as they stand.
        if (frame->rgbComponentIds && !adobe) {
            return std::nullopt;
        }
        return layout;
    case 4:
        if (!adobe) {
            return std::nullopt;
        }
        // Four components pass only with the APP14 marker, and are marked inverted so the embedded
        // image gets a /Decode array.
        layout.inverted = true;
        return layout;
    // Two components, or any other count, are refused.
    default: return std::nullopt;
    }
}

} // namespace underlay
