#include "table/TextDecoding.h"

#include "model/Error.h"
#include "model/Windows1250.h"

#include <QStringDecoder>

namespace table {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");
const QByteArray kUtf16BeBom("\xFE\xFF");

// The encoding actually read, for decoding and for messages.
enum class Actual { Utf8, Utf16Le, Utf16Be, Windows1250, Iso8859_2 };

QString nameOf(Actual actual)
{
    switch (actual) {
    case Actual::Utf8: return QStringLiteral("UTF-8");
    case Actual::Utf16Le:
    case Actual::Utf16Be: return QStringLiteral("UTF-16");
    case Actual::Windows1250: return QStringLiteral("Windows-1250");
    case Actual::Iso8859_2: return QStringLiteral("ISO-8859-2");
    }
    return {};
}

bool isSingleByte(Actual actual)
{
    return actual == Actual::Windows1250 || actual == Actual::Iso8859_2;
}

// What the file turned out not to be, for the end of a message.
QString notWhat(Actual actual, bool detected)
{
    if (detected)
        return QStringLiteral("a fájl sem UTF-8, sem Windows-1250 kódolású szöveg");
    return QStringLiteral("a fájl nem %1 kódolású szöveg").arg(nameOf(actual));
}

// The line (counted from 1) that position `at` of `text` lies on; LF, CR LF and a lone CR end a line, as
// they do for the rows.
int lineAt(QStringView text, qsizetype at)
{
    int line = 1;
    for (qsizetype k = 0; k < at; ++k) {
        if (text[k] == u'\n' || (text[k] == u'\r' && (k + 1 >= text.size() || text[k + 1] != u'\n')))
            ++line;
    }
    return line;
}

// Stateless: the bytes are all there is, so a sequence cut off at their end is an error, not kept for more.
QStringDecoder utf8Decoder()
{
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
}

// The line of the first bytes that are not UTF-8. Only for bytes that hold some: each line is decoded on
// its own until one fails.
int firstBadUtf8Line(const QByteArray& bytes)
{
    int line = 1;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lineFeed = bytes.indexOf('\n', start);
        const qsizetype next = lineFeed < 0 ? bytes.size() : lineFeed + 1;
        QStringDecoder decoder = utf8Decoder();
        const QString text = decoder(QByteArrayView(bytes).sliced(start, next - start));
        if (decoder.hasError())
            return line;
        line += lineAt(text, text.size()) - 1;
        start = next;
    }
    return line;
}

[[noreturn]] void failUndecodable(const QString& path, int line, Actual actual)
{
    throw model::Error(QStringLiteral("A(z) „%1” táblázat %2. sorában hibás bájtsorozat áll: %3.")
                           .arg(path)
                           .arg(line)
                           .arg(notWhat(actual, false)));
}

QString decodeUtf8(const QByteArray& bytes, const QString& path)
{
    QStringDecoder decoder = utf8Decoder();
    QString text = decoder(bytes);
    if (decoder.hasError())
        failUndecodable(path, firstBadUtf8Line(bytes), Actual::Utf8);
    return text;
}

// Where a surrogate stands without its pair; -1 when none does.
qsizetype firstUnpairedSurrogate(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (text[at].isSurrogate())
            return at;
    }
    return -1;
}

// Qt's UTF-16 decoder reports no errors: a byte left over at the end and surrogates without their pair
// are looked for here.
QString decodeUtf16(const QByteArray& bytes, Actual actual, const QString& path)
{
    QStringDecoder decoder(actual == Actual::Utf16Be ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    const qsizetype bad = bytes.size() % 2 != 0 ? text.size() - 1 : firstUnpairedSurrogate(text);
    if (bad >= 0)
        failUndecodable(path, lineAt(text, bad), actual);
    return text;
}

QString decodeIso8859_2(const QByteArray& bytes, const QString& path)
{
    QStringDecoder decoder("ISO-8859-2");
    if (!decoder.isValid()) {
        throw model::Error(QStringLiteral("A(z) „%1” táblázat nem olvasható ISO-8859-2 kódolással: ezen a gépen "
                                          "ez a kódolás nem érhető el. Mentse UTF-8 kódolással.")
                               .arg(path));
    }
    return decoder(bytes);
}

bool isControl(char16_t c)
{
    if (c == u'\t' || c == u'\n' || c == u'\r')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Refuses control characters: they are no table's text, and the bytes Windows-1250 leaves undefined
// read as controls of the same number.
QString withoutControls(QString text, Actual actual, bool detected, const QString& path)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (!isControl(c))
            continue;
        // A single-byte encoding reads each of these bytes as the character of the same number.
        const QString digits = QString::number(c, 16).toUpper();
        const QString code = isSingleByte(actual) ? QStringLiteral("0x") + digits.rightJustified(2, u'0')
                                                  : QStringLiteral("U+") + digits.rightJustified(4, u'0');
        throw model::Error(QStringLiteral("A(z) „%1” táblázat %2. sorában olyan karakter áll (%3), amely nem "
                                          "lehet szövegben: %4.")
                               .arg(path)
                               .arg(lineAt(text, at))
                               .arg(code, notWhat(actual, detected)));
    }
    return text;
}

QString decodeAs(const QByteArray& bytes, Actual actual, bool detected, const QString& path)
{
    switch (actual) {
    case Actual::Windows1250: return withoutControls(model::fromWindows1250(bytes), actual, detected, path);
    case Actual::Iso8859_2: return withoutControls(decodeIso8859_2(bytes, path), actual, detected, path);
    case Actual::Utf8: return withoutControls(decodeUtf8(bytes, path), actual, detected, path);
    case Actual::Utf16Le:
    case Actual::Utf16Be: return withoutControls(decodeUtf16(bytes, actual, path), actual, detected, path);
    }
    return {};
}

QByteArray afterBom(const QByteArray& bytes, const QByteArray& bom)
{
    return bytes.startsWith(bom) ? bytes.sliced(bom.size()) : bytes;
}

QString detectAndDecode(const QByteArray& bytes, const QString& path)
{
    if (bytes.startsWith(kUtf8Bom))
        return decodeAs(bytes.sliced(kUtf8Bom.size()), Actual::Utf8, false, path);
    if (bytes.startsWith(kUtf16LeBom))
        return decodeAs(bytes.sliced(kUtf16LeBom.size()), Actual::Utf16Le, false, path);
    if (bytes.startsWith(kUtf16BeBom))
        return decodeAs(bytes.sliced(kUtf16BeBom.size()), Actual::Utf16Be, false, path);
    QStringDecoder utf8 = utf8Decoder();
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return withoutControls(std::move(text), Actual::Utf8, true, path);
    return decodeAs(bytes, Actual::Windows1250, true, path);
}

} // namespace

QString decodeText(const QByteArray& bytes, Encoding encoding, const QString& path)
{
    switch (encoding) {
    case Encoding::Detect: return detectAndDecode(bytes, path);
    case Encoding::Utf8: return decodeAs(afterBom(bytes, kUtf8Bom), Actual::Utf8, false, path);
    case Encoding::Utf16:
        if (bytes.startsWith(kUtf16BeBom))
            return decodeAs(bytes.sliced(kUtf16BeBom.size()), Actual::Utf16Be, false, path);
        return decodeAs(afterBom(bytes, kUtf16LeBom), Actual::Utf16Le, false, path);
    case Encoding::Windows1250: return decodeAs(bytes, Actual::Windows1250, false, path);
    case Encoding::Iso8859_2: return decodeAs(bytes, Actual::Iso8859_2, false, path);
    }
    return {};
}

} // namespace table
