/*
 * Reads numbers out of text in three ways: plainNumber takes the number at the start of the text
 * and ignores the rest, in the C locale, with &H and &O prefixes for hexadecimal and octal;
 * localeNumber leaves the whole text to QLocale; wholeNumber accepts only an optional sign and
 * digits within 16 bits.
 */
#include "model/NumberReading.h"

#include "model/Numbers.h"
#include "model/Trim.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace model {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitValue(QChar c, int base)
{
    const char16_t u = c.toLower().unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    return value < base ? value : -1;
}

// Stops at the first character that is no digit of the base, keeping what came before: "1F9" in
// base 8 gives 1.
double radixNumber(QStringView digits, int base)
{
    double value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            break;
        value = value * base + digit;
    }
    return value;
}

// strtod in the "C" locale: the program's own locale may use a decimal comma.
double cLocaleStrtod(const std::string& number)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(number.c_str(), nullptr, cLocale);
}

} // namespace

double plainNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
        ++i;

    // Example: "&h1A" gives 26; a prefix with no digits after it, as "&H", gives 0.
    if (i + 1 < n && text[i] == u'&') {
        const QChar radix = text[i + 1].toUpper();
        if (radix == u'H')
            return radixNumber(text.sliced(i + 2), 16);
        if (radix == u'O')
            return radixNumber(text.sliced(i + 2), 8);
    }

    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += static_cast<char>(text[i++].unicode());
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            seenDigit = true;
        } else if (text[i] == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        number += static_cast<char>(text[i].unicode());
    }
    // Text with no digit before anything else, as "abc", "." or a lone sign, reads as 0.
    if (!seenDigit)
        return 0;

    // An exponent counts only with at least one digit: "1.5D2" gives 150, while "2E" or "2E+"
    // reads as 2.
    if (i < n && (text[i].toUpper() == u'E' || text[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += static_cast<char>(text[j++].unicode());
        const qsizetype firstExponentDigit = j;
        for (; j < n && isDigit(text[j]); ++j)
            exponent += static_cast<char>(text[j].unicode());
        if (j > firstExponentDigit)
            number += exponent;
    }

    const double value = cLocaleStrtod(number);
    return value == 0 ? 0.0 : value; // no "-0"
}

std::optional<double> localeNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    // Text the locale cannot read, or that reads as infinite or not a number, gives nullopt.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> wholeNumber(QStringView text)
{
    const QString number = trimSpaces(text);
    const qsizetype firstDigit = number.startsWith(u'-') || number.startsWith(u'+') ? 1 : 0;
    if (number.size() == firstDigit)
        return std::nullopt;
    long value = 0;
    for (qsizetype i = firstDigit; i < number.size(); ++i) {
        if (!isDigit(number[i]))
            return std::nullopt;
        // Past 16 bits already: the rest only has to be digits.
        value = std::min(value * 10 + (number[i].unicode() - u'0'), 100000L);
    }
    value = number.startsWith(u'-') ? -value : value;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::int16_t int16FromText(QStringView text, QStringView fieldName)
{
    // Reads the leading number as plainNumber does, then passes fieldName on to int16FromNumber,
    // as recordOf passes its box names.
    return int16FromNumber(plainNumber(text), fieldName);
}

} // namespace model
