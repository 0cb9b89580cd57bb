// "Mező beállításai...": a field's kind and settings in one box. The box shows the field's settings as
// rows; what the user leaves in them is read back, checked as the extras file would check it, and kept.
#include "editor/FieldEditing.h"

#include "editor/FieldPlacement.h"
#include "editor/Start.h"
#include "model/Error.h"
#include "model/ExtrasCodec.h"
#include "model/NumberReading.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Error.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace editor {

namespace {

// The kinds, in the order the first row lists them.
enum FieldKind { Plain, InBoxes, Words, Date, Copy, Running };
// The rows, in the order the box shows them.
enum Row {
    // Each enumerator is its row's position in request.rows and in the answers list; RowCount ends
    // the list and gives its size.
    KindRow, BoxCount, BoxPitch, BoxGroups, BoxGap, WordsField, WordsPrefix, WordsSuffix, WordsCapital, DateFormat,
    CopyField, CounterNext, CounterStep, CounterDigits, AlignRow, WidthRow, FitRow, RowCount
};

using RowKind = toolkit::SettingRow::Kind;

// Formats in the current locale with the fewest digits that still read back as the same double, so
// 4.5 shows as "4.5" or "4,5", depending on the locale's decimal sign.
QString number(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

// An unset value shows as an empty row, which optionalLength reads back as unset.
QString optionalNumber(const std::optional<double>& value)
{
    return value ? number(*value) : QString();
}

// A source is tested before the boxes, so a field that has both shows as its source's kind; the
// boxes decide only between Plain and InBoxes.
FieldKind kindOf(const model::FieldExtras& extras)
{
    if (std::holds_alternative<model::WordsOf>(extras.source))
        return Words;
    if (std::holds_alternative<model::TodaysDate>(extras.source))
        return Date;
    if (std::holds_alternative<model::CopyOf>(extras.source))
        return Copy;
    if (std::holds_alternative<model::Counter>(extras.source))
        return Running;
    return extras.boxes ? InBoxes : Plain;
}

// Every row is filled whatever the field's kind: rows of its own kind get its current values, and
// rows of other kinds get defaults.
toolkit::SettingsRequest requestFor(int index, const model::FieldExtras& extras)
{
    const model::Boxes boxes = extras.boxes.value_or(model::Boxes{});
    const auto* words = std::get_if<model::WordsOf>(&extras.source);
    const auto* date = std::get_if<model::TodaysDate>(&extras.source);
    const auto* copy = std::get_if<model::CopyOf>(&extras.source);
    const auto* counter = std::get_if<model::Counter>(&extras.source);
    QStringList groups;
    for (const int group : boxes.groups)
        groups << QString::number(group);

    toolkit::SettingsRequest request;
    request.title = QStringLiteral("Mező beállításai");
    request.prompt = QStringLiteral("A(z) %1. mező fajtája és beállításai. A hosszak milliméterben értendők.").arg(index + 1);
    request.rows.resize(RowCount);
    // The last-but-one argument lists the kinds a row belongs to; the kind, alignment, width and
    // fit rows list none.
    const auto row = [&request](Row at, const QString& caption, RowKind kind, const QString& value,
                                std::vector<int> shownFor, QStringList items = {}) {
        request.rows[at] = {caption, kind, value, std::move(items), std::move(shownFor)};
    };
    // The value is the kind's enumerator as text, which matches because FieldKind lists the kinds
    // in the order of these items; extrasFrom reads it back with toInt.
    row(KindRow, QStringLiteral("Fajta:"), RowKind::Choice, QString::number(kindOf(extras)), {},
        {QStringLiteral("Egyszerű szöveg"), QStringLiteral("Dobozokba írt szöveg"), QStringLiteral("Összeg betűvel"),
         QStringLiteral("Mai dátum"), QStringLiteral("Másik mező másolata"), QStringLiteral("Sorszám")});
    // A count, pitch or gap of zero or less shows as an empty row, not as a number.
    row(BoxCount, QStringLiteral("Dobozok száma:"), RowKind::Text, boxes.count > 0 ? QString::number(boxes.count) : QString(), {InBoxes});
    row(BoxPitch, QStringLiteral("Egy doboz szélessége (mm):"), RowKind::Text, boxes.pitch > 0 ? number(boxes.pitch) : QString(), {InBoxes});
    row(BoxGroups, QStringLiteral("Csoportok (például 8 8 8):"), RowKind::Text, groups.join(QLatin1Char(' ')), {InBoxes});
    row(BoxGap, QStringLiteral("Hézag a csoportok között (mm):"), RowKind::Text, boxes.gap > 0 ? number(boxes.gap) : QString(), {InBoxes});
    row(WordsField, QStringLiteral("Ennek a mezőnek a számát:"), RowKind::Text, words ? QString::number(words->field) : QString(), {Words});
    row(WordsPrefix, QStringLiteral("Elé:"), RowKind::Text, words ? words->prefix : QString(), {Words});
    row(WordsSuffix, QStringLiteral("Mögé:"), RowKind::Text, words ? words->suffix : QString(), {Words});
    row(WordsCapital, QStringLiteral("Nagy kezdőbetűvel"), RowKind::Check, words && words->capital ? QStringLiteral("1") : QStringLiteral("0"), {Words});
    // Without a date source, the row shows TodaysDate's default format.
    row(DateFormat, QStringLiteral("Dátumformátum:"), RowKind::Text, date ? date->format : model::TodaysDate{}.format, {Date});
    row(CopyField, QStringLiteral("Ennek a mezőnek a szövegét:"), RowKind::Text, copy ? QString::number(copy->field) : QString(), {Copy});
    // Without a counter, the rows offer next 1, step 1 and 0 digits, all values that whole()
    // accepts.
    row(CounterNext, QStringLiteral("Következő szám:"), RowKind::Text, QString::number(counter ? counter->next : 1), {Running});
    row(CounterStep, QStringLiteral("Lépésköz:"), RowKind::Text, QString::number(counter ? counter->step : 1), {Running});
    row(CounterDigits, QStringLiteral("Számjegyek (elöl nullákkal):"), RowKind::Text, QString::number(counter ? counter->digits : 0), {Running});
    // extrasFrom reads the chosen index back as 1 for right, 2 for centre, and anything else for
    // left.
    row(AlignRow, QStringLiteral("Igazítás:"), RowKind::Choice,
        QString::number(static_cast<int>(extras.align)), {},
        {QStringLiteral("Balra"), QStringLiteral("Jobbra"), QStringLiteral("Középre")});
    row(WidthRow, QStringLiteral("Szélesség a jobbra vagy középre igazításhoz (mm):"), RowKind::Text, optionalNumber(extras.width), {});
    row(FitRow, QStringLiteral("Legfeljebb ilyen szélesen nyomtat, kisebb betűvel (mm, üresen: nincs):"), RowKind::Text,
        optionalNumber(extras.fit), {});
    return request;
}

// Reads the answers; a value that cannot be read throws toolkit::Error naming its row.
class AnswerReader {
public:
    // Holds only references, so the request and the answers must outlive the reader; in
    // askFieldSettings it is a temporary inside one full expression.
    AnswerReader(const toolkit::SettingsRequest& request, const QStringList& values) : request_(request), values_(values) {}

    // QStringList::value gives an empty string for a row missing from the answers.
    QString text(Row row) const { return values_.value(row); }

    // Accepts only numbers above zero as model::localeNumber reads them; "0" or unreadable text
    // fails with a hint that shows 4.5 in the locale's form.
    double length(Row row) const
    {
        const std::optional<double> mm = model::localeNumber(text(row));
        if (!mm || *mm <= 0.0)
            fail(row, QStringLiteral("0-nál nagyobb számot adjon meg, például %1.").arg(number(4.5)));
        return *mm;
    }

    std::optional<double> optionalLength(Row row) const
    {
        if (text(row).trimmed().isEmpty())
            return std::nullopt;
        return length(row);
    }

    // The text is trimmed first, so " 12 " reads as 12; with least 1, "0" fails, and text outside
    // qlonglong fails as unreadable.
    std::int64_t whole(Row row, std::int64_t least) const
    {
        bool isNumber = false;
        const qlonglong value = text(row).trimmed().toLongLong(&isNumber);
        if (!isNumber || value < least)
            fail(row, QStringLiteral("Legalább %1 egész számot adjon meg.").arg(least));
        return value;
    }

    // Splits on single spaces and skips empty parts, so "8  8 8" gives {8, 8, 8} and an empty row
    // gives no groups; a part below 1 or not a whole number fails.
    std::vector<int> groups(Row row) const
    {
        std::vector<int> groups;
        for (const QString& part : text(row).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool isNumber = false;
            const int group = part.toInt(&isNumber);
            if (!isNumber || group < 1)
                fail(row, QStringLiteral("Szóközzel elválasztott egész számokat adjon meg, például 8 8 8."));
            groups.push_back(group);
        }
        return groups;
    }

    // The caption loses a trailing colon, so the BoxCount row's message names "Dobozok száma" and
    // quotes the text the user left there.
    [[noreturn]] void fail(Row row, const QString& hint) const
    {
        QString caption = request_.rows[row].caption;
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        throw toolkit::Error(QStringLiteral("A „%1” rovatban nem érvényes érték áll: „%2”. %3").arg(caption, text(row), hint));
    }

private:
    const toolkit::SettingsRequest& request_;
    const QStringList& values_;
};

// Starts from empty extras and keeps only the keys the program does not know, so settings of kinds
// other than the chosen one are dropped; Plain, or any index outside InBoxes to Running, leaves
// source and boxes at their defaults.
model::FieldExtras extrasFrom(const AnswerReader& read, const model::FieldExtras& before)
{
    model::FieldExtras extras;
    extras.unknownKeys = before.unknownKeys;
    switch (read.text(KindRow).toInt()) {
    case InBoxes: {
        model::Boxes boxes;
        boxes.count = static_cast<int>(read.whole(BoxCount, 1));
        boxes.pitch = read.length(BoxPitch);
        boxes.groups = read.groups(BoxGroups);
        // The gap is read only when groups are given: left empty it is 0, otherwise it must be
        // above zero.
        if (!boxes.groups.empty())
            boxes.gap = read.text(BoxGap).trimmed().isEmpty() ? 0.0 : read.length(BoxGap);
        extras.boxes = boxes;
        break;
    }
    case Words:
        // Capital is on only when the check row's value is exactly "1", the form that requestFor
        // writes.
        extras.source = model::WordsOf{static_cast<int>(read.whole(WordsField, 1)), read.text(WordsPrefix),
                                       read.text(WordsSuffix), read.text(WordsCapital) == QLatin1String("1")};
        break;
    case Date:
        extras.source = model::TodaysDate{read.text(DateFormat)};
        break;
    case Copy:
        extras.source = model::CopyOf{static_cast<int>(read.whole(CopyField, 1))};
        break;
    case Running:
        // Next must be at least 0, step at least 1 and digits at least 0.
        extras.source = model::Counter{read.whole(CounterNext, 0), read.whole(CounterStep, 1),
                                       static_cast<int>(read.whole(CounterDigits, 0))};
        break;
    default:
        break;
    }
    const int align = read.text(AlignRow).toInt();
    extras.align = align == 1 ? model::Align::Right : align == 2 ? model::Align::Center : model::Align::Left;
    extras.width = read.optionalLength(WidthRow);
    // Width and fit are read for every kind; an empty row leaves them unset.
    extras.fit = read.optionalLength(FitRow);
    return extras;
}

// The same checks the extras file makes when it is read, so that what is kept can be read again.
void checkAsStored(const model::Form& form, int index)
{
    // Reads the changed form back through model::readEntry into a scratch form, which is then
    // discarded; only a model::Error counts, and it is rethrown as a toolkit::Error that adds that
    // the field did not change.
    model::Form readBack;
    try {
        model::readEntry(model::entryOf(form, 0), readBack, QStringLiteral("A mező beállításai"));
    } catch (const model::Error& error) {
        throw toolkit::Error(error.message() + QStringLiteral(" A(z) %1. mező nem változott.").arg(index + 1));
    }
}

} // namespace

void FieldEditing::askFieldSettings(int index)
{
    // Works on a copy of the window's form, so a cancel returns, and an unreadable answer or a
    // failed check throws, before showForm, leaving the shown form and the history as they were.
    model::Form form = window_.form();
    model::FieldExtras& extras = form.field(index).extras;
    const toolkit::SettingsRequest request = requestFor(index, extras);
    const std::optional<QStringList> values = toolkit::dialogs().settingsBox(request);
    if (!values) {
        return;
    }
    // The old extras are passed in for their unknown keys before the result overwrites them.
    extras = extrasFrom(AnswerReader(request, *values), extras);
    checkAsStored(form, index);
    // Only a form that passed checkAsStored is shown and then remembered in the history.
    window_.showForm(form);
    window_.history.remember();
}

void FieldEditing::askCurrentFieldSettings()
{
    // The field last focused wins over the field chosen on the picture; -1 from both means no
    // field is chosen.
    const int index = lastFocused_ >= 0 ? lastFocused_ : window_.placement().state().Kijelolt;
    if (index < 0) {
        toolkit::MsgBox(QStringLiteral("Előbb válasszon mezőt: kattintson a szövegmezőjébe vagy a címkéjére a képen."),
                        toolkit::vbInformation);
        return;
    }
    askFieldSettings(index);
}

} // namespace editor
