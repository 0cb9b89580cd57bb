#pragma once

#include <QString>

#include <vector>

namespace toolkit {

// A paper source (a tray, the manual feed) of a CUPS queue.
struct PaperSource {
    QString keyword;     // the queue's media-source keyword, which a job asks for and a profile is kept by
    QString description; // what the user is shown
};

// The paper sources the queue offers, in its order; empty when it names none, or the queue or the print
// service cannot be reached. Throws toolkit::Error when the CUPS library cannot be loaded (CupsLibrary.h).
std::vector<PaperSource> paperSources(const QString& queue);

} // namespace toolkit
