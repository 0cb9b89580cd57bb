#pragma once

#include <QString>

#include <optional>

namespace editor {

// Asks, under `title`, which paper source of the CUPS queue `queue` its jobs take, when it has more than one:
// "Papírforrás:" lists "alapértelmezett" (the queue's own choice) first, then the queue's sources, `current`
// chosen at opening. Returns the source chosen (a media-source keyword), empty for the queue's own choice,
// which a queue of one source or none gets unasked; nothing when the user cancels.
std::optional<QString> askPaperSource(const QString& title, const QString& queue, const QString& current);

} // namespace editor
