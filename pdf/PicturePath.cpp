/*
 * Splits a stored picture path into file and page, joins them back, and gives the heading of any
 * message about the picture.
 */
#include "pdf/PicturePath.h"

#include <QRegularExpression>

namespace pdf {

PicturePath splitPicturePath(const QString& stored)
{
    // The number starts with a digit from 1 to 9 and has at most nine digits, so "#0" and "#03"
    // never match and toInt never overflows. "a.pdf#3" gives {"a.pdf", 3}; "a.png#3" stays whole
    // with page 1.
    static const QRegularExpression pageSuffix(QStringLiteral("^(.*\\.pdf)#([1-9][0-9]{0,8})$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pageSuffix.match(stored);
    if (!match.hasMatch()) {
        return {stored, 1};
    }
    return {match.captured(1), match.captured(2).toInt()};
}

QString joinPicturePath(const QString& file, int page)
{
    return page == 1 ? file : QStringLiteral("%1#%2").arg(file).arg(page);
}

QString pictureHeading(const QString& path)
{
    return QStringLiteral("A kép nem tölthető be: %1").arg(path);
}

} // namespace pdf
