#include "printing/MultiLineField.h"

#include "model/Trim.h"
#include "toolkit/printer/LineBreaks.h"

namespace printing {

QStringList multiLineFieldLines(const QString& caption)
{
    QStringList lines = toolkit::splitAtLineBreaks(caption);
    // The break that ends the text closes its last line; nothing follows it.
    if (lines.size() > 1 && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        line = model::trimSpaces(line);
    }
    return lines;
}

} // namespace printing
