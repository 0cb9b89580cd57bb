// Which handler runs for which event of the main window.
#include "editor/Start.h"

#include "toolkit/events/Handler.h"

namespace editor {

using toolkit::onEvent;

// Wires each event of the window and its controls to its handler. Most go through onEvent; Load
// and QueryUnload are connected directly. Slot events are wired per slot. Placement and history
// handlers are connected last, so for a shared event such as a label's MouseUp or a box's Change,
// the handler here has made its change before history remembers it.
void Start::connectEvents()
{
    // Start-up runs outside the handler guard: a failure there ends the program (see Form_Load).
    connect(this, &Form::Load, this, &Start::Form_Load);
    onEvent(this, &Form::Activate, this, [this] { Form_Activate(); });
    // The window gets key presses before the focused control, so Escape reaches Form_KeyDown and
    // hides the name editor even while a text box has the focus.
    setKeyPreview(true);
    onEvent(this, &Form::KeyDown, this, [this](int keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onEvent(mnuEnd, &toolkit::MenuCommand::Click, this, [this] { mnuEnd_Click(); });
    // Directly, not through onEvent: the handler answers through the flag it is given.
    connect(this, &Form::QueryUnload, this, [this](bool& cancel) {
        // The lambda captures by reference, so Form_QueryUnload writes straight into the flag the
        // signal passed; setting it keeps the window open.
        toolkit::runHandler([&] { Form_QueryUnload(cancel); });
    });
    onEvent(mnuNevjegy, &toolkit::MenuCommand::Click, this, [this] { mnuNevjegy_Click(); });

    onEvent(&cmbNyomtatvanyok, &toolkit::ComboBox::Click, this, [this] { cmbNyomtatvanyok_Click(); });
    onEvent(&cmdNyomtatvanySave, &toolkit::CommandButton::Click, this, [this] { cmdNyomtatvanySave_Click(); });
    onEvent(&cmdModosit, &toolkit::CommandButton::Click, this, [this] { cmdModosit_Click(); });
    onEvent(&cmdNyomtatvanyDel, &toolkit::CommandButton::Click, this, [this] { cmdNyomtatvanyDel_Click(); });

    onEvent(&cmbMezoNum, &toolkit::ComboBox::Click, this, [this] { cmbMezoNum_Click(); });
    onEvent(&cmbBetuMeret, &toolkit::ComboBox::Click, this, [this] { cmbBetuMeret_Click(); });
    onEvent(&cmbBetuTipus, &toolkit::ComboBox::Click, this, [this] { cmbBetuTipus_Click(); });
    // There is a single name editor, so index 0 is passed to its handlers. They ignore it and work
    // on the slot that lbMezonev_Click stored in state_.AktMezo.
    toolkit::TextBox& nameEditor = txtMezonev(0);
    onEvent(&nameEditor, &toolkit::Control::KeyPress, this, [this](int keyAscii) { txtMezonev_KeyPress(0, keyAscii); });
    onEvent(&nameEditor, &toolkit::Control::KeyDown, this,
            [this](int keyCode, int shift) { txtMezonev_KeyDown(0, keyCode, shift); });
    onEvent(&nameEditor, &toolkit::Control::LostFocus, this, [this] { txtMezonev_LostFocus(0); });

    onEvent(&opA4, &toolkit::OptionButton::Click, this, [this] { opA4_Click(); });
    onEvent(&opA5, &toolkit::OptionButton::Click, this, [this] { opA5_Click(); });
    onEvent(&opEgyedi, &toolkit::OptionButton::Click, this, [this] { opEgyedi_Click(); });
    onEvent(&cmdPapirMeret, &toolkit::CommandButton::Click, this, [this] { cmdPapirMeret_Click(); });
    onEvent(&cmdNyomtatvany, &toolkit::CommandButton::Click, this, [this] { cmdNyomtatvany_Click(); });
    onEvent(&cmdPrint, &toolkit::CommandButton::Click, this, [this] { cmdPrint_Click(); });

    for (int i = 0; i < SlotCount; ++i) {
        connectSlotEvents(i);
    }
    // After the handlers above, so that they see each event first.
    connectPlacementEvents();
    connectHistoryEvents();
}

// Each lambda captures its slot index by value, so the handlers of slot 3 always get 3 whichever
// control raised the event.
void Start::connectSlotEvents(int index)
{
    toolkit::TextBox& text = Text1(index);
    onEvent(&text, &toolkit::TextBox::Change, this, [this, index] { Text1_Change(index); });
    onEvent(&text, &toolkit::Control::GotFocus, this, [this, index] { Text1_GotFocus(index); });
    onEvent(&text, &toolkit::Control::LostFocus, this, [this, index] { Text1_LostFocus(index); });

    // The picture label gets all three mouse events of its slot; the history's MouseUp for the
    // same label runs after these.
    toolkit::Label& field = Label1(index);
    onEvent(&field, &toolkit::Control::MouseDown, this,
            [this, index](int button, int shift, float x, float y) { Label1_MouseDown(index, button, shift, x, y); });
    onEvent(&field, &toolkit::Control::MouseMove, this,
            [this, index](int button, int shift, float x, float y) { Label1_MouseMove(index, button, shift, x, y); });
    onEvent(&field, &toolkit::Control::MouseUp, this,
            [this, index](int button, int shift, float x, float y) { Label1_MouseUp(index, button, shift, x, y); });

    // Clicking a slot's name opens the shared name editor over that name.
    onEvent(&lbMezonev(index), &toolkit::Label::Click, this, [this, index] { lbMezonev_Click(index); });
}

} // namespace editor
