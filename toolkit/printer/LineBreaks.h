#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// The lines of a text, split at every line break: CR LF, a lone CR and a lone LF each end a line.
// A text ending with a break has an empty last line; the empty text is one empty line.
QStringList splitAtLineBreaks(const QString& text);

} // namespace toolkit
