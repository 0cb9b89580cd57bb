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

    friend bool operator==(const PrinterChoice&, const PrinterChoice&) = default;
};

PrinterChoice rememberedPrinterChoice();
void rememberPrinterChoice(const PrinterChoice& choice);

} // namespace editor
