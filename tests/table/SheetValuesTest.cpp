// How spreadsheet values read as text: numbers, dates and times, and which number formats are dates.
#include "table/CellReference.h"
#include "table/SheetValues.h"

#include <gtest/gtest.h>

namespace {

using table::NumberFormat;

// Each case pairs a double with the exact text numberText must return; every expected text is
// plain ASCII, so reading it as Latin-1 is exact.
struct NumberCase {
    double value;
    const char* text;
};

// Whole values come out as plain digits with no exponent, even 1e20, and negative zero as "0".
// Other values use a decimal comma and are expected rounded to 15 significant digits with trailing
// zeros dropped: 0.1 + 0.2 is 0.30000000000000004 and reads "0,3", one third keeps fifteen 3s, and
// 2.5e-7 is written out in full.
TEST(SheetNumbers, WholeAsDigitsOthersShortestWithDecimalComma)
{
    const NumberCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1250, "1250"},
        {-3, "-3"},
        {1234567890123, "1234567890123"},
        {1e20, "100000000000000000000"},
        {12.5, "12,5"},
        {-1234.5, "-1234,5"},
        {0.25, "0,25"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.5e-7, "0,00000025"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(table::numberText(c.value), QString::fromLatin1(c.text)) << c.value;
}

struct FormatCase {
    const char* code;
    bool date;
    bool time;
    bool seconds;
};

// The cases expect the letters to decide. y, d and a lone m run mean a date, and h and s mean a
// time. mm beside ss is minutes, so "mm:ss" is a time with seconds and no date. Quoted text and
// brackets such as [Red] set nothing, but the bracketed elapsed hours of "[h]:mm" still make a
// time, and "General" sets nothing despite its letters.
TEST(SheetNumberFormats, CustomCodesMakeDatesAndTimesByTheirLetters)
{
    const FormatCase cases[] = {
        {"yyyy\\.mm\\.dd", true, false, false},
        {"yyyy/mm/dd;@", true, false, false},
        {"[$-40E]yyyy\\. mmmm d\\.", true, false, false},
        {"mmm", true, false, false},
        {"d/m/yy h:mm", true, true, false},
        {"hh:mm:ss", false, true, true},
        {"h:mm AM/PM", false, true, false},
        {"[h]:mm", false, true, false},
        {"mm:ss", false, true, true},
        {"General", false, false, false},
        {"0.00", false, false, false},
        {"#,##0\\ \"Ft\"", false, false, false},
        {"#,##0 \"db\";[Red]-#,##0 \"db\"", false, false, false},
        {"[Red]0.00", false, false, false},
        {"0.00E+00", false, false, false},
        {"_-* #,##0_-", false, false, false},
    };
    for (const FormatCase& c : cases) {
        const NumberFormat format = table::customNumberFormat(QString::fromLatin1(c.code));
        EXPECT_EQ(format.date, c.date) << c.code;
        EXPECT_EQ(format.time, c.time) << c.code;
        EXPECT_EQ(format.seconds, c.seconds) << c.code;
    }
}

// Every id from 0 to 99 is checked. Only 14 to 17 and 22 set date, and only 18 to 22 and 45 to 47
// set time, so 22 sets both.
TEST(SheetNumberFormats, BuiltInDateAndTimeIds)
{
    for (int id = 0; id < 100; ++id) {
        const NumberFormat format = table::builtInNumberFormat(id);
        const bool dateId = (id >= 14 && id <= 17) || id == 22;
        const bool timeId = (id >= 18 && id <= 22) || (id >= 45 && id <= 47);
        EXPECT_EQ(format.date, dateId) << id;
        EXPECT_EQ(format.time, timeId) << id;
    }
}

struct SerialCase {
    double serial;
    NumberFormat format;
    bool date1904;
    const char* text;
};

// Serials count days, and their fraction is the time of day: 45356.75 shows 18:00 only when the
// format has a time. With date1904 the same day is 1462 lower (43894 against 45356). A fraction
// just short of midnight rounds up to the next day's 00:00. Serials past 2958465 or below zero
// come back as plain numbers.
TEST(SheetDates, SerialsAsDatesAndTimes)
{
    const NumberFormat date{true, false, false};
    const NumberFormat time{false, true, false};
    const NumberFormat timeWithSeconds{false, true, true};
    const NumberFormat both{true, true, false};
    const SerialCase cases[] = {
        {45356, date, false, "2024.03.05."},
        {36525, date, false, "1999.12.31."},
        {43894, date, true, "2024.03.05."},
        {1, date, false, "1900.01.01."},
        {59, date, false, "1900.02.28."},
        {61, date, false, "1900.03.01."},
        {45356.75, date, false, "2024.03.05."},
        {45356.75, both, false, "2024.03.05. 18:00"},
        {0.5, time, false, "12:00"},
        {0.6041666666666666, timeWithSeconds, false, "14:30:00"},
        {45356.99999999, both, false, "2024.03.06. 00:00"},
        {2958465, date, false, "9999.12.31."},
        {3e7, date, false, "30000000"},
        {-1e9, date, false, "-1000000000"},
    };
    for (const SerialCase& c : cases)
        EXPECT_EQ(table::serialText(c.serial, c.format, c.date1904), QString::fromLatin1(c.text)) << c.serial;
}

// A midnight time is dropped, seconds are shown only when they are not zero, and fractions of a
// second are cut. Text that is no date comes back unchanged. Durations keep counting hours past
// 24, a day adds 24 hours, and an hour count too large to read returns the input as is.
TEST(SheetDates, IsoDatesAndDurations)
{
    EXPECT_EQ(table::isoDateText("2024-03-05"), "2024.03.05.");
    EXPECT_EQ(table::isoDateText("2024-03-05T00:00:00"), "2024.03.05.");
    EXPECT_EQ(table::isoDateText("2024-03-05T14:30:00"), "2024.03.05. 14:30");
    EXPECT_EQ(table::isoDateText("2024-03-05T14:30:15.250"), "2024.03.05. 14:30:15");
    EXPECT_EQ(table::isoDateText("nem dátum"), "nem dátum");
    EXPECT_EQ(table::isoDurationText("PT14H30M00S"), "14:30");
    EXPECT_EQ(table::isoDurationText("PT01H02M03S"), "01:02:03");
    EXPECT_EQ(table::isoDurationText("PT36H00M00S"), "36:00");
    EXPECT_EQ(table::isoDurationText("P1DT2H"), "26:00");
    EXPECT_EQ(table::isoDurationText("PT99999999999999999999H"), "PT99999999999999999999H");
}

// Columns count from 0 and rows from 1, so "C5" is column 2, row 5. Letters are read in either
// case, and XFD (16383) is the last column accepted.
TEST(CellReferences, LettersAndPlaces)
{
    EXPECT_EQ(table::columnLetters(0), "A");
    EXPECT_EQ(table::columnLetters(25), "Z");
    EXPECT_EQ(table::columnLetters(26), "AA");
    EXPECT_EQ(table::columnLetters(16383), "XFD");
    EXPECT_EQ(table::columnOfLetters(u"xfd"), 16383);
    EXPECT_EQ(table::columnOfLetters(u"XFE"), std::nullopt);
    EXPECT_EQ(table::columnOfLetters(u""), std::nullopt);
    const std::optional<table::CellPlace> c5 = table::cellPlace(u"C5");
    ASSERT_TRUE(c5);
    EXPECT_EQ(c5->row, 5);
    EXPECT_EQ(c5->column, 2);
    // A missing part, row 0, digits before letters, a sign, a row above 1048576 or a non-ASCII
    // letter each gives no place.
    for (const char16_t* bad : {u"", u"C", u"5", u"C0", u"5C", u"C-5", u"C1048577", u"Ő5"})
        EXPECT_EQ(table::cellPlace(bad).has_value(), false) << QString::fromUtf16(bad).toStdString();
}

} // namespace
