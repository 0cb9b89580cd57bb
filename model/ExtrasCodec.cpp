/*
 * Turns one template's JSON entry into its form's field extras and sheet, and turns a form back
 * into such an entry. EntryReader carries the place (file and template) and the setting being read
 * into every message. readEntry checks the whole entry into local values before it touches the
 * form, so a thrown Error leaves the form as it was. Every key the reader takes out is removed
 * from a copy of the object, and what remains is stored as unknownKeys. entryOf starts from those
 * unknown keys and writes back only settings that differ from a plain field.
 */
#include "model/ExtrasCodec.h"

#include "model/Error.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace model {

namespace {

// Sane bounds: a setting outside them is a typing error in a generated file, not a form.
constexpr int MostBoxes = 200;
// Upper bound for every length, and for the absolute value of each sheet step.
constexpr double LongestMm = 1000.0;
constexpr int MostForms = 20;
constexpr int MostDigits = 18;
// Inclusive upper bound for a counter's next value and its step.
constexpr std::int64_t LargestCounter = 999'999'999'999'999'999;

const QString SorszamKey = QStringLiteral("sorszam");
const QString FieldsKey = QStringLiteral("fields");
const QString SheetKey = QStringLiteral("sheet");

// Reads one field's or the template's settings, naming the place of each fault.
class EntryReader {
public:
    EntryReader(QString where, QString setting) : where_(std::move(where)), setting_(std::move(setting)) {}

    // Produces messages shaped as "where: a(z) setting hibás: what.", so each fault names the
    // file, the template and the field or setting.
    [[noreturn]] void fail(const QString& what) const
    {
        throw Error(QStringLiteral("%1: a(z) %2 hibás: %3.").arg(where_, setting_, what));
    }

    // A missing or non-numeric value gives NaN, which fails the checks. With zeroAllowed false, 0
    // is refused; 1000 passes and 1000.5 fails.
    double length(const QJsonValue& value, const QString& key, bool zeroAllowed) const
    {
        const double mm = value.toDouble(std::nan(""));
        if (!value.isDouble() || !std::isfinite(mm) || mm < 0.0 || (mm == 0.0 && !zeroAllowed) || mm > LongestMm)
            fail(QStringLiteral("a „%1” értéke nem %2 és %3 mm közötti szám").arg(key, zeroAllowed ? QStringLiteral("0") : QStringLiteral("0-nál nagyobb"))
                     .arg(LongestMm));
        return mm;
    }

    // The floor test refuses fractions such as 2.5. Both bounds are inclusive, so for count
    // (1..200) the value 0 fails and 200 passes. The cast below only ever sees a whole number
    // within least..most.
    std::int64_t whole(const QJsonValue& value, const QString& key, std::int64_t least, std::int64_t most) const
    {
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || !std::isfinite(number) || std::floor(number) != number || number < double(least)
            || number > double(most))
            fail(QStringLiteral("a „%1” értéke nem %2 és %3 közötti egész szám").arg(key).arg(least).arg(most));
        return static_cast<std::int64_t>(number);
    }

    QString text(const QJsonValue& value, const QString& key) const
    {
        if (!value.isString())
            fail(QStringLiteral("a „%1” értéke nem szöveg").arg(key));
        return value.toString();
    }

    QJsonObject object(const QJsonValue& value, const QString& key) const
    {
        if (!value.isObject())
            fail(QStringLiteral("a „%1” értéke nem objektum").arg(key));
        return value.toObject();
    }

private:
    QString where_;
    QString setting_;
};

// count (1..200) and pitch (above 0) are required; gap and groups are optional and otherwise keep
// the Boxes defaults. Each group must be 1..200, and the groups must add up to count: with count
// 8, [3,3,2] passes and [4,4] fails with both sums in the message.
Boxes boxesOf(const EntryReader& read, const QJsonObject& settings)
{
    Boxes boxes;
    boxes.count = static_cast<int>(read.whole(settings.value(QStringLiteral("count")), QStringLiteral("count"), 1, MostBoxes));
    boxes.pitch = read.length(settings.value(QStringLiteral("pitch")), QStringLiteral("pitch"), false);
    if (settings.contains(QStringLiteral("gap")))
        boxes.gap = read.length(settings.value(QStringLiteral("gap")), QStringLiteral("gap"), true);
    if (settings.contains(QStringLiteral("groups"))) {
        const QJsonValue groups = settings.value(QStringLiteral("groups"));
        if (!groups.isArray())
            read.fail(QStringLiteral("a „groups” értéke nem számok listája"));
        for (const QJsonValue& group : groups.toArray())
            boxes.groups.push_back(static_cast<int>(read.whole(group, QStringLiteral("groups"), 1, MostBoxes)));
        const int sum = std::accumulate(boxes.groups.cbegin(), boxes.groups.cend(), 0);
        if (sum != boxes.count)
            read.fail(QStringLiteral("a csoportok összege (%1) nem egyezik a dobozok számával (%2)").arg(sum).arg(boxes.count));
    }
    return boxes;
}

