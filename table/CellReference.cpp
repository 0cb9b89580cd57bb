/*
 * Converts between column letters and zero-based column numbers, which count in base 26 with no
 * zero digit. It also splits a reference such as "C5" into its column and row.
 */
#include "table/CellReference.h"

namespace table {

QString columnLetters(int column)
{
    QString letters;
    // For column 27, rest 28 gives 'B', then rest (28-1)/26 = 1 gives 'A', so the result is "AB".
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

std::optional<int> columnOfLetters(QStringView letters)
{
    // Three letters reach at most ZZZ = 18278, so number cannot overflow. "XFD" = 16384 is the
    // last accepted, giving 16383.
    if (letters.isEmpty() || letters.size() > 3)
        return std::nullopt;
    int number = 0;
    for (const QChar c : letters) {
        const char16_t upper = c.toUpper().unicode();
        if (upper < u'A' || upper > u'Z')
            return std::nullopt;
        number = number * 26 + (upper - u'A' + 1);
    }
    if (number > kMaxSheetColumns)
        return std::nullopt;
    return number - 1;
}

std::optional<CellPlace> cellPlace(QStringView reference)
{
    qsizetype digitsStart = 0;
    while (digitsStart < reference.size() && reference[digitsStart].isLetter())
        ++digitsStart;
    const std::optional<int> column = columnOfLetters(reference.first(digitsStart));
    const QStringView digits = reference.sliced(digitsStart);
    bool ok = false;
    const int row = digits.toInt(&ok);
    // front() is only reached once toInt succeeded, so the view is not empty there. The digit test
    // refuses forms that toInt accepts, such as a leading sign.
    if (!column || !ok || !digits.front().isDigit() || row < 1 || row > kMaxSheetRows)
        return std::nullopt;
    return CellPlace{row, *column};
}

} // namespace table
