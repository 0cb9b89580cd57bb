#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace model {

// Nearest integer, halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
// Infinities and NaN come back unchanged.
double roundHalfEven(double value);

// Stores a number in a 16-bit field: rounded with roundHalfEven, then checked. A value outside
// -32768 to 32767 (or NaN) is never wrapped: it throws model::Error whose message names the field
// (`fieldName`, e.g. "Magas") and the value.
std::int16_t int16FromNumber(double value, QStringView fieldName);

// Plain decimal text of a whole number: digits, with a leading minus sign when negative.
QString decimalText(int value);

} // namespace model
