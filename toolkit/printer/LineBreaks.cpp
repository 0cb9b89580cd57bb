#include "toolkit/printer/LineBreaks.h"

namespace toolkit {

QStringList splitAtLineBreaks(const QString& text)
{
    // Most texts are one line: they stay as they are, uncopied.
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return {text};
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(line);
            line.clear();
            // CR LF is one break.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
                ++i;
            }
        } else {
            line.append(c);
        }
    }
    lines.append(line);
    return lines;
}

} // namespace toolkit
