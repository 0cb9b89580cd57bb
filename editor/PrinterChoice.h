#pragma once

#include <QString>

namespace editor {

// The printer the print menu chose, remembered between runs in the user's settings
// (toolkit::settings(), a file in the user's config folder). An empty name means the system's default
// printer.
struct PrinterChoice {
    QString name;
    // Ask the printer for the template's paper (A4, A5 or the custom size) instead of its own.
    bool templatePaper = false;
    // The paper source (a media-source keyword) the jobs ask for; empty for the printer's own choice. Each
    // printer's is remembered apart.
    QString paperSource;

    friend bool operator==(const PrinterChoice&, const PrinterChoice&) = default;
};

PrinterChoice rememberedPrinterChoice();
void rememberPrinterChoice(const PrinterChoice& choice);
// The paper source last chosen for the printer `name`; empty when none was.
QString rememberedPaperSource(const QString& name);

} // namespace editor
