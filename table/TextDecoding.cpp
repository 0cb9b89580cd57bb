#include "table/TextDecoding.h"

#include "model/Error.h"
#include "model/Windows1250.h"

namespace table {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");
const QByteArray kUtf16BeBom("\xFE\xFF");
constexpr qint64 kReadBytes = 64 * 1024;

QString nameOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Detect:
    case Encoding::Utf8: return QStringLiteral("UTF-8");
    case Encoding::Utf16: return QStringLiteral("UTF-16");
    case Encoding::Windows1250: return QStringLiteral("Windows-1250");
    case Encoding::Iso8859_2: return QStringLiteral("ISO-8859-2");
    }
    return {};
}

bool isSingleByte(Encoding encoding)
{
    return encoding == Encoding::Windows1250 || encoding == Encoding::Iso8859_2;
}

// What the file turned out not to be, for the end of a message.
QString notWhat(const TextEncoding& encoding)
{
    if (encoding.detected)
        return QStringLiteral("a fájl sem UTF-8, sem Windows-1250 kódolású szöveg");
    return QStringLiteral("a fájl nem %1 kódolású szöveg").arg(nameOf(encoding.encoding));
}

// How many lines `text` ends, up to position `at`; LF, CR LF and a lone CR end a line, as they do for the
// rows.
int lineEndsBefore(QStringView text, qsizetype at)
{
    int ends = 0;
    for (qsizetype k = 0; k < at; ++k) {
        if (text[k] == u'\n' || (text[k] == u'\r' && (k + 1 >= text.size() || text[k + 1] != u'\n')))
            ++ends;
    }
    return ends;
}

