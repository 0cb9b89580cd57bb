#include "model/NumberWords.h"

#include "model/Error.h"
#include "model/Trim.h"

#include <QStringList>

#include <array>
#include <limits>

namespace model {
namespace {

constexpr std::array<const char16_t*, 10> Units = {
    u"", u"egy", u"kettő", u"három", u"négy", u"öt", u"hat", u"hét", u"nyolc", u"kilenc",
};
// Tens on their own; 10 and 20 take another form before a unit (tizen-, huszon-).
constexpr std::array<const char16_t*, 10> Tens = {
    u"", u"tíz", u"húsz", u"harminc", u"negyven", u"ötven", u"hatvan", u"hetven", u"nyolcvan", u"kilencven",
};
constexpr std::array<const char16_t*, 10> TensBeforeUnit = {
    u"", u"tizen", u"huszon", u"harminc", u"negyven", u"ötven", u"hatvan", u"hetven", u"nyolcvan", u"kilencven",
};
// The word after each group of three digits, from the lowest group up.
constexpr std::array<const char16_t*, 4> Multipliers = {u"", u"ezer", u"millió", u"milliárd"};

// Two is "két" when a multiplier follows, "kettő" only at the end of the number.
QString unitWord(unsigned digit, bool beforeMultiplier)
{
    return digit == 2 && beforeMultiplier ? QStringLiteral("két") : QString::fromUtf16(Units[digit]);
}

// The words of 1 to 999; `beforeMultiplier` says whether ezer, millió or milliárd follows, `afterMultiplier`
// whether one stands before it in the same word. A hundred is "száz", but "ezeregyszáz" right after "ezer".
QString groupWords(unsigned group, bool beforeMultiplier, bool afterMultiplier)
{
    const unsigned hundreds = group / 100;
    const unsigned tens = group / 10 % 10;
    const unsigned units = group % 10;
    QString words;
    if (hundreds > 0)
        words += (hundreds == 1 && !afterMultiplier ? QString() : unitWord(hundreds, true)) + QStringLiteral("száz");
    words += QString::fromUtf16(units == 0 ? Tens[tens] : TensBeforeUnit[tens]);
    words += unitWord(units, beforeMultiplier);
    return words;
}

} // namespace

QString hungarianWordsOf(std::uint64_t number)
{
    if (number > MostInWords)
        throw Error(QStringLiteral("A(z) %1 túl nagy szám ahhoz, hogy betűvel kiírható legyen: legfeljebb %2 lehet.")
                        .arg(number)
                        .arg(MostInWords));
    if (number == 0)
        return QStringLiteral("nulla");

    std::array<unsigned, Multipliers.size()> groups{};
    std::size_t groupCount = 0;
    for (std::uint64_t rest = number; rest > 0; rest /= 1000)
        groups[groupCount++] = static_cast<unsigned>(rest % 1000);

    const bool oneWord = number <= 2000;
    QStringList parts;
    for (std::size_t k = groupCount; k-- > 0;) {
        if (groups[k] == 0)
            continue;
        // A thousand that starts the number is "ezer"; after a higher group it is "egyezer".
        const bool bareThousand = k == 1 && groupCount == 2 && groups[k] == 1;
        parts += (bareThousand ? QString() : groupWords(groups[k], k > 0, oneWord && !parts.isEmpty()))
            + QString::fromUtf16(Multipliers[k]);
    }
    return parts.join(oneWord ? QString() : QStringLiteral("-"));
}

std::optional<std::uint64_t> wholeNumberOf(QStringView text)
{
    std::uint64_t value = 0;
    int groupDigits = 0; // digits since the start or the last separator
    bool grouped = false;
    for (const QChar c : trimSpacesView(text)) {
        if (c == u' ' || c == u'.' || c == u'\u00A0' || c == u'\u202F') {
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
            continue;
        }
        const unsigned digit = static_cast<unsigned>(c.unicode()) - u'0';
        if (digit > 9 || value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
        ++groupDigits;
    }
    if (groupDigits == 0 || (grouped && groupDigits != 3))
        return std::nullopt;
    return value;
}

} // namespace model
