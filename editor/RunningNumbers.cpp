// Running numbers move on with every page printed, in the window and in the template they belong to.
#include "editor/Start.h"

#include "editor/TemplateStore.h"

#include <algorithm>

namespace editor {

void Start::advanceCounters(int pages)
{
    const auto advance = [pages](model::Form& form) {
        for (model::FormField& field : form.fields) {
            if (auto* counter = std::get_if<model::Counter>(&field.extras.source))
                counter->next += counter->step * pages;
        }
    };
    model::Form now = form();
    if (std::none_of(now.fields.cbegin(), now.fields.cend(), [](const model::FormField& field) {
            return std::holds_alternative<model::Counter>(field.extras.source);
        })) {
        return;
    }
    advance(now);
    advance(savedForm_);
    showForm(now);
    templates_->advanceStoredCounters(advance);
}

} // namespace editor