// Stateless: each line's bytes are all there is, so a sequence cut off at their end is an error.
QStringDecoder utf8Decoder()
{
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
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

bool isControl(char16_t c)
{
    if (c == u'\t' || c == u'\n' || c == u'\r')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

TextEncoding resolveEncoding(TableFile& file, Encoding told)
{
    if (told != Encoding::Detect)
        return {told, false};
    const QByteArray start = file.peek(kUtf8Bom.size());
    if (start.startsWith(kUtf8Bom))
        return {Encoding::Utf8, false};
    if (start.startsWith(kUtf16LeBom) || start.startsWith(kUtf16BeBom))
        return {Encoding::Utf16, false};
    // Single-byte lines can be told apart as UTF-8 one by one: a line feed byte is never inside a character.
    TextLines lines(file, {Encoding::Windows1250, true}, QString());
    QStringDecoder utf8 = utf8Decoder();
    QByteArray bytes;
    bool valid = true;
    while (valid && lines.nextBytes(bytes)) {
        utf8.resetState();
        const QString text = utf8(bytes); // the decoder decodes only into a string
        valid = !utf8.hasError();
    }
    file.seek(0);
    return {valid ? Encoding::Utf8 : Encoding::Windows1250, true};
}

TextLines::TextLines(TableFile& file, TextEncoding encoding, const QString& path)
    : file_(file), encoding_(encoding), path_(path)
{
    const QByteArray start = file_.peek(kUtf8Bom.size());
    qint64 bom = 0;
    switch (encoding_.encoding) {
    case Encoding::Detect:
    case Encoding::Utf8:
        decoder_.emplace(utf8Decoder());
        if (start.startsWith(kUtf8Bom))
            bom = kUtf8Bom.size();
        break;
    case Encoding::Utf16:
        bigEndian_ = start.startsWith(kUtf16BeBom);
        decoder_.emplace(bigEndian_ ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                         QStringConverter::Flag::Stateless);
        if (start.startsWith(kUtf16BeBom) || start.startsWith(kUtf16LeBom))
            bom = kUtf16LeBom.size();
        break;
    case Encoding::Iso8859_2:
        decoder_.emplace("ISO-8859-2");
        if (!decoder_->isValid()) {
            throw model::Error(QStringLiteral("A(z) „%1” táblázat nem olvasható ISO-8859-2 kódolással: ezen a gépen "
                                              "ez a kódolás nem érhető el. Mentse UTF-8 kódolással.")
                                   .arg(path_));
        }
        break;
    case Encoding::Windows1250: break;
    }
    file_.skip(bom);
}

// Where the line starting at `from` ends (after its line feed); -1 when the bytes read so far hold no end.
// A line feed byte of UTF-16 is one only at an even distance from the start, and with a zero beside it.
qsizetype TextLines::lineEndAfter(qsizetype from) const
{
    if (encoding_.encoding != Encoding::Utf16) {
        const qsizetype lineFeed = buffer_.indexOf('\n', from);
        return lineFeed < 0 ? -1 : lineFeed + 1;
    }
    const char high = bigEndian_ ? '\0' : '\n';
    const char low = bigEndian_ ? '\n' : '\0';
    for (qsizetype at = from; at + 1 < buffer_.size(); at += 2) {
        if (buffer_[at] == high && buffer_[at + 1] == low)
            return at + 2;
    }
    return -1;
}

bool TextLines::nextBytes(QByteArray& bytes)
{
    qsizetype searched = at_;
    for (;;) {
        const qsizetype end = lineEndAfter(searched);
        if (end >= 0) {
            bytes = buffer_.sliced(at_, end - at_);
            at_ = end;
            return true;
        }
        if (atEnd_) {
            if (at_ >= buffer_.size())
                return false;
            bytes = buffer_.sliced(at_);
            at_ = buffer_.size();
            return true;
        }
        // Go on searching where this search stopped, at the same distance from the line's start in UTF-16.
        searched = at_ + (encoding_.encoding == Encoding::Utf16 ? (buffer_.size() - at_) / 2 * 2 : buffer_.size() - at_);
        buffer_.remove(0, at_);
        searched -= at_;
        at_ = 0;
        const QByteArray more = file_.read(kReadBytes);
        if (more.isEmpty()) {
            // A reading that failed is told now, before a line cut short is taken for the table's last.
            if (!file_.atEnd())
                file_.requireUnchanged();
            atEnd_ = true;
        }
        buffer_ += more;
    }
}

bool TextLines::next(QString& line)
{
    QByteArray bytes;
    if (!nextBytes(bytes))
        return false;
    line = decode(bytes);
    refuseControls(line);
    line_ += lineEndsBefore(line, line.size());
    return true;
}

QString TextLines::decode(const QByteArray& bytes)
{
    if (encoding_.encoding == Encoding::Windows1250)
        return model::fromWindows1250(bytes);
    decoder_->resetState();
    QString text = (*decoder_)(bytes);
    qsizetype bad = -1;
    if (encoding_.encoding == Encoding::Utf8 && decoder_->hasError())
        bad = 0;
    // Qt's UTF-16 decoder reports no errors: a byte left over at the end and surrogates without their pair
    // are looked for here.
    if (encoding_.encoding == Encoding::Utf16)
        bad = bytes.size() % 2 != 0 ? text.size() - 1 : firstUnpairedSurrogate(text);
    if (bad >= 0) {
        throw model::Error(QStringLiteral("A(z) „%1” táblázat %2. sorában hibás bájtsorozat áll: %3.")
                               .arg(path_)
                               .arg(line_ + lineEndsBefore(text, bad))
                               .arg(notWhat({encoding_.encoding, false})));
    }
    return text;
}

// Refuses control characters: they are no table's text, and the bytes Windows-1250 leaves undefined read
// as controls of the same number.
void TextLines::refuseControls(const QString& text) const
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (!isControl(c))
            continue;
        // A single-byte encoding reads each of these bytes as the character of the same number.
        const QString digits = QString::number(c, 16).toUpper();
        const QString code = isSingleByte(encoding_.encoding) ? QStringLiteral("0x") + digits.rightJustified(2, u'0')
                                                              : QStringLiteral("U+") + digits.rightJustified(4, u'0');
        throw model::Error(QStringLiteral("A(z) „%1” táblázat %2. sorában olyan karakter áll (%3), amely nem "
                                          "lehet szövegben: %4.")
                               .arg(path_)
                               .arg(line_ + lineEndsBefore(text, at))
                               .arg(code, notWhat(encoding_)));
    }
}

} // namespace table
