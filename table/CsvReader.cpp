#include "table/CsvReader.h"

#include "model/Error.h"
#include "table/TableBuilder.h"

#include <array>

namespace table {
namespace {

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Steps over the line end at `at`: CR LF counts as one.
qsizetype afterLineEnd(QStringView text, qsizetype at)
{
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? at + 2 : at + 1;
}

class CsvParser {
public:
    CsvParser(QStringView text, const QString& path) : text_(text), path_(path), separator_(detectSeparator(text)) {}

    Table read()
    {
        TableBuilder builder(path_, QString());
        while (at_ < text_.size()) {
            const int recordLine = line_;
            builder.addTextRow(recordLine, record());
        }
        return builder.finish();
    }

private:
    // The fields of the record at at_, which is left after its line end.
    QStringList record()
    {
        QStringList fields;
        for (;;) {
            fields.append(field());
            if (at_ >= text_.size())
                return fields;
            if (text_[at_] == separator_) {
                ++at_;
                continue;
            }
            at_ = afterLineEnd(text_, at_);
            ++line_;
            return fields;
        }
    }

    // One field, up to (not over) the separator or line end after it.
    QString field()
    {
        QString value;
        if (at_ < text_.size() && text_[at_] == u'"')
            value = quoted();
        const qsizetype start = at_;
        while (at_ < text_.size() && text_[at_] != separator_ && !isLineEnd(text_[at_]))
            ++at_;
        value += text_.sliced(start, at_ - start);
        return value;
    }

    // A quoted value from its opening quote at at_ to its closing one.
    QString quoted()
    {
        const int openingLine = line_;
        QString value;
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) {
                throw model::Error(QStringLiteral("A(z) „%1” táblázat %2. sorában egy idézőjellel kezdett értéknek "
                                                  "nincs záró idézőjele.")
                                       .arg(path_)
                                       .arg(openingLine));
            }
            const QChar c = text_[at_];
            if (c == u'"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == u'"') {
                    value += u'"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return value;
            }
            if (isLineEnd(c)) {
                value += u'\n';
                at_ = afterLineEnd(text_, at_);
                ++line_;
                continue;
            }
            value += c;
            ++at_;
        }
    }

    QStringView text_;
    const QString& path_;
    QChar separator_;
    qsizetype at_ = 0;
    int line_ = 1;
};

} // namespace

QChar detectSeparator(QStringView text)
{
    // In the order a tie is decided.
    constexpr std::array<char16_t, 3> kSeparators = {u';', u'\t', u','};
    std::array<int, 3> counts{};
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
    std::size_t best = 0;
    for (std::size_t k = 1; k < kSeparators.size(); ++k) {
        if (counts[k] > counts[best])
            best = k;
    }
    return kSeparators[best];
}

Table readCsv(QStringView text, const QString& path)
{
    return CsvParser(text, path).read();
}

} // namespace table
