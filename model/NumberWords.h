#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace model {

// A form field can print another field's whole number in words, as on a postal cheque. Locale data spells
// Hungarian numbers wrongly ("tizenkettőezer"), so the words come from a table here.

// The largest number written in words.
inline constexpr std::uint64_t MostInWords = 999'999'999'999;

// The Hungarian words of `number` (0 to MostInWords), lower case, as Hungarian spelling has it: one word up to
// 2000, above it a hyphen between the groups of three digits that are not all zero ("kétezer-egy");
// "két" before száz, ezer, millió and milliárd, "kettő" at the end; "száz" (but "ezeregyszáz" within the one
// word); "ezer" at the start but "egyezer" after a higher group; "egymillió", "egymilliárd".
// A larger number throws model::Error naming the number and the limit.
QString hungarianWordsOf(std::uint64_t number);

// A whole number as a user types an amount: spaces (0x20) around it allowed; digits, where a single space
// (also U+00A0 or U+202F) or a single dot may stand between groups of three digits (the first group has 1-3
// digits, every later group exactly 3). "12 345", "12.345", "1 000 000", "0012" are numbers;
// "", "12,5", "1.5", "12 34", "-5", "+5", "1..000", "abc", full-width digits are not (std::nullopt),
// nor is a number too large for 64 bits.
std::optional<std::uint64_t> wholeNumberOf(QStringView text);

} // namespace model
