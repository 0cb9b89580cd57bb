#pragma once

#include "printing/PrintInputs.h"

#include <QLocale>
#include <QString>

namespace printingtest {

// The Hungarian setting the program is made for: decimal comma.
QLocale hungarian();

// The main window's inputs right after start-up: "Times New Roman", "12", corrections "0", paper
// 210 x 296 mm, portrait, picture not ticked, and all 47 slots hidden with readouts ",0".
printing::PrintInputs startInputs();

// Shows slot `slot` with its caption and readouts.
void showField(printing::PrintInputs& inputs, int slot, const QString& caption, const QString& bal,
               const QString& top);

} // namespace printingtest