// Accepts field numbers 1..SlotCount as the user sees them. Only a direct reference to the field
// itself is refused here.
int otherField(const EntryReader& read, const QJsonValue& value, const QString& key, int self)
{
    const auto field = static_cast<int>(read.whole(value, key, 1, Form::SlotCount));
    if (field == self)
        read.fail(QStringLiteral("a mező nem hivatkozhat önmagára"));
    return field;
}

// Each known key is taken out of `rest` as it is read, and what is left becomes unknownKeys.
// prefix, suffix and capital are taken only together with words_of, and format only together with
// date. Without their source these keys stay in `rest` and are kept as unknown keys.
FieldExtras fieldExtrasOf(const QJsonObject& settings, int number, const QString& where)
{
    const EntryReader read(where, QStringLiteral("%1. mező beállítása").arg(number));
    FieldExtras extras;
    QJsonObject rest = settings;
    const auto take = [&rest](const QString& key) { return rest.take(key); };

    // Each source present is counted. A later source overwrites extras.source, so the check after
    // the four blocks is what turns two sources into an error. A fault inside one source's
    // settings is reported before that check.
    int sources = 0;
    if (settings.contains(QStringLiteral("words_of"))) {
        ++sources;
        WordsOf words;
        words.field = otherField(read, take(QStringLiteral("words_of")), QStringLiteral("words_of"), number);
        if (settings.contains(QStringLiteral("prefix")))
            words.prefix = read.text(take(QStringLiteral("prefix")), QStringLiteral("prefix"));
        if (settings.contains(QStringLiteral("suffix")))
            words.suffix = read.text(take(QStringLiteral("suffix")), QStringLiteral("suffix"));
        if (settings.contains(QStringLiteral("capital"))) {
            const QJsonValue capital = take(QStringLiteral("capital"));
            if (!capital.isBool())
                read.fail(QStringLiteral("a „capital” értéke nem true vagy false"));
            words.capital = capital.toBool();
        }
        extras.source = words;
    }
    if (settings.contains(QStringLiteral("date"))) {
        ++sources;
        // The value must be exactly the string "today". A missing format is refused below, whether
        // the key was absent or given as an empty string.
        if (take(QStringLiteral("date")) != QJsonValue(QStringLiteral("today")))
            read.fail(QStringLiteral("a „date” értéke csak „today” lehet"));
        TodaysDate date;
        if (settings.contains(QStringLiteral("format")))
            date.format = read.text(take(QStringLiteral("format")), QStringLiteral("format"));
        if (date.format.isEmpty())
            read.fail(QStringLiteral("a „format” üres"));
        extras.source = date;
    }
    if (settings.contains(QStringLiteral("copy_of"))) {
        ++sources;
        extras.source = CopyOf{otherField(read, take(QStringLiteral("copy_of")), QStringLiteral("copy_of"), number)};
    }
    // next may be 0; step must be at least 1; digits is 0..18. Only these three keys are read from
    // the counter object.
    if (settings.contains(QStringLiteral("counter"))) {
        ++sources;
        const QJsonObject counter = read.object(take(QStringLiteral("counter")), QStringLiteral("counter"));
        Counter running;
        running.next = read.whole(counter.value(QStringLiteral("next")), QStringLiteral("next"), 0, LargestCounter);
        if (counter.contains(QStringLiteral("step")))
            running.step = read.whole(counter.value(QStringLiteral("step")), QStringLiteral("step"), 1, LargestCounter);
        if (counter.contains(QStringLiteral("digits")))
            running.digits = static_cast<int>(read.whole(counter.value(QStringLiteral("digits")), QStringLiteral("digits"), 0, MostDigits));
        extras.source = running;
    }
    if (sources > 1)
        read.fail(QStringLiteral("egy mezőnek csak egy forrása lehet (words_of, date, copy_of vagy counter)"));

    if (settings.contains(QStringLiteral("boxes")))
        extras.boxes = boxesOf(read, read.object(take(QStringLiteral("boxes")), QStringLiteral("boxes")));
    // "left" is accepted but sets nothing, so the field keeps its default Left alignment. Any
    // other word is refused and quoted in the message.
    if (settings.contains(QStringLiteral("align"))) {
        const QString align = read.text(take(QStringLiteral("align")), QStringLiteral("align"));
        if (align == QLatin1String("right"))
            extras.align = Align::Right;
        else if (align == QLatin1String("center"))
            extras.align = Align::Center;
        else if (align != QLatin1String("left"))
            read.fail(QStringLiteral("az „align” értéke „left”, „right” vagy „center” lehet, nem „%1”").arg(align));
    }
    if (settings.contains(QStringLiteral("width")))
        extras.width = read.length(take(QStringLiteral("width")), QStringLiteral("width"), false);
    // Right or centred alignment needs a span to align within: either boxes or an explicit width.
    if (extras.align != Align::Left && !extras.boxes && !extras.width)
        read.fail(QStringLiteral("jobbra vagy középre igazításhoz „width” is kell"));
    if (settings.contains(QStringLiteral("fit")))
        extras.fit = read.length(take(QStringLiteral("fit")), QStringLiteral("fit"), false);
    extras.unknownKeys = rest;
    return extras;
}

