// Undo and redo: every change of a field's place, text or name, of the field count, the font and
// the paper choice is kept as one step, back to the template last loaded or saved. Ctrl+Z undoes,
// Ctrl+Y or Ctrl+Shift+Z redoes, also while a text box has the focus.
#include "editor/Start.h"

#include "toolkit/events/Handler.h"

#include <QKeySequence>

namespace editor {

using toolkit::onEvent;

void Start::connectHistoryEvents()
{
    // After start-up has set every control, the labels take the print font, and the history and the
    // question on leaving count from there.
    onEvent(this, &Form::Load, this, [this] {
        applyPrintFont();
        markLayoutSaved();
    });

    onEvent(addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_Z)}), &toolkit::MenuCommand::Click, this,
            [this] { history.undo(); });
    onEvent(addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}),
            &toolkit::MenuCommand::Click, this, [this] { history.redo(); });

    // Each change is kept after its own handler has made it.
    for (int i = 0; i < SlotCount; ++i) {
        onEvent(&Label1(i), &toolkit::Control::MouseUp, this, [this](int, int, float, float) { history.remember(); });
        onEvent(&Text1(i), &toolkit::TextBox::Change, this, [this, i] { history.remember(EditHistory::typing(i)); });
    }
    onEvent(&txtMezonev(0), &toolkit::Control::KeyPress, this, [this](int) { history.remember(); });
    for (toolkit::ComboBox* list : {&cmbMezoNum, &cmbBetuTipus, &cmbBetuMeret}) {
        onEvent(list, &toolkit::ComboBox::Click, this, [this] { history.remember(); });
    }
    for (toolkit::OptionButton* paper : {&opA4, &opA5, &opEgyedi}) {
        onEvent(paper, &toolkit::OptionButton::Click, this, [this] { history.remember(); });
    }
    onEvent(&cmdPapirMeret, &toolkit::CommandButton::Click, this, [this] { history.remember(); });
}

void Start::startEditHistory()
{
    history.startAfresh();
}

} // namespace editor
