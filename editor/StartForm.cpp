// The form the window shows: the one place that reads the field slots and the settings into a form value,
// and the one place that brings them in line with a form.
#include "editor/Start.h"

#include "editor/BoxReading.h"
#include "editor/FieldEditing.h"
#include "editor/FieldPlacement.h"
#include "editor/PaperAndPicture.h"
#include "editor/Scale.h"
#include "model/BoxCells.h"
#include "model/Error.h"
#include "model/NumberReading.h"
#include "model/PrintedTexts.h"
#include "model/Trim.h"

#include <algorithm>

namespace editor {

namespace {

template <typename Control, typename Value, typename Getter, typename Setter>
void setIfDifferent(Control& control, const Value& value, Getter get, Setter set)
{
    if ((control.*get)() != value) {
        (control.*set)(value);
    }
}

// A box keeps the number as typed as long as it reads as the form's value.
template <typename Box>
void showNumber(Box& box, double reading, double value)
{
    if (reading != value) {
        box.setText(numberText(value));
    }
}

} // namespace

model::PaperKind Start::paperKindShown() const
{
    return opA5.Value() ? model::PaperKind::A5 : opEgyedi.Value() ? model::PaperKind::Custom : model::PaperKind::A4;
}

model::Form Start::form() const
{
    model::Form form;
    for (int i = 0; i < SlotCount; ++i) {
        model::FormField& field = form.field(i);
        const toolkit::Label& label = Label1(i);
        field.name = lbMezonev(i).Caption();
        field.text = Text1(i).Text();
        field.left = model::Twips::fromScreen(label.Left());
        field.top = model::Twips::fromScreen(label.Top());
        field.shown = label.Visible();
        field.extras = fieldExtras_.at(static_cast<std::size_t>(i));
    }
    form.sheet = sheet_;
    form.unknownKeys = unknownKeys_;
    form.fieldCount = fieldCountOf(cmbMezoNum.Text());
    form.paper.kind = paperKindShown();
    form.paper.width = paperSizeOf(txtSzeles.Text());
    form.paper.height = paperSizeOf(txtMagas.Text());
    form.orientation = opOrientacio(0).Value() ? model::Orientation::Landscape : model::Orientation::Portrait;
    form.xCorrection = correctionOf(txtXkorrekcio.Text());
    form.yCorrection = correctionOf(txtYkorrekcio.Text());
    form.font = {cmbBetuTipus.Text(), model::plainNumber(cmbBetuMeret.Text())};
    form.picturePath = paper_->state().KepUtvonal;
    return form;
}

SettingsBoxes Start::settingsBoxes() const
{
    return {cmbBetuMeret.Text(), cmbMezoNum.Text(), txtXKepKorrekcio.Text(), txtYKepKorrekcio.Text(),
            txtSzeles.Text(),    txtMagas.Text(),   txtXkorrekcio.Text(),    txtYkorrekcio.Text()};
}

void Start::showForm(const model::Form& form)
{
    // Choosing another paper option runs its Click, which writes the size boxes and sizes the picture, as
    // the user's choice does; the sizes the form holds are written after it.
    if (form.paper.kind != paperKindShown()) {
        switch (form.paper.kind) {
        case model::PaperKind::A4: opA4.setValue(true); break;
        case model::PaperKind::A5: opA5.setValue(true); break;
        case model::PaperKind::Custom: opEgyedi.setValue(true); break;
        }
    }
    showNumber(txtSzeles, paperSizeOf(txtSzeles.Text()).mm(), form.paper.width.mm());
    showNumber(txtMagas, paperSizeOf(txtMagas.Text()).mm(), form.paper.height.mm());
    showNumber(txtXkorrekcio, correctionOf(txtXkorrekcio.Text()).mm(), form.xCorrection.mm());
    showNumber(txtYkorrekcio, correctionOf(txtYkorrekcio.Text()).mm(), form.yCorrection.mm());
    showNumber(cmbMezoNum, fieldCountOf(cmbMezoNum.Text()), form.fieldCount);
    setIfDifferent(cmbBetuTipus, form.font.face, &toolkit::ComboBox::Text, &toolkit::ComboBox::setText);
    showNumber(cmbBetuMeret, model::plainNumber(cmbBetuMeret.Text()), form.font.points);
    if (opOrientacio(0).Value() != form.landscape()) {
        opOrientacio(form.landscape() ? 0 : 1).setValue(true);
    }
    paper_->setPicturePath(form.picturePath);

    for (int i = 0; i < SlotCount; ++i) {
        const model::FormField& field = form.field(i);
        toolkit::Label& label = Label1(i);
        // The text first: its label follows it and sizes itself to it.
        setIfDifferent(Text1(i), field.text, &toolkit::TextBox::Text, &toolkit::TextBox::setText);
        if (lbMezonev(i).Caption() != field.name) {
            lbMezonev(i).setCaption(field.name);
            nameFieldBox(i);
        }
        if (model::Twips::fromScreen(label.Left()) != field.left || model::Twips::fromScreen(label.Top()) != field.top) {
            // One move to the new place: the label is placed and repainted once, not once for each side.
            label.Move(field.left.screen(), field.top.screen(), label.Width(), label.Height());
            placement_->PozicioKiir(i);
        }
        setIfDifferent(Text1(i), field.shown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
        setIfDifferent(label, field.shown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
        setIfDifferent(lbMezonev(i), field.shown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
    }
    const bool kindsChanged = form.sheet != sheet_ || form.unknownKeys != unknownKeys_
                              || std::any_of(form.fields.cbegin(), form.fields.cend(), [&, i = 0](const model::FormField& field) mutable {
                                     return field.extras != fieldExtras_.at(static_cast<std::size_t>(i++));
                                 });
    if (kindsChanged) {
        for (int i = 0; i < SlotCount; ++i)
            fieldExtras_.at(static_cast<std::size_t>(i)) = form.field(i).extras;
        sheet_ = form.sheet;
        unknownKeys_ = form.unknownKeys;
        showFieldKinds();
    }
    if (Label1(0).FontName() != model::trimSpaces(form.font.face) ||
        Label1(0).FontSize() != static_cast<float>(screenPoints(form.font.points))) {
        fields_->applyPrintFont();
    }
}

void Start::nameFieldBox(int index)
{
    const QString name = model::plainFieldName(lbMezonev(index).Caption());
    Text1(index).widget()->setAccessibleName(name.isEmpty() ? QStringLiteral("%1. mező").arg(index + 1)
                                                            : QStringLiteral("%1. mező: %2").arg(index + 1).arg(name));
    Label1(index).setPlaceholder(name.isEmpty() ? QString::number(index + 1) : name);
}

void Start::showFieldKinds()
{
    for (int i = 0; i < SlotCount; ++i) {
        const model::FieldExtras& extras = fieldExtras_.at(static_cast<std::size_t>(i));
        // A field whose text comes from elsewhere cannot be typed into; its box shows what it prints.
        Text1(i).setLocked(!extras.typed());
        placeLabelText(Label1(i), extras);
    }
    refreshFieldCaptions();
}

void Start::placeLabelText(toolkit::Label& label, const model::FieldExtras& extras)
{
    // The label spans what the field's settings give its text, so that it shows where the text will print:
    // a character in each box, or the text against the right edge or the centre of its width.
    if (extras.boxes) {
        std::vector<float> centres;
        for (const double centre : model::boxCentresMm(*extras.boxes))
            centres.push_back(static_cast<float>(centre * model::MmTwip));
        const float span = centres.empty() ? 0.0F : centres.back() + static_cast<float>(extras.boxes->pitch / 2.0 * model::MmTwip);
        label.setAutoSize(false);
        label.setWidth(span);
        label.setCells(std::move(centres), extras.align == model::Align::Right);
        label.setAlignment(toolkit::Alignment::Left);
    } else if (extras.align != model::Align::Left && extras.width) {
        label.setCells({}, false);
        label.setAutoSize(false);
        label.setWidth(static_cast<float>(*extras.width * model::MmTwip));
        label.setAlignment(extras.align == model::Align::Right ? toolkit::Alignment::Right : toolkit::Alignment::Center);
    } else {
        label.setCells({}, false);
        label.setAlignment(toolkit::Alignment::Left);
        label.setAutoSize(true);
    }
}

void Start::refreshFieldCaptions()
{
    if (std::all_of(fieldExtras_.cbegin(), fieldExtras_.cend(), [](const model::FieldExtras& extras) { return extras.typed(); }))
        return;
    std::array<QString, SlotCount> printed;
    const model::Form shown = form();
    try {
        printed = model::printedTexts(shown, {});
    } catch (const model::Error&) {
        // A text that cannot be made yet (an amount still being typed) shows as typed; printing says why.
        for (int i = 0; i < SlotCount; ++i)
            printed.at(static_cast<std::size_t>(i)) = shown.field(i).text;
    }
    for (int i = 0; i < SlotCount; ++i) {
        const model::FieldExtras& extras = fieldExtras_.at(static_cast<std::size_t>(i));
        if (extras.typed())
            continue;
        const QString& text = printed.at(static_cast<std::size_t>(i));
        setIfDifferent(Label1(i), text, &toolkit::Label::Caption, &toolkit::Label::setCaption);
        // A copy's own box shows the text it copies.
        if (std::holds_alternative<model::CopyOf>(extras.source))
            setIfDifferent(Text1(i), text, &toolkit::TextBox::Text, &toolkit::TextBox::setText);
    }
}

} // namespace editor
