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

QString trimSpaces(QStringView text)
{
    return trimSpacesView(text).toString();
}

} // namespace model