// forms is 1..20. step must be a list of exactly two numbers. Unlike lengths, the offsets may be
// negative, zero or any value up to 1000 mm either way. An element that is not a number reads as
// NaN and is refused. For example, [0.0, 99.0] places each next form 99 mm lower.
Sheet sheetOf(const QJsonObject& settings, const QString& where)
{
    const EntryReader read(where, QStringLiteral("„sheet” beállítás"));
    Sheet sheet;
    sheet.forms = static_cast<int>(read.whole(settings.value(QStringLiteral("forms")), QStringLiteral("forms"), 1, MostForms));
    const QJsonValue step = settings.value(QStringLiteral("step"));
    if (!step.isArray() || step.toArray().size() != 2)
        read.fail(QStringLiteral("a „step” értéke nem két szám listája"));
    const auto offset = [&](int axis) {
        const double mm = step.toArray().at(axis).toDouble(std::nan(""));
        if (!std::isfinite(mm) || std::abs(mm) > LongestMm)
            read.fail(QStringLiteral("a „step” értéke nem két, legfeljebb %1 mm-es szám").arg(LongestMm));
        return mm;
    };
    sheet.stepX = offset(0);
    sheet.stepY = offset(1);
    return sheet;
}

// Left falls through to the return after the switch. With no default case, a compiler can warn
// when an enumerator is not handled.
QString alignName(Align align)
{
    switch (align) {
    case Align::Right:
        return QStringLiteral("right");
    case Align::Center:
        return QStringLiteral("center");
    case Align::Left:
        break;
    }
    return QStringLiteral("left");
}

