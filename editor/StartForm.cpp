// The form the window shows: the one place that reads the field slots and the settings into a form value,
// and the one place that brings them in line with a form.
#include "editor/Start.h"

#include "editor/BoxReading.h"
#include "editor/FieldEditing.h"
#include "editor/FieldPlacement.h"
#include "editor/PaperAndPicture.h"
#include "editor/Scale.h"
#include "model/NumberReading.h"
#include "model/Trim.h"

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
    }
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
        setIfDifferent(lbMezonev(i), field.name, &toolkit::Label::Caption, &toolkit::Label::setCaption);
        if (model::Twips::fromScreen(label.Left()) != field.left || model::Twips::fromScreen(label.Top()) != field.top) {
            label.setLeft(field.left.screen());
            label.setTop(field.top.screen());
            placement_->PozicioKiir(i);
        }
        setIfDifferent(Text1(i), field.shown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
        setIfDifferent(label, field.shown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
        setIfDifferent(lbMezonev(i), field.shown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
    }
    if (Label1(0).FontName() != model::trimSpaces(form.font.face) ||
        Label1(0).FontSize() != static_cast<float>(screenPoints(form.font.points))) {
        fields_->applyPrintFont();
    }
}

} // namespace editor
