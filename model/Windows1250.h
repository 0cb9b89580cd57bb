#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <span>

namespace model {

// Stored texts are single-byte Windows-1250. Every byte reads as exactly one character, so reading never
// fails and text() -> setText() gives back the same bytes. The five bytes that Windows-1250 leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) read as the control characters of the same number (U+0081, ...).

QString fromWindows1250(std::span<const char> bytes);

// One byte per character (code point) after composing accents (NFC), so a decomposed "o" + double acute
// is stored as "ő". A character that Windows-1250 cannot hold is stored as '?'.
QByteArray toWindows1250(QStringView text);

// The characters of `text` that Windows-1250 cannot hold, each once, in the order they first appear:
// exactly those that toWindows1250 turns into '?'. Empty when the text can be stored as it is.
QString unstorableCharacters(QStringView text);

} // namespace model
