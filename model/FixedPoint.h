#pragma once

#include <cstdint>

namespace model {

// A position in twips as the record stores it: a 64-bit integer holding the value times 10 000.
// The raw integer is kept, so a record read and written again keeps every byte.
struct FixedPoint {
    static constexpr std::int64_t kScale = 10'000;

    std::int64_t raw = 0;

    // twips × 10 000 worked out in double and rounded to the nearest integer, halves to even
    // (1234 twips -> 12 340 000). Throws model::Error for a value that is not finite or does not fit.
    static FixedPoint fromTwips(float twips);

    // The stored value / 10 000 as a 32-bit float, the type the labels' positions have.
    float twips() const;

    friend bool operator==(FixedPoint, FixedPoint) = default;
};

} // namespace model
