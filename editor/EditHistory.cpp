#include "editor/EditHistory.h"

#include "editor/Start.h"

#include <QScopedValueRollback>
#include <QUndoCommand>

#include <utility>

namespace editor {

// One step: the window's state before and after a change. It is kept after the change has been
// made, so its first redo has nothing to do.
class EditHistory::StateChange : public QUndoCommand {
public:
    StateChange(EditHistory& history, EditorState before, EditorState after, int joinKey)
        : history_(history), before_(std::move(before)), after_(std::move(after)), joinKey_(joinKey)
    {
    }

    int joinKey() const { return joinKey_; }
    model::FormField& placeAfter(int index) { return after_.form.field(index); }

    int id() const override { return joinKey_ == EditHistory::Separate ? -1 : 1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const StateChange*>(other);
        if (next->joinKey_ != joinKey_) {
            return false;
        }
        after_ = next->after_;
        // Typing a text and deleting it again leaves nothing to undo.
        setObsolete(after_ == before_);
        return true;
    }

    void undo() override { history_.restore(before_); }

    void redo() override
    {
        if (made_) {
            made_ = false;
            return;
        }
        history_.restore(after_);
    }

private:
    EditHistory& history_;
    EditorState before_;
    EditorState after_;
    int joinKey_;
    bool made_ = true;
};

EditHistory::EditHistory(Start& window) : window_(window)
{
    // The menu's commands are there while there is something to undo or redo.
    window.mnuVisszavonas->setEnabled(false);
    window.mnuUjra->setEnabled(false);
    QObject::connect(&stack_, &QUndoStack::canUndoChanged, window.mnuVisszavonas, &toolkit::MenuCommand::setEnabled);
    QObject::connect(&stack_, &QUndoStack::canRedoChanged, window.mnuUjra, &toolkit::MenuCommand::setEnabled);
}

void EditHistory::remember(int joinKey)
{
    if (!started_ || restoring_ || held_) {
        return;
    }
    EditorState now = captureState(window_);
    if (now == current_) {
        return;
    }
    keep(std::move(now), joinKey);
}

void EditHistory::rememberNudge(int index)
{
    if (!started_ || restoring_ || held_) {
        return;
    }
    if (last_ == nullptr || last_->joinKey() != nudging(index)) {
        remember(nudging(index));
        return;
    }
    model::FormField& place = current_.form.field(index);
    capturePlace(window_, index, place);
    last_->placeAfter(index) = place;
}

void EditHistory::keep(EditorState now, int joinKey)
{
    stack_.push(new StateChange(*this, current_, now, joinKey));
    current_ = std::move(now);
    // The step just kept, or the one it joined. The stack hands it out read-only; it is ours.
    last_ = stack_.index() > 0 ? static_cast<StateChange*>(const_cast<QUndoCommand*>(stack_.command(stack_.index() - 1)))
                               : nullptr;
}

void EditHistory::startAfresh()
{
    last_ = nullptr;
    stack_.clear();
    current_ = captureState(window_);
    started_ = true;
}

void EditHistory::undo()
{
    last_ = nullptr;
    if (stack_.canUndo()) {
        stack_.undo();
        window_.setStatusText(QStringLiteral("Visszavonva."));
    }
}

void EditHistory::redo()
{
    last_ = nullptr;
    if (stack_.canRedo()) {
        stack_.redo();
        window_.setStatusText(QStringLiteral("Újra elvégezve."));
    }
}

void EditHistory::restore(const EditorState& state)
{
    // The controls' own events run while the state is set; they keep no steps of their own.
    const QScopedValueRollback<bool> restoring(restoring_, true);
    restoreState(window_, state);
    current_ = captureState(window_);
}

} // namespace editor
