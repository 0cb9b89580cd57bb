/*
 * Tests four readers of numbers typed as text. plainNumber reads the longest leading number in a
 * loose syntax and gives 0 when there is none. localeNumber reads the whole text in a QLocale's
 * format, or gives nothing. int16FromText rounds the plain reading half to even into 16 bits, and
 * throws an Error naming the field when it does not fit. wholeNumber accepts only an optionally
 * signed run of ASCII digits with spaces around it, fitting from -32768 to 32767.
 */
#include "model/Error.h"
#include "model/NumberReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using model::Error;
using model::int16FromText;
using model::localeNumber;
using model::plainNumber;
using model::wholeNumber;

struct PlainCase {
    const char16_t* text;
    double value;
};

TEST(PlainNumber, ReadsTheLongestLeadingNumber)
{
    // A comma ends the reading, so "12,5" is 12. D or d work as the exponent letter like E, &H
    // reads hex and &O reads octal. An incomplete tail is simply ignored: "1E+" is 1, "&HFFz" is
    // 255, and "&o178" is 15 because 8 is no octal digit. A sign must touch the number ("- 5" is
    // 0). Only blanks, tabs and line feeds are skipped at the start.
    const PlainCase cases[] = {
        {u"12", 12},
        {u"12,5", 12},
        {u"12.5", 12.5},
        {u"", 0},
        {u"abc", 0},
        {u"  -3.5e2", -350},
        {u"+4", 4},
        {u"-7", -7},
        {u"1D2", 100},
        {u"1d-2", 0.01},
        {u"2E+3x", 2000},
        {u"1E", 1},         // an exponent needs a digit
        {u"1E+", 1},
        {u"1.2.3", 1.2},    // one decimal point only
        {u".5", 0.5},
        {u"5.", 5},
        {u"-.25", -0.25},
        {u".", 0},
        {u"-", 0},
        {u"- 5", 0},
        {u"\t\n 42 mm", 42},
        {u"\r42", 0},       // only blanks, tabs and line feeds are skipped
        {u"\u00A042", 0},
        {u"007", 7},
        {u"1 000", 1},
        {u"&H1F", 31},
        {u"&h1f", 31},
        {u"&HFFz", 255},
        {u"&O17", 15},
        {u"&o178", 15},
        {u"&H", 0},
        {u"&", 0},
        {u"&X12", 0},
        {u" &H10", 16},
        {u"\uFF11", 0},     // a full-width digit is no digit
        {u"40000", 40000},
    };
    for (const PlainCase& c : cases)
        EXPECT_EQ(plainNumber(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(PlainNumber, HugeExponentReadsAsInfinity)
{
    // Overflow and underflow raise no error: they read as infinity of the matching sign, or as 0.
    EXPECT_EQ(plainNumber(u"1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(plainNumber(u"-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(plainNumber(u"1e-999"), 0.0);
}

TEST(PlainNumber, NegativeZeroReadsAsZero)
{
    // A negative zero comes back with its sign bit clear.
    EXPECT_FALSE(std::signbit(plainNumber(u"-0")));
    EXPECT_FALSE(std::signbit(plainNumber(u"-0.0e5")));
}

struct LocaleCase {
    const char16_t* text;
    std::optional<double> value;
};

class LocaleNumber : public ::testing::Test {
protected:
    // nullopt in a case means the text must be refused.
    static void check(const QLocale& locale, std::initializer_list<LocaleCase> cases)
    {
        for (const LocaleCase& c : cases) {
            const QString text = QString::fromUtf16(c.text);
            EXPECT_EQ(localeNumber(text, locale), c.value) << locale.name().toStdString() << " [" << text.toStdString() << "]";
        }
    }

    const QLocale hungarian{QLocale::Hungarian, QLocale::Hungary};
    const QLocale english{QLocale::English, QLocale::UnitedStates};
};

TEST_F(LocaleNumber, HungarianUsesTheDecimalComma)
{
    // The whole text must be the number, with only blanks around it. A decimal point is refused
    // here, an exponent is accepted, and inf, nan and the overflowing 1e999 are all refused.
    check(hungarian, {
        {u"200,5", 200.5},
        {u"210.5", std::nullopt},
        {u"", std::nullopt},
        {u"   ", std::nullopt},
        {u",5", 0.5},      // a readout without a whole part
        {u"-1,2", -1.2},
        {u" 12 ", 12},     // blanks around the number are allowed
        {u"12 mm", std::nullopt},
        {u"abc", std::nullopt},
        {u"1e3", 1000},
        {u"inf", std::nullopt},
        {u"nan", std::nullopt},
        {u"1e999", std::nullopt},
        {u"-6", -6},
    });
}

TEST_F(LocaleNumber, EnglishUsesTheDecimalPoint)
{
    // A comma is taken only as a thousands separator before a group of three digits ("1,000.5"),
    // so "200,5" and "12,5" are refused.
    check(english, {
        {u"210.5", 210.5},
        {u"200,5", std::nullopt},
        {u"1,000.5", 1000.5},
        {u"", std::nullopt},
        {u".5", 0.5},
        {u" -3 ", -3},
        {u"12,5", std::nullopt},
    });
}

struct FieldCase {
    const char16_t* text;
    std::int16_t stored;
};

TEST(Int16FromText, ReadsThePlainNumberRoundedHalvesToEven)
{
    // Halves go to the even neighbour: 1.5 gives 2, while 2.5 gives 2 and -2.5 gives -2. "1,5"
    // gives 1 because the plain reading stops at the comma, and empty text gives 0. &H7FFF is the
    // largest value that fits.
    const FieldCase cases[] = {
        {u"1,5", 1}, {u"2.5", 2}, {u"1.5", 2}, {u"", 0}, {u"12,5", 12}, {u"-2.5", -2}, {u"&H7FFF", 32767},
        {u"  296", 296}, {u"-32768", -32768},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(int16FromText(QString::fromUtf16(c.text), u"Xkorrekcio"), c.stored);
}

TEST(Int16FromText, ReportsNumbersThatDoNotFitInsteadOfWrapping)
{
    // "32767.5" rounds to the even 32768 and does not fit. &H8000 is 32768 and is refused rather
    // than turned negative. The second argument is the field name, which the error message must
    // contain.
    for (const char16_t* text : {u"40000", u"32768", u"-32769", u"&H8000", u"1e999", u"32767.5"}) {
        try {
            int16FromText(QString::fromUtf16(text), u"Magas");
            ADD_FAILURE() << "accepted " << QString::fromUtf16(text).toStdString();
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("Magas")));
        }
    }
}

TEST(WholeNumber, TakesASignAndDigitsThatFitSixteenBits)
{
    // Leading zeros of any length are fine and a plus sign is allowed. Only spaces may surround
    // the number: a tab is refused here, though plainNumber skips it. Digit runs far beyond 16
    // bits are refused rather than read wrapped.
    const struct {
        const char16_t* text;
        std::optional<std::int16_t> value;
    } cases[] = {
        {u"3", 3},          {u"-2", -2},        {u"+4", 4},         {u" 12 ", 12},   {u"0", 0},
        {u"-32768", -32768}, {u"32767", 32767}, {u"007", 7}, {u"0000000012", 12},
        {u"1,5", std::nullopt}, {u"1.5", std::nullopt}, {u"abc", std::nullopt}, {u"", std::nullopt},
        {u"   ", std::nullopt}, {u"-", std::nullopt},  {u"1e3", std::nullopt}, {u"&H10", std::nullopt},
        {u"99999", std::nullopt}, {u"32768", std::nullopt}, {u"-32769", std::nullopt}, {u"1 2", std::nullopt}, {u"99999999999999999999", std::nullopt}, {u"9999999999x", std::nullopt},
        {u"\t5", std::nullopt},  {u"\u0665", std::nullopt}, // an Arabic-Indic five is no digit here
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeNumber(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

} // namespace
