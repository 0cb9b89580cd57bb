#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace table {

// How a spreadsheet cell's value reads as text, the same for XLSX and ODS:
// - A number is rounded to 15 significant digits (as many as a spreadsheet shows); a whole number is
//   then written as digits alone, without decimals or grouping ("1234"), any other with the shortest
//   decimals that give it back and a decimal comma ("0,25", "-1234,5"). The cell's number format is not
//   followed further: no grouping, percent sign, currency or fixed decimals.
// - A date reads as "yyyy.MM.dd.", a time of day as "HH:mm" or "HH:mm:ss" (seconds where the format shows
//   them, or where an ODS time has them), both together joined by a space.
// - A truth value reads as "IGAZ" or "HAMIS", as a Hungarian spreadsheet shows it.

// What a number format makes of a cell's number: a plain number, or a date, a time of day or both.
struct NumberFormat {
    bool date = false;
    bool time = false;
    bool seconds = false;

    bool isDateOrTime() const { return date || time; }
};

// The XLSX built-in number formats by their id: 14-17 and 22 show a date (22 with its time), 18-21 and
// 45-47 a time; every other id a number.
NumberFormat builtInNumberFormat(int id);

// A custom number format's code, such as "yyyy.mm.dd" or "h:mm:ss". Only its first section counts, without
// quoted text, escaped characters, colours and conditions. Y or d make a date, h or s a time; m is a month
// unless an h or an s makes it minutes.
NumberFormat customNumberFormat(QStringView code);

QString numberText(double value);

// A serial day number as a spreadsheet stores dates: days since 1899-12-30 (with the 1900 leap day
// that never was), or since 1904-01-01 when `date1904`; the fraction is the time of day. Shown as
// `format` says. A serial outside the years 1-9999 reads as a number.
QString serialText(double serial, const NumberFormat& format, bool date1904);

// A date written as "2024-03-05" or "2024-03-05T14:30:00"; its time is shown when it is not midnight.
// Text that is no such date is given back as it is.
QString isoDateText(const QString& iso);

// An ODS time such as "PT14H30M00S", as "14:30"; text that is no such time is given back as it is.
QString isoDurationText(const QString& iso);

QString booleanText(bool value);

} // namespace table