// Reverses fieldExtrasOf, starting from the field's unknown keys. Counter always writes all three
// keys, with next and step converted to double because JSON numbers are doubles. Empty prefix and
// suffix, false capital and Left alignment are left out, matching the defaults the reader assumes.
// gap is written only when there are groups.
QJsonObject fieldEntryOf(const FieldExtras& extras)
{
    QJsonObject entry = extras.unknownKeys;
    if (const auto* words = std::get_if<WordsOf>(&extras.source)) {
        entry.insert(QStringLiteral("words_of"), words->field);
        if (!words->prefix.isEmpty())
            entry.insert(QStringLiteral("prefix"), words->prefix);
        if (!words->suffix.isEmpty())
            entry.insert(QStringLiteral("suffix"), words->suffix);
        if (words->capital)
            entry.insert(QStringLiteral("capital"), true);
    } else if (const auto* date = std::get_if<TodaysDate>(&extras.source)) {
        entry.insert(QStringLiteral("date"), QStringLiteral("today"));
        entry.insert(QStringLiteral("format"), date->format);
    } else if (const auto* copy = std::get_if<CopyOf>(&extras.source)) {
        entry.insert(QStringLiteral("copy_of"), copy->field);
    } else if (const auto* counter = std::get_if<Counter>(&extras.source)) {
        entry.insert(QStringLiteral("counter"), QJsonObject{{QStringLiteral("next"), double(counter->next)},
                                                            {QStringLiteral("step"), double(counter->step)},
                                                            {QStringLiteral("digits"), counter->digits}});
    }
    if (extras.boxes) {
        QJsonObject boxes{{QStringLiteral("count"), extras.boxes->count}, {QStringLiteral("pitch"), extras.boxes->pitch}};
        if (!extras.boxes->groups.empty()) {
            QJsonArray groups;
            for (const int group : extras.boxes->groups)
                groups.append(group);
            boxes.insert(QStringLiteral("groups"), groups);
            boxes.insert(QStringLiteral("gap"), extras.boxes->gap);
        }
        entry.insert(QStringLiteral("boxes"), boxes);
    }
    if (extras.align != Align::Left)
        entry.insert(QStringLiteral("align"), alignName(extras.align));
    if (extras.width)
        entry.insert(QStringLiteral("width"), *extras.width);
    if (extras.fit)
        entry.insert(QStringLiteral("fit"), *extras.fit);
    return entry;
}

} // namespace

// sorszam is dropped from the unknown keys because entryOf writes it afresh. `fields` starts
// value-initialised, so a field missing from the entry ends up with plain extras rather than
// keeping its old ones.
void readEntry(const QJsonObject& entry, Form& form, const QString& where)
{
    const EntryReader read(where, QStringLiteral("bejegyzés"));
    QJsonObject rest = entry;
    rest.remove(SorszamKey);
    std::array<FieldExtras, layout::kSlots> fields{};
    if (entry.contains(FieldsKey)) {
        const QJsonObject settings = read.object(rest.take(FieldsKey), FieldsKey);
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
            bool isNumber = false;
            const int number = it.key().toInt(&isNumber);
            // The key must be the canonical decimal of its number: "3" passes, while "03", "+3"
            // and " 3" parse but differ from QString::number and are refused.
            if (!isNumber || number < 1 || number > Form::SlotCount || it.key() != QString::number(number))
                read.fail(QStringLiteral("a „%1” nem mezőszám (1 és %2 között)").arg(it.key()).arg(Form::SlotCount));
            fields.at(static_cast<std::size_t>(number - 1)) =
                fieldExtrasOf(read.object(it.value(), it.key()), number, where);
        }
    }
    std::optional<Sheet> sheet;
    if (entry.contains(SheetKey))
        sheet = sheetOf(read.object(rest.take(SheetKey), SheetKey), where);

    // Reached only after every field and the sheet have been read, so a failure anywhere above
    // leaves the form unchanged.
    for (std::size_t k = 0; k < fields.size(); ++k)
        form.fields[k].extras = fields[k];
    form.sheet = sheet;
    form.unknownKeys = rest;
}

// Field keys are written as slot + 1, so slot 2 is stored under "3". The fields object is left out
// entirely when every field is plain.
QJsonObject entryOf(const Form& form, int sorszam)
{
    QJsonObject entry = form.unknownKeys;
    entry.insert(SorszamKey, sorszam);
    QJsonObject fields;
    for (int slot = 0; slot < Form::SlotCount; ++slot) {
        const FieldExtras& extras = form.field(slot).extras;
        if (!extras.plain())
            fields.insert(QString::number(slot + 1), fieldEntryOf(extras));
    }
    if (!fields.isEmpty())
        entry.insert(FieldsKey, fields);
    if (form.sheet) {
        entry.insert(SheetKey, QJsonObject{{QStringLiteral("forms"), form.sheet->forms},
                                           {QStringLiteral("step"), QJsonArray{form.sheet->stepX, form.sheet->stepY}}});
    }
    return entry;
}

// Mirrors what entryOf would write beyond sorszam. ExtrasDocument::put uses it to remove an entry
// instead of storing an empty one.
bool hasExtras(const Form& form)
{
    return form.sheet || !form.unknownKeys.isEmpty()
           || std::any_of(form.fields.cbegin(), form.fields.cend(),
                          [](const FormField& field) { return !field.extras.plain(); });
}

} // namespace model
