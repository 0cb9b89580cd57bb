/*
 * Trims only the space character (0x20) from text, either as a view into the original or as a
 * copied QString; trimmedEquals compares without copying.
 */
#include "model/Trim.h"

namespace model {

QStringView trimSpacesView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

bool trimmedEquals(QStringView text, QStringView trimmed)
{
    qsizetype begin = 0;
    while (begin < text.size() && text[begin] == u' ')
        ++begin;
    const qsizetype end = begin + trimmed.size();
    // The bound check comes first so sliced stays inside text; for example "  ab " against "ab"
    // gives begin 2 and end 4, and only a space follows, so the result is true.
    if (end > text.size() || text.sliced(begin, trimmed.size()) != trimmed)
        return false;
    for (qsizetype k = end; k < text.size(); ++k) {
        if (text[k] != u' ')
            return false;
    }
    return true;
}

QString trimSpaces(QStringView text)
{
    return trimSpacesView(text).toString();
}

QString trimTrailingSpaces(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.first(end).toString();
}

} // namespace model
