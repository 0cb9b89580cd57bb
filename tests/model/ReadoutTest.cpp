#include "model/Readout.h"

#include <gtest/gtest.h>

namespace {

using model::formatReadout;

struct ReadoutCase {
    double millimetres;
    const char* hungarian;
    const char* english;
};

// Twips on screen divided by the millimetre scales the window uses (36.31, and 38.15 at start-up).
const ReadoutCase kReadouts[] = {
    {3631 / 36.31, "100,0", "100.0"},
    {1815 / 36.31, "50,0", "50.0"},
    {1045 / 36.31, "28,8", "28.8"},
    {18 / 36.31, ",5", ".5"},
    {0.0, ",0", ".0"},
    {-44 / 36.31, "-1,2", "-1.2"},
    {175 / 38.15, "4,6", "4.6"},
    {4200 / 38.15, "110,1", "110.1"},
    {350 / 38.15, "9,2", "9.2"},
    {0.25, ",3", ".3"},       // halves away from zero
    {-0.25, "-,3", "-.3"},
    {-0.04, ",0", ".0"},      // rounds to zero: no minus sign
    {-0.05, "-,1", "-.1"},
    {9.96, "10,0", "10.0"},
    {0.96, "1,0", "1.0"},
    {12345.67, "12345,7", "12345.7"}, // no group separator
    {-1000, "-1000,0", "-1000.0"},
};

TEST(FormatReadout, WholePartWithoutLeadingZerosAndOneDecimal)
{
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const ReadoutCase& c : kReadouts) {
        EXPECT_EQ(formatReadout(c.millimetres, hungarian), QString::fromLatin1(c.hungarian)) << c.millimetres;
        EXPECT_EQ(formatReadout(c.millimetres, english), QString::fromLatin1(c.english)) << c.millimetres;
    }
}

} // namespace
