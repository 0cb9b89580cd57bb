#include "table/SheetValues.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace table {
namespace {

constexpr qint64 kSecondsPerDay = 86'400;
// Serials past the last day a spreadsheet can hold (9999-12-31) read as numbers.
constexpr double kLastSerial = 2'958'466.0;

QString dateText(QDate date)
{
    return date.toString(u"yyyy.MM.dd.");
}

// Hours are not wrapped at 24: an ODS duration may be longer than a day.
QString timeText(qint64 seconds, bool withSeconds)
{
    const QString hoursAndMinutes = QStringLiteral("%1:%2")
                                        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
    if (!withSeconds)
        return hoursAndMinutes;
    return hoursAndMinutes + QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString joined(const QString& date, const QString& time)
{
    return time.isEmpty() ? date : date + u' ' + time;
}

// The letters of a bracketed part that shows elapsed time ("[h]", "[mm]", "[ss]"); empty for a colour,
// a condition or a locale.
QStringView elapsedLetters(QStringView bracketed)
{
    if (bracketed.isEmpty())
        return {};
    const QChar first = bracketed.front().toLower();
    if (first != u'h' && first != u'm' && first != u's')
        return {};
    for (const QChar c : bracketed) {
        if (c.toLower() != first)
            return {};
    }
    return bracketed.first(1);
}

} // namespace

NumberFormat builtInNumberFormat(int id)
{
    if (id >= 14 && id <= 17)
        return {true, false, false};
    if (id == 18 || id == 20)
        return {false, true, false};
    if (id == 19 || id == 21 || (id >= 45 && id <= 47))
        return {false, true, true};
    if (id == 22)
        return {true, true, false};
    return {};
}

NumberFormat customNumberFormat(QStringView code)
{
    QString letters;
    for (qsizetype at = 0; at < code.size(); ++at) {
        const QChar c = code[at];
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', at + 1);
            at = close < 0 ? code.size() : close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++at; // the next character is shown as it is, or is padding
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', at + 1);
            const qsizetype end = close < 0 ? code.size() : close;
            letters += elapsedLetters(code.sliced(at + 1, end - at - 1)).toString().toLower();
            at = end;
        } else {
            letters += c.toLower();
        }
    }
    const bool hours = letters.contains(u'h');
    const bool seconds = letters.contains(u's');
    NumberFormat format;
    format.time = hours || seconds;
    format.seconds = seconds;
    format.date = letters.contains(u'y') || letters.contains(u'd') || (letters.contains(u'm') && !format.time);
    return format;
}

QString numberText(double value)
{
    // A spreadsheet shows at most 15 significant digits: 0.1 + 0.2 reads as 0,3, not 0,30000000000000004.
    const double shown = QString::number(value, 'g', 15).toDouble();
    return QString::number(shown, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

QString serialText(double serial, const NumberFormat& format, bool date1904)
{
    if (!std::isfinite(serial) || std::abs(serial) >= kLastSerial)
        return numberText(serial);
    auto days = static_cast<qint64>(std::floor(serial));
    qint64 seconds = std::llround((serial - std::floor(serial)) * kSecondsPerDay);
    if (seconds == kSecondsPerDay) {
        ++days;
        seconds = 0;
    }
    const QString time = format.time ? timeText(seconds, format.seconds) : QString();
    if (!format.date)
        return time;
    // The 1900 system counts a 29 February 1900 that never was: serials before it start a day later.
    const QDate start = date1904 ? QDate(1904, 1, 1) : days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const QDate date = start.addDays(days);
    if (!date.isValid() || date.year() < 1)
        return numberText(serial);
    return joined(dateText(date), time);
}

QString isoDateText(const QString& iso)
{
    const QDateTime moment = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        const QDate date = QDate::fromString(iso, Qt::ISODate);
        return date.isValid() ? dateText(date) : iso;
    }
    const QTime time = moment.time();
    const qint64 seconds = time.msecsSinceStartOfDay() / 1000;
    return joined(dateText(moment.date()), seconds == 0 ? QString() : timeText(seconds, seconds % 60 != 0));
}

QString isoDurationText(const QString& iso)
{
    // Nine digits at most in each part, so that the sum of seconds cannot overflow.
    static const QRegularExpression kDuration(
        QStringLiteral(R"(^P(?:(\d{1,9})D)?T(?:(\d{1,9})H)?(?:(\d{1,9})M)?(?:(\d{1,9}(?:[.,]\d+)?)S)?$)"));
    const QRegularExpressionMatch match = kDuration.match(iso);
    if (!match.hasMatch())
        return iso;
    const auto part = [&](int group) { return match.captured(group).toLongLong(); };
    const double secondsPart = match.captured(4).replace(u',', u'.').toDouble();
    const qint64 seconds = part(1) * kSecondsPerDay + part(2) * 3600 + part(3) * 60 + std::llround(secondsPart);
    return timeText(seconds, seconds % 60 != 0);
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("IGAZ") : QStringLiteral("HAMIS");
}

} // namespace table
