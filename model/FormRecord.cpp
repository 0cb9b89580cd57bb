/*
 * Converts between the stored record and the Form value both ways: formOf copies each stored
 * value, dropping texts' padding, and recordOf writes them back, checking numbers against their
 * 16-bit fields. The multi-line slot alone is no plain copy: its text comes from the long-text
 * field, while the slot's own short text travels in storedShortText.
 */
#include "model/FormRecord.h"

#include "model/Numbers.h"
#include "model/Trim.h"

namespace model {

namespace {

// All N characters come back from the record, so the trailing spaces it pads with are cut here; a
// text of only spaces becomes empty.
template <std::size_t N>
QString unpadded(const FixedText<N>& stored)
{
    return trimTrailingSpaces(stored.text());
}

} // namespace

Form formOf(const Nyomtatvany& record)
{
    Form form;
    for (int i = 0; i < Form::SlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        FormField& field = form.fields[slot];
        field.name = unpadded(record.Mezonev[slot]);
        field.text = unpadded(record.Szoveg[slot]);
        field.left = record.Bal[slot];
        field.top = record.Top[slot];
        // With MezoNum 5, slots 0 to 4 are shown; fieldCount keeps the stored count as it is, so
        // the record gets it back even when it lies outside the slots.
        field.shown = i < record.MezoNum;
    }
    form.field(Form::MultiLineSlot).text = unpadded(record.HosszuSzoveg);
    form.storedShortText = unpadded(record.Szoveg[layout::kMultiLineSlot]);
    form.fieldCount = record.MezoNum;
    form.paper = {static_cast<PaperKind>(record.PapirMeret), Millimetres::of(record.Szeles),
                  Millimetres::of(record.Magas)};
    form.orientation = static_cast<Orientation>(record.Orientacio);
    form.xCorrection = Millimetres::of(record.Xkorrekcio);
    form.yCorrection = Millimetres::of(record.Ykorrekcio);
    form.font = {unpadded(record.BetuTipus), static_cast<double>(record.BetuMeret)};
    form.picturePath = unpadded(record.KepUtvonal);
    form.name = unpadded(record.Nev);
    form.sorszam = record.Sorszam;
    return form;
}

Nyomtatvany recordOf(const Form& form)
{
    Nyomtatvany record;
    record.BetuMeret = int16FromNumber(form.font.points, u"Méret");
    record.Ykorrekcio = int16FromNumber(form.yCorrection.mm(), u"Függőleges korrekció");
    record.Xkorrekcio = int16FromNumber(form.xCorrection.mm(), u"Vízszintes korrekció");
    record.MezoNum = int16FromNumber(form.fieldCount, u"Mezők száma");
    record.Magas = int16FromNumber(form.paper.height.mm(), u"Magasság");
    record.Szeles = int16FromNumber(form.paper.width.mm(), u"Szélesség");
    for (int i = 0; i < Form::SlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const FormField& field = form.fields[slot];
        record.Bal[slot] = field.left;
        record.Top[slot] = field.top;
        record.Szoveg[slot].setText(field.text);
        record.Mezonev[slot].setText(field.name);
    }
    const QString& longText = form.field(Form::MultiLineSlot).text;
    record.HosszuSzoveg.setText(longText);
    // This overwrites what the loop wrote for this slot: a form read from a record puts its stored
    // characters back unchanged, any other form the beginning of the long text, cut by setText to
    // the field's size.
    record.Szoveg[layout::kMultiLineSlot].setText(form.storedShortText.value_or(longText));
    record.BetuTipus.setText(form.font.face);
    record.Orientacio = static_cast<std::int16_t>(form.orientation);
    record.PapirMeret = static_cast<std::int16_t>(form.paper.kind);
    record.KepUtvonal.setText(form.picturePath);
    record.Nev.setText(form.name);
    record.Sorszam = form.sorszam;
    return record;
}

} // namespace model
