#include "table/CsvReader.h"

#include "model/Error.h"

#include <array>

namespace table {
namespace {

// In the order a tie is decided.
constexpr std::array<char16_t, 3> kSeparators = {u';', u'\t', u','};

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Counts the separators of the first record of `text` (after any empty lines), outside quoted values;
// false when the text ends before the record does.
bool countFirstRecord(QStringView text, std::array<int, 3>& counts)
{
    qsizetype at = 0;
    while (at < text.size() && isLineEnd(text[at]))
        ++at;
    bool quoted = false;
    for (; at < text.size() && (quoted || !isLineEnd(text[at])); ++at) {
        if (text[at] == u'"') {
            quoted = !quoted;
            continue;
        }
        for (std::size_t k = 0; k < kSeparators.size(); ++k) {
            if (!quoted && text[at] == kSeparators[k])
                ++counts[k];
        }
    }
    return at < text.size();
}

bool holdsFirstRecord(QStringView text)
{
    std::array<int, 3> counts{};
    return countFirstRecord(text, counts);
}

// Reads the records of a text table from its lines, holding only the record being read.
class CsvParser {
public:
    CsvParser(TextLines& text, const QString& path, TableBuilder& builder)
        : text_(text), path_(path), builder_(builder)
    {
    }

    void read()
    {
        while (!holdsFirstRecord(buffer_) && readLine()) {
        }
        separator_ = detectSeparator(buffer_);
        while (!builder_.ended() && has(0)) {
            const int recordLine = line_;
            builder_.addTextRow(recordLine, record());
            buffer_.remove(0, at_);
            at_ = 0;
        }
        builder_.finish();
    }

private:
    bool readLine()
    {
        QString line;
        if (!text_.next(line))
            return false;
        buffer_ += line;
        return true;
    }

    // Whether the character `ahead` of at_ is there, reading lines until it is or the text ends.
    bool has(qsizetype ahead)
    {
        while (at_ + ahead >= buffer_.size()) {
            if (!readLine())
                return false;
        }
        return true;
    }

    // The fields of the record at at_, which is left after its line end.
    QStringList record()
    {
        QStringList fields;
        // Records mostly have as many fields as the one before.
        fields.reserve(lastFieldCount_);
        for (;;) {
            fields.append(field());
            if (has(0) && buffer_.at(at_) == separator_) {
                ++at_;
                continue;
            }
            if (has(0)) {
                stepOverLineEnd();
                ++line_;
            }
            lastFieldCount_ = fields.size();
            return fields;
        }
    }

    // Steps over the line end at at_: CR LF counts as one.
    void stepOverLineEnd()
    {
        at_ += buffer_.at(at_) == u'\r' && has(1) && buffer_.at(at_ + 1) == u'\n' ? 2 : 1;
    }

    // One field, up to (not over) the separator or line end after it.
    QString field()
    {
        QString value;
        if (has(0) && buffer_.at(at_) == u'"')
            value = quoted();
        const qsizetype start = at_;
        // Runs through the lines read so far without asking for more at every character.
        while (has(0)) {
            const QChar* const text = buffer_.constData();
            const qsizetype end = buffer_.size();
            while (at_ < end && text[at_] != separator_ && !isLineEnd(text[at_]))
                ++at_;
            if (at_ < end)
                break;
        }
        value += QStringView(buffer_).sliced(start, at_ - start);
        return value;
    }

    // A quoted value from its opening quote at at_ to its closing one.
    QString quoted()
    {
        const int openingLine = line_;
        QString value;
        ++at_;
        for (;;) {
            if (!has(0)) {
                throw model::Error(QStringLiteral("A(z) „%1” táblázat %2. sorában egy idézőjellel kezdett értéknek "
                                                  "nincs záró idézőjele.")
                                       .arg(path_)
                                       .arg(openingLine));
            }
            const QChar c = buffer_.at(at_);
            if (c == u'"') {
                if (has(1) && buffer_.at(at_ + 1) == u'"') {
                    value += u'"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return value;
            }
            if (isLineEnd(c)) {
                value += u'\n';
                stepOverLineEnd();
                ++line_;
                continue;
            }
            value += c;
            ++at_;
        }
    }

    TextLines& text_;
    const QString& path_;
    TableBuilder& builder_;
    QString buffer_; // the record being read, and the lines read after it so far
    QChar separator_;
    qsizetype at_ = 0;
    int line_ = 1;
    qsizetype lastFieldCount_ = 0;
};

} // namespace

QChar detectSeparator(QStringView text)
{
    std::array<int, 3> counts{};
    countFirstRecord(text, counts);
    std::size_t best = 0;
    for (std::size_t k = 1; k < kSeparators.size(); ++k) {
        if (counts[k] > counts[best])
            best = k;
    }
    return kSeparators[best];
}

void readCsv(TextLines& text, const QString& path, TableBuilder& builder)
{
    CsvParser(text, path, builder).read();
}

} // namespace table
