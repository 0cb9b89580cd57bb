#pragma once

#include "model/FileSystem.h"
#include "toolkit/printer/SheetImage.h"

#include <QPageLayout>
#include <QString>

namespace printing {

// Saves the page `draw` draws on `sheet` as the PDF file `path`. The PDF writer reports no failure to write
// its file (a full disk leaves it short or empty), so the page goes into a temporary file beside `path`,
// which takes its place only once it is whole (not empty, ending as a PDF file ends) and synced to disk.
// A failure throws toolkit::Error naming `path` and the reason, with nothing of the export left behind and
// a file that was at `path` as it was; a notice from `draw` (nothing to print) passes as it is.
void exportPdf(const QString& path, const QPageLayout& sheet, const toolkit::DrawPage& draw,
               model::FileSystem& fileSystem = model::FileSystem::posix());

} // namespace printing
