#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace model {

// The two ways the program reads a number from a text. Use plainNumber where a text is stored into a
// record (it never fails), localeNumber where the user's regional settings decide (it can fail).

// The longest leading number of the text; never fails, a text without one reads as 0.
// - Blanks, tabs and line feeds at the start are skipped.
// - An optional sign, digits with at most one "." as the decimal point, and an optional exponent
//   (E or D, either case, then an optional sign and at least one digit): "  -3.5e2" -> -350, "1D2" -> 100.
// - Reading stops at the first character that cannot belong to the number: "12,5" -> 12, "abc" -> 0.
// - "&H" / "&O" (either case) start a hexadecimal / octal whole number: "&H1F" -> 31, "&O17" -> 15.
// A number too large for a double reads as an infinity, which no 16-bit field accepts.
double plainNumber(QStringView text);

// The whole text read as a number in `locale` (Hungarian: decimal comma, "200,5" -> 200.5, while
// "210.5" is not a number). Blanks around the number are allowed; the empty text, any other character,
// and infinities or NaN give std::nullopt.
std::optional<double> localeNumber(const QString& text, const QLocale& locale = QLocale());

// The whole text read as a whole number that a 16-bit field holds: spaces around it allowed, an optional
// sign, then digits only ("-2" -> -2, " 3 " -> 3). Anything else ("1,5", "abc", "", "1e3") or a value
// outside -32768 to 32767 gives std::nullopt.
std::optional<std::int16_t> wholeNumber(QStringView text);

// A text stored into a 16-bit field of the record: its plain number, rounded halves to even
// ("1,5" -> 1, "2.5" -> 2, "1.5" -> 2, "" -> 0). Out of range throws model::Error naming the field.
std::int16_t int16FromText(QStringView text, QStringView fieldName);

} // namespace model
