/*
 * Tests hungarianWordsOf, which spells a number from 0 up to MostInWords in Hungarian words and
 * throws an Error above that, and wholeNumberOf, which reads a text of ASCII digits, plain or
 * grouped by three, into an unsigned 64-bit number. The word cases cover units, tens with their
 * joining forms, hundreds, and the joining of three-digit groups for ezer, millió and milliárd.
 * wholeNumberOf returns nullopt for any text it does not accept, including values past the 64-bit
 * maximum.
 */
#include "model/Error.h"
#include "model/NumberWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

using model::Error;
using model::MostInWords;
using model::hungarianWordsOf;
using model::wholeNumberOf;

struct WordsCase {
    std::uint64_t number;
    const char16_t* words;
};

TEST(HungarianWords, RequiredAmounts)
{
    // Two is "kettő" when it stands at the end, but "két" before száz, ezer or millió (200, 2000,
    // 2'500'000).
    const WordsCase cases[] = {
        {0, u"nulla"},
        {2, u"kettő"},
        {22, u"huszonkettő"},
        {100, u"száz"},
        {1999, u"ezerkilencszázkilencvenkilenc"},
        {2000, u"kétezer"},
        {2001, u"kétezer-egy"},
        {12'345, u"tizenkétezer-háromszáznegyvenöt"},
        {200'500, u"kétszázezer-ötszáz"},
        {1'000'000, u"egymillió"},
        {2'500'000, u"kétmillió-ötszázezer"},
    };
    for (const WordsCase& c : cases)
        EXPECT_EQ(hungarianWordsOf(c.number), QString::fromUtf16(c.words)) << c.number;
}

TEST(HungarianWords, UnitsTensAndHundreds)
{
    // Ten and twenty change form when units follow: 10 is "tíz" but 11 is "tizenegy", and 20 is
    // "húsz" but 21 is "huszonegy". A single hundred is "száz" with no "egy" in front, so 101 is
    // "százegy".
    const WordsCase cases[] = {
        {1, u"egy"},          {3, u"három"},         {4, u"négy"},           {5, u"öt"},
        {6, u"hat"},          {7, u"hét"},           {8, u"nyolc"},          {9, u"kilenc"},
        {10, u"tíz"},         {11, u"tizenegy"},     {12, u"tizenkettő"},    {19, u"tizenkilenc"},
        {20, u"húsz"},        {21, u"huszonegy"},    {29, u"huszonkilenc"},  {30, u"harminc"},
        {32, u"harminckettő"}, {40, u"negyven"},     {50, u"ötven"},         {60, u"hatvan"},
        {70, u"hetven"},      {80, u"nyolcvan"},     {90, u"kilencven"},     {99, u"kilencvenkilenc"},
        {101, u"százegy"},    {102, u"százkettő"},   {110, u"száztíz"},      {111, u"száztizenegy"},
        {120, u"százhúsz"},   {200, u"kétszáz"},     {222, u"kétszázhuszonkettő"},
        {999, u"kilencszázkilencvenkilenc"},
    };
    for (const WordsCase& c : cases)
        EXPECT_EQ(hungarianWordsOf(c.number), QString::fromUtf16(c.words)) << c.number;
}

// One word up to 2000, then a hyphen between the groups that are not all zero.
TEST(HungarianWords, GroupsOfThreeDigits)
{
    // Up to 2000 the number is one word, so 1999 has no hyphen while 2001 does. Zero groups are
    // skipped along with their hyphen: 1'001'000 is "egymillió-egyezer". One thousand alone is
    // "ezer", but after a higher group it is "egyezer". After ezer a hundred takes "egy"
    // ("ezeregyszáz"), yet after a hyphen it is bare again ("kétezer-száz").
    const WordsCase cases[] = {
        {1000, u"ezer"},
        {1001, u"ezeregy"},
        {1002, u"ezerkettő"},
        {1100, u"ezeregyszáz"},
        {1150, u"ezeregyszázötven"},
        {1200, u"ezerkétszáz"},
        {2002, u"kétezer-kettő"},
        {2100, u"kétezer-száz"},
        {2200, u"kétezer-kétszáz"},
        {3000, u"háromezer"},
        {9999, u"kilencezer-kilencszázkilencvenkilenc"},
        {10'000, u"tízezer"},
        {12'000, u"tizenkétezer"},
        {22'000, u"huszonkétezer"},
        {99'999, u"kilencvenkilencezer-kilencszázkilencvenkilenc"},
        {100'000, u"százezer"},
        {101'000, u"százegyezer"},
        {999'999, u"kilencszázkilencvenkilencezer-kilencszázkilencvenkilenc"},
        {1'000'001, u"egymillió-egy"},
        {1'000'100, u"egymillió-száz"},
        {1'000'002, u"egymillió-kettő"},
        {1'001'000, u"egymillió-egyezer"},
        {1'100'000, u"egymillió-százezer"},
        {2'000'000, u"kétmillió"},
        {999'999'999, u"kilencszázkilencvenkilencmillió-kilencszázkilencvenkilencezer-kilencszázkilencvenkilenc"},
        {1'000'000'000, u"egymilliárd"},
        {1'000'000'100, u"egymilliárd-száz"},
        {1'000'001'000, u"egymilliárd-egyezer"},
        {2'002'002'002, u"kétmilliárd-kétmillió-kétezer-kettő"},
        {12'000'000'000, u"tizenkétmilliárd"},
        {MostInWords,
         u"kilencszázkilencvenkilencmilliárd-kilencszázkilencvenkilencmillió-kilencszázkilencvenkilencezer-"
         u"kilencszázkilencvenkilenc"},
    };
    for (const WordsCase& c : cases)
        EXPECT_EQ(hungarianWordsOf(c.number), QString::fromUtf16(c.words)) << c.number;
}

TEST(HungarianWords, RefusesANumberAboveTheLimitNamingBoth)
{
    // The message must quote both the refused number, here 1000000000000 as MostInWords + 1, and
    // the limit 999999999999.
    try {
        hungarianWordsOf(MostInWords + 1);
        ADD_FAILURE() << "accepted " << MostInWords + 1;
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("1000000000000"))) << error.what();
        EXPECT_TRUE(error.message().contains(QStringLiteral("999999999999"))) << error.what();
    }
    // The largest 64-bit value is refused as well, so no value past the limit slips through.
    EXPECT_THROW(hungarianWordsOf(std::numeric_limits<std::uint64_t>::max()), Error);
}

struct WholeNumberCase {
    const char16_t* text;
    std::optional<std::uint64_t> number;
};

TEST(WholeNumberOf, ReadsDigitsGroupedByThree)
{
    // A space, a full stop, a no-break space or a narrow no-break space may separate groups, and
    // they may be mixed. Spaces around the number and leading zeros are allowed. The 64-bit
    // maximum is read exactly, whether grouped or not.
    const WholeNumberCase cases[] = {
        {u"0", 0},
        {u"12", 12},
        {u"0012", 12},
        {u"123456", 123'456},
        {u"12 345", 12'345},
        {u"12.345", 12'345},
        {u"12\u00A0345", 12'345},
        {u"12\u202F345", 12'345},
        {u"1 000 000", 1'000'000},
        {u"1.000.000", 1'000'000},
        {u"1 000.000", 1'000'000}, // each boundary takes any of the separators
        {u"  42  ", 42},
        {u" 999 999 999 999 ", 999'999'999'999},
        {u"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {u"18 446 744 073 709 551 615", std::numeric_limits<std::uint64_t>::max()},
    };
    for (const WholeNumberCase& c : cases)
        EXPECT_EQ(wholeNumberOf(c.text), c.number) << QString::fromUtf16(c.text).toStdString();
}

TEST(WholeNumberOf, RefusesAnythingElse)
{
    // Once a separator appears, the first group holds one to three digits and every later group
    // exactly three. So "12 34", "1 0000" and "1234 567" fail, and so do a doubled, leading or
    // trailing separator. A tab, a sign, a decimal part, full-width digits and one past the 64-bit
    // maximum are refused too.
    const char16_t* const cases[] = {
        u"",
        u"   ",
        u"12,5",
        u"1.5",
        u"12 34",
        u"1 0000",
        u"1234 567",
        u"-5",
        u"+5",
        u"1..000",
        u"1  000",
        u"1 000.",
        u".000",
        u"1\t000",
        u"12a",
        u"abc",
        u"\uFF11\uFF12",
        u"18446744073709551616",
        u"99999999999999999999",
        u"18 446 744 073 709 551 616",
    };
    for (const char16_t* text : cases)
        EXPECT_EQ(wholeNumberOf(text), std::nullopt) << QString::fromUtf16(text).toStdString();
}

} // namespace
