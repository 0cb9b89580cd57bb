// Running numbers move on with every page printed, in the window and in the template they belong to.
#include "editor/Start.h"

#include "editor/TemplateStore.h"
#include "model/PrintedTexts.h"

namespace editor {

void Start::advanceCounters(int pages)
{
    model::Form now = form();
    if (!model::hasRunningNumbers(now)) {
        return;
    }
    const auto advance = [pages](model::Form& form) { model::advanceRunningNumbers(form, pages); };
    advance(now);
    advance(savedForm_);
    showForm(now);
    templates_->advanceStoredCounters(advance);
}

} // namespace editor
