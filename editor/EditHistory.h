#pragma once

#include "editor/EditorState.h"

#include "toolkit/events/Handler.h"

#include <QScopedValueRollback>
#include <QUndoStack>

namespace editor {

class Start;

// Undo and redo of the window's edits. Each change is kept as the window's state before and after
// it (EditorState), so undoing restores every value exactly, readouts included. The history starts
// afresh after a template is loaded or saved: undo goes back no further.
class EditHistory {
public:
    // Changes that continue the last one, such as one more letter typed into the same box or one
    // more arrow-key step of the same field, join it as one step.
    static constexpr int Separate = -1;
    static int typing(int slot) { return slot; }
    static int nudging(int slot) { return 100 + slot; }

    explicit EditHistory(Start& window);

    // Keeps the change from the state last kept to the window's state now, when there is one. Does
    // nothing before the history has started, while undo and redo are restoring a state or while it is held.
    void remember(int joinKey = Separate);
    // Keeps one more arrow-key step of the field. A step that continues the field's last one only
    // takes the field's new place into it: the rest of the window cannot have changed in between.
    void rememberNudge(int index);
    // Forgets every step and takes the window's state now as the one undo goes back to.
    void startAfresh();

    // While it lives, the controls' own events keep no steps: a template being loaded changes every field,
    // taking the window's state after each change would cost more than the load, and the history starts
    // afresh once the template has loaded. A load stopped half way leaves its changes to the next step kept.
    class Held {
    public:
        explicit Held(EditHistory& history) : held_(history.held_, true) {}

    private:
        QScopedValueRollback<bool> held_;
    };

    void undo();
    void redo();
    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }

    // Used by the steps themselves.
    void restore(const EditorState& state);

private:
    class StateChange;
    void keep(EditorState now, int joinKey);

    Start& window_;
    QUndoStack stack_;
    EditorState current_;
    StateChange* last_ = nullptr; // the step undo would take back, while nothing was undone since
    bool started_ = false;
    bool restoring_ = false;
    bool held_ = false;
};

// Connects a control's event to an editing handler of `window`; the change the handler made is then kept
// as one step of the window's history.
template <typename Window, typename Sender, typename Signal, typename Handler>
void onEdit(Window& window, Sender* sender, Signal signal, Handler handler)
{
    toolkit::onEvent(sender, signal, &window, [&window, handler = std::move(handler)](auto... args) {
        handler(args...);
        window.history.remember();
    });
}

} // namespace editor
