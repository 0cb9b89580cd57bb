#pragma once

#include <compare>
#include <cstdint>

namespace model {

// The screen scale at which a template is laid out: twips of the window's picture per millimetre of
// paper. A field's distance from the form's edges in millimetres is its twips divided by it.
inline constexpr double MmTwip = 36.31;

// A distance on paper, in millimetres.
class Millimetres {
public:
    constexpr Millimetres() = default;
    static constexpr Millimetres of(double millimetres) { return Millimetres(millimetres); }
    constexpr double mm() const { return mm_; }

    friend constexpr Millimetres operator+(Millimetres a, Millimetres b) { return Millimetres(a.mm_ + b.mm_); }
    friend constexpr Millimetres operator-(Millimetres a, Millimetres b) { return Millimetres(a.mm_ - b.mm_); }
    friend constexpr auto operator<=>(Millimetres, Millimetres) = default;

private:
    constexpr explicit Millimetres(double millimetres) : mm_(millimetres) {}
    double mm_ = 0.0;
};

// A position on the window's picture in twips, held exactly as a template record stores it: the value
// times 10 000 in a 64-bit integer. A record read and written again keeps every byte.
class Twips {
public:
    static constexpr std::int64_t kScale = 10'000;

    constexpr Twips() = default;
    // The record's stored integer, the twips times 10 000.
    static constexpr Twips fromStored(std::int64_t stored) { return Twips(stored); }
    // A control's position: twips × 10 000 worked out in double and rounded to the nearest integer, halves
    // to even (1234 twips -> 12 340 000). Throws model::Error for a value that is not finite or does not fit.
    static Twips fromScreen(float twips);

    constexpr std::int64_t stored() const { return stored_; }
    // The stored value / 10 000 as a 32-bit float, the type a control's position has.
    float screen() const;
    // The distance on paper at the screen scale MmTwip.
    Millimetres onPaper() const;

    friend constexpr auto operator<=>(Twips, Twips) = default;

private:
    constexpr explicit Twips(std::int64_t stored) : stored_(stored) {}
    std::int64_t stored_ = 0;
};

} // namespace model
