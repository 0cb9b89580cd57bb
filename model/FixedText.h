#pragma once

#include "model/Windows1250.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace model {

// A text field of exactly N Windows-1250 bytes, kept as the stored bytes so that reading and writing a
// record never changes a byte. One byte is one character, so cutting and padding count both alike.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t kSize = N;

    FixedText() { bytes_.fill(' '); }

    // All N characters, trailing spaces included.
    QString text() const { return fromWindows1250(bytes_); }

    // Keeps the first N characters, drops the rest without notice, pads a shorter text with spaces.
    void setText(QStringView text)
    {
        const QByteArray encoded = toWindows1250(text);
        const auto kept = std::min(N, static_cast<std::size_t>(encoded.size()));
        // A plain loop: GCC 12 mistakes a copy from an empty QByteArray's shared storage for an overread.
        for (std::size_t i = 0; i < kept; ++i) {
            bytes_[i] = encoded.at(static_cast<qsizetype>(i));
        }
        std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(kept), bytes_.end(), ' ');
    }

    const std::array<char, N>& bytes() const { return bytes_; }
    void setBytes(std::span<const char, N> bytes) { std::copy(bytes.begin(), bytes.end(), bytes_.begin()); }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::array<char, N> bytes_{};
};

} // namespace model
