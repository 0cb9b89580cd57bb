#pragma once

#include "printing/PrintPlan.h"
#include "toolkit/printer/Printer.h"

namespace printing {

// Lays the checked page out on `printer` and ends the job: millimetres, font size and face,
// orientation, the picture first (when there is one to print) so the texts lie on top of it, text
// drawn without filling around the letters, then each text at its place (the multi-line field line
// by line, one line height apart), then EndDoc. A field with settings is set first, before any mark: in
// its boxes (each character's ink centred in its box), against its right edge or centre, shrunk to its
// width. The same function serves the system printer and a PDF file. Throws toolkit::Error when the
// printer fails (no printer installed), and, before anything is drawn, when a text does not fit its width
// even at 60 % of the font size (naming the field).
void layOutPage(toolkit::Printer& printer, const PrintPlan& plan);

} // namespace printing
