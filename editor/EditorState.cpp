#include "editor/EditorState.h"

#include "editor/Start.h"

static_assert(std::tuple_size_v<decltype(editor::EditorState::fields)> == editor::Start::SlotCount);

namespace editor {

namespace {

template <typename Control, typename Value, typename Getter, typename Setter>
void setIfDifferent(Control& control, const Value& value, Getter get, Setter set)
{
    if ((control.*get)() != value) {
        (control.*set)(value);
    }
}

int selectedPaper(const Start& window)
{
    if (window.opA4.Value()) {
        return 0;
    }
    if (window.opA5.Value()) {
        return 1;
    }
    return window.opEgyedi.Value() ? 2 : -1;
}

} // namespace

void capturePlace(const Start& window, int index, EditorState::Slot& slot)
{
    slot.left = window.Label1(index).Left();
    slot.top = window.Label1(index).Top();
    slot.bal = window.lbBal(index).Caption();
    slot.topReadout = window.lbTop(index).Caption();
}

EditorState captureState(const Start& window)
{
    EditorState state;
    for (int i = 0; i < Start::SlotCount; ++i) {
        EditorState::Slot& slot = state.fields[static_cast<std::size_t>(i)];
        const toolkit::Label& label = window.Label1(i);
        capturePlace(window, i, slot);
        slot.text = window.Text1(i).Text();
        slot.name = window.lbMezonev(i).Caption();
        slot.textShown = window.Text1(i).Visible();
        slot.labelShown = label.Visible();
        slot.nameShown = window.lbMezonev(i).Visible();
        slot.textWidth = window.Text1(i).Width();
        slot.labelFace = label.FontName();
        slot.labelPoints = label.FontSize();
    }
    state.fieldCount = window.cmbMezoNum.Text();
    state.fontFace = window.cmbBetuTipus.Text();
    state.fontSize = window.cmbBetuMeret.Text();
    state.paper = selectedPaper(window);
    state.paperWidth = window.txtSzeles.Text();
    state.paperHeight = window.txtMagas.Text();
    state.customSizeOpen = window.cmdPapirMeret.Enabled();
    state.pictureWidth = window.Image1.Width();
    state.pictureHeight = window.Image1.Height();
    return state;
}

void restoreState(Start& window, const EditorState& state)
{
    // Selecting a paper option runs its Click, which sets the size boxes and the picture; the
    // values stored are set after it.
    toolkit::OptionButton* const papers[] = {&window.opA4, &window.opA5, &window.opEgyedi};
    if (state.paper >= 0 && selectedPaper(window) != state.paper) {
        papers[state.paper]->setValue(true);
    }
    setIfDifferent(window.txtSzeles, state.paperWidth, &toolkit::TextBox::Text, &toolkit::TextBox::setText);
    setIfDifferent(window.txtMagas, state.paperHeight, &toolkit::TextBox::Text, &toolkit::TextBox::setText);
    setIfDifferent(window.cmdPapirMeret, state.customSizeOpen, &toolkit::Control::Enabled, &toolkit::Control::setEnabled);
    setIfDifferent(window.Image1, state.pictureWidth, &toolkit::Control::Width, &toolkit::Control::setWidth);
    setIfDifferent(window.Image1, state.pictureHeight, &toolkit::Control::Height, &toolkit::Control::setHeight);

    window.cmbMezoNum.setText(state.fieldCount);
    window.cmbBetuTipus.setText(state.fontFace);
    window.cmbBetuMeret.setText(state.fontSize);

    for (int i = 0; i < Start::SlotCount; ++i) {
        const EditorState::Slot& slot = state.fields[static_cast<std::size_t>(i)];
        toolkit::Label& label = window.Label1(i);
        // The text first: its label follows it and sizes itself to it.
        setIfDifferent(window.Text1(i), slot.text, &toolkit::TextBox::Text, &toolkit::TextBox::setText);
        setIfDifferent(window.lbMezonev(i), slot.name, &toolkit::Label::Caption, &toolkit::Label::setCaption);
        if (label.FontName() != slot.labelFace || label.FontSize() != slot.labelPoints) {
            label.setFont(slot.labelFace, slot.labelPoints);
        }
        setIfDifferent(label, slot.left, &toolkit::Control::Left, &toolkit::Control::setLeft);
        setIfDifferent(label, slot.top, &toolkit::Control::Top, &toolkit::Control::setTop);
        setIfDifferent(window.lbBal(i), slot.bal, &toolkit::Label::Caption, &toolkit::Label::setCaption);
        setIfDifferent(window.lbTop(i), slot.topReadout, &toolkit::Label::Caption, &toolkit::Label::setCaption);
        setIfDifferent(window.Text1(i), slot.textShown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
        setIfDifferent(label, slot.labelShown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
        setIfDifferent(window.lbMezonev(i), slot.nameShown, &toolkit::Control::Visible, &toolkit::Control::setVisible);
        setIfDifferent(window.Text1(i), slot.textWidth, &toolkit::Control::Width, &toolkit::Control::setWidth);
    }
}

} // namespace editor
