// Leaving the program: work not yet kept in a template is not lost without a question.
#include "editor/Start.h"

#include "editor/TemplateStore.h"
#include "toolkit/dialogs/Dialogs.h"

namespace editor {

void Start::markLayoutSaved()
{
    savedForm_ = form();
    startEditHistory();
}

bool Start::layoutChangedSinceSaved() const
{
    return form() != savedForm_;
}

void Start::Form_QueryUnload(bool& cancel)
{
    // After start-up failed nothing can be saved: the window closes without a question.
    if (startupFailed_ || !layoutChangedSinceSaved()) {
        return;
    }
    const toolkit::MessageAnswer answer = toolkit::MsgBox(
        QStringLiteral("A nyomtatvány változásai nincsenek elmentve.\r\nMenti őket kilépés előtt?"),
        toolkit::MessageButtons::SaveDiscardCancel | toolkit::vbQuestion, QStringLiteral(" Kilépés "));
    if (answer == toolkit::MessageAnswer::Save) {
        // A save given up or refused keeps the window open, with the changes.
        templates_->saveChanges();
        cancel = layoutChangedSinceSaved();
        return;
    }
    cancel = answer != toolkit::MessageAnswer::Discard;
    // The changes are given up: closing the program's last window asks its windows once more.
    if (!cancel) {
        markLayoutSaved();
    }
}

} // namespace editor
