/*
 * Works out the text each form field prints. printedTexts drives one TextResolver over all slots.
 * The resolver caches each slot's text and recurses through copy and words-of sources, keeping a
 * per-slot visiting flag to catch cycles. The other functions name fields for messages and move
 * running numbers on after a job.
 */
#include "model/PrintedTexts.h"

#include "model/Error.h"
#include "model/NumberWords.h"
#include "model/Trim.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace model {

namespace {

// Works out the fields' texts on demand, each once, following copies and numbers to their sources.
class TextResolver {
public:
    TextResolver(const Form& form, const PrintMoment& moment) : form_(form), moment_(moment) {}

    // A cached slot returns at once. Otherwise the slot is marked visiting while resolve runs, so
    // reaching it again on the same chain throws instead of recursing forever.
    const QString& textOf(int slot)
    {
        auto& done = texts_.at(static_cast<std::size_t>(slot));
        if (done)
            return *done;
        if (visiting_.at(static_cast<std::size_t>(slot)))
            throw FieldError(QStringLiteral("A(z) %1 szövege önmagából következne: a mezők körben egymásra hivatkoznak.")
                                 .arg(fieldTitle(form_, slot)),
                             slot);
        visiting_.at(static_cast<std::size_t>(slot)) = true;
        done = resolve(slot);
        visiting_.at(static_cast<std::size_t>(slot)) = false;
        return *done;
    }

private:
    QString resolve(int slot)
    {
        const FormField& field = form_.field(slot);
        if (const auto* words = std::get_if<WordsOf>(&field.extras.source))
            return wordsFor(slot, *words);
        if (const auto* date = std::get_if<TodaysDate>(&field.extras.source))
            return QLocale().toString(moment_.today, date->format);
        if (const auto* copy = std::get_if<CopyOf>(&field.extras.source))
            return textOf(copy->field - 1);
        if (const auto* counter = std::get_if<Counter>(&field.extras.source)) {
            // A page's number is next plus one step per earlier page: next 5, step 2 and
            // pagesBefore 3 give 11, and 3 digits pads it to "011".
            const std::int64_t number = counter->next + moment_.pagesBefore * counter->step;
            return QStringLiteral("%1").arg(number, counter->digits, 10, QLatin1Char('0'));
        }
        return field.text;
    }

    QString wordsFor(int slot, const WordsOf& words)
    {
        const QString& source = textOf(words.field - 1);
        // A blank source prints nothing rather than failing.
        if (trimSpaces(source).isEmpty())
            return {};
        const std::optional<std::uint64_t> number = wholeNumberOf(source);
        if (!number)
            throw FieldError(QStringLiteral("A(z) %1 a(z) %2 számát írja ki betűvel, de abban nem egész szám áll: „%3”.")
                                 .arg(fieldTitle(form_, slot), fieldTitle(form_, words.field - 1), source),
                             words.field - 1);
        // wholeNumberOf accepts up to 64 bits, so the limit is checked here to report a field
        // error before hungarianWordsOf throws its own.
        if (*number > MostInWords)
            throw FieldError(QStringLiteral("A(z) %1 számát (%2) a(z) %3 nem írhatja ki betűvel: legfeljebb %4 lehet.")
                                 .arg(fieldTitle(form_, words.field - 1), trimSpaces(source), fieldTitle(form_, slot),
                                      QLocale().toString(static_cast<qulonglong>(MostInWords))),
                             words.field - 1);
        QString text = hungarianWordsOf(*number);
        // Only the first letter is raised; prefix and suffix are added unchanged.
        if (words.capital && !text.isEmpty())
            text[0] = text.at(0).toUpper();
        return words.prefix + text + words.suffix;
    }

    const Form& form_;
    const PrintMoment& moment_;
    std::array<std::optional<QString>, layout::kSlots> texts_{};
    std::array<bool, layout::kSlots> visiting_{};
};

} // namespace

QString plainFieldName(const QString& name)
{
    // Trimming both before and after the chop turns "Kelt :" into "Kelt" too.
    QString plain = name.trimmed();
    if (plain.endsWith(QLatin1Char(':')))
        plain.chop(1);
    return plain.trimmed();
}

QString fieldTitle(const Form& form, int slot)
{
    return fieldTitle(slot, form.field(slot).name);
}

QString fieldTitle(int slot, const QString& name)
{
    const QString plain = plainFieldName(name);
    // Slots are counted from 0 but shown from 1: slot 11 named "Kelt:" gives "12. mező (Kelt)".
    return plain.isEmpty() ? QStringLiteral("%1. mező").arg(slot + 1) : QStringLiteral("%1. mező (%2)").arg(slot + 1).arg(plain);
}

std::array<QString, layout::kSlots> printedTexts(const Form& form, const PrintMoment& moment)
{
    TextResolver resolver(form, moment);
    std::array<QString, layout::kSlots> texts;
    for (int slot = 0; slot < Form::SlotCount; ++slot)
        texts.at(static_cast<std::size_t>(slot)) = resolver.textOf(slot);
    return texts;
}

bool hasRunningNumbers(const Form& form)
{
    return std::any_of(form.fields.cbegin(), form.fields.cend(),
                       [](const FormField& field) { return std::holds_alternative<Counter>(field.extras.source); });
}

void advanceRunningNumbers(Form& form, std::int64_t pages)
{
    // After a job of `pages` pages, next becomes what a page with pagesBefore equal to `pages`
    // would have shown.
    for (FormField& field : form.fields) {
        if (auto* counter = std::get_if<Counter>(&field.extras.source))
            counter->next += counter->step * pages;
    }
}

} // namespace model
