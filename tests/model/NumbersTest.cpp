/*
 * Checks the numeric helpers used for stored fields. `roundHalfEven` sends exact halves to the
 * even neighbour and passes infinity and NaN through unchanged. `int16FromNumber` rounds first and
 * then range-checks, and its error names the field and the unrounded value. `decimalText` writes
 * plain digits. `Twips` keeps a screen float as a 64-bit count of ten-thousandths of a twip.
 */
#include "model/Error.h"
#include "model/Units.h"
#include "model/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using model::Error;
using model::Twips;
using model::decimalText;
using model::int16FromNumber;
using model::roundHalfEven;

// Each case compares exactly with EXPECT_EQ, which works because every expected result is a whole
// number.
struct RoundCase {
    double value;
    double rounded;
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // Values just off a half, such as 2.4999 and 2.5001, round normally. 32767.5 gives 32768, so
    // this rounding clamps nothing to the 16-bit range. The last case checks that a large whole
    // value comes back unchanged.
    const RoundCase cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},     {3.5, 4},     {-0.5, 0},    {-1.5, -2},  {-2.5, -2},
        {0.49, 0},  {0.51, 1},  {2.4999, 2},  {2.5001, 3},  {-2.6, -3},   {7, 7},      {0, 0},
        {32767.5, 32768}, {-32768.5, -32768}, {4503599627370497.0, 4503599627370497.0},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(RoundHalfEven, LeavesInfinityAndNaN)
{
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    // NaN never compares equal to itself, so the result is checked with isnan.
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

struct Int16Case {
    double value;
    std::int16_t stored;
};

TEST(Int16FromNumber, RoundsHalvesToEvenWithinRange)
{
    // Rounding happens before the range check. 32767.4 gives 32767 and -32768.5 gives -32768, so
    // both fit. 32767.5 gives 32768 and is rejected in the next test.
    const Int16Case cases[] = {
        {1.5, 2}, {2.5, 2}, {-1.5, -2}, {0.5, 0}, {-1, -1}, {32767, 32767}, {-32768, -32768},
        {32767.4, 32767}, {-32768.5, -32768}, {12.5, 12}, {296, 296},
    };
    for (const Int16Case& c : cases)
        EXPECT_EQ(int16FromNumber(c.value, u"Magas"), c.stored) << c.value;
}

TEST(Int16FromNumber, ReportsValuesOutOfRangeNamingFieldAndValue)
{
    struct Case {
        double value;
        const char* shown;
    };
    // The `shown` string is how the message must write the value: unrounded, so 32767.5 and not
    // 32768, with -1e10 as "-1e+10" and infinity as "inf".
    const Case cases[] = {
        {32768, "32768"}, {-32769, "-32769"}, {32767.5, "32767.5"}, {40000, "40000"}, {-1e10, "-1e+10"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const Case& c : cases) {
        try {
            int16FromNumber(c.value, u"Magas");
            // ADD_FAILURE records the miss and lets the loop go on to the remaining cases.
            ADD_FAILURE() << "accepted " << c.value;
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("Magas"))) << error.what();
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.shown))) << error.what();
        }
    }
    // NaN is rejected as well; only the exception type is checked here.
    EXPECT_THROW(int16FromNumber(std::numeric_limits<double>::quiet_NaN(), u"Szeles"), Error);
}

TEST(DecimalText, DigitsWithLeadingMinusOnly)
{
    EXPECT_EQ(decimalText(0), QStringLiteral("0"));
    EXPECT_EQ(decimalText(296), QStringLiteral("296"));
    EXPECT_EQ(decimalText(-2), QStringLiteral("-2"));
    EXPECT_EQ(decimalText(-32768), QStringLiteral("-32768"));
    EXPECT_EQ(decimalText(12345), QStringLiteral("12345")); // no group separator
}

struct TwipsCase {
    float twips;
    std::int64_t raw;
};

TEST(Twips, AreStoredTimesTenThousandRoundedHalvesToEven)
{
    // fromScreen multiplies by 10000 and rounds halves to even. 0.09375 becomes 937.5 and then
    // 938, and -0.15625 becomes -1562.5 and then -1562. The float nearest 0.00015 gives about 1.5,
    // so 2. 16777216 twips need 167,772,160,000, which is past 32 bits.
    const TwipsCase cases[] = {
        {1234.0f, 12'340'000}, {-44.0f, -440'000}, {0.0f, 0}, {175.0f, 1'750'000},
        // 1/32 twip is exactly 312.5 ten-thousandths: halves go to the even neighbour.
        {0.03125f, 312}, {0.09375f, 938}, {-0.15625f, -1562}, {0.00015f, 2},
        {123.4567f, 1'234'567}, {16777216.0f, 167'772'160'000},
    };
    for (const TwipsCase& c : cases)
        EXPECT_EQ(Twips::fromScreen(c.twips).stored(), c.raw) << c.twips;
}

TEST(Twips, ReadBackAsFloatTwips)
{
    // screen() divides the stored count by 10000 back into a float, so 5000 reads as 0.5. Equality
    // is exact, so 123.4567f must come back as the same float.
    EXPECT_EQ(Twips::fromStored(12'340'000).screen(), 1234.0f);
    EXPECT_EQ(Twips::fromStored(-440'000).screen(), -44.0f);
    EXPECT_EQ(Twips::fromStored(1'234'567).screen(), 123.4567f);
    EXPECT_EQ(Twips::fromStored(5'000).screen(), 0.5f);
}

TEST(Twips, RejectValuesThatDoNotFit)
{
    EXPECT_THROW(Twips::fromScreen(std::numeric_limits<float>::infinity()), Error);
    EXPECT_THROW(Twips::fromScreen(std::numeric_limits<float>::quiet_NaN()), Error);
    EXPECT_THROW(Twips::fromScreen(1e30f), Error);
    // 1e14 twips is 1e18 stored, which fits in int64. 1e30 would be 1e34 and is refused, like
    // infinity and NaN.
    EXPECT_NO_THROW(Twips::fromScreen(1e14f));
}

} // namespace
