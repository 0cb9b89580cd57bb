/*
 * Lists a print queue's paper sources in a choice box after a first row for the queue's default,
 * and maps the row chosen back to a source keyword.
 */
#include "editor/PaperSourceChoice.h"

#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/printer/PaperSources.h"

#include <QStringList>

#include <vector>

namespace editor {

std::optional<QString> askPaperSource(const QString& title, const QString& queue, const QString& current)
{
    const std::vector<toolkit::PaperSource> sources = toolkit::paperSources(queue);
    // With one source or none, the queue's default is returned without asking.
    if (sources.size() < 2) {
        return QString();
    }
    toolkit::ChoiceRequest request{title, QStringLiteral("Papírforrás:"), {QStringLiteral("alapértelmezett")}, 0,
                                   QString(), false};
    for (const toolkit::PaperSource& source : sources) {
        if (source.keyword == current) {
            // The row is counted before its item is appended, so row n stands for sources[n - 1];
            // a keyword that matches no source leaves row 0 chosen.
            request.current = static_cast<int>(request.items.size());
        }
        request.items.append(source.description);
    }
    const std::optional<toolkit::ChoiceAnswer> answer = toolkit::dialogs().chooseItem(request);
    // A row outside 0 to sources.size() counts as a cancel.
    if (!answer || answer->index < 0 || answer->index > static_cast<int>(sources.size())) {
        return std::nullopt;
    }
    return answer->index == 0 ? QString() : sources[static_cast<std::size_t>(answer->index - 1)].keyword;
}

} // namespace editor
