#pragma once

#include "printing/PrintPlan.h"
#include "toolkit/printer/Printer.h"

#include <QRectF>
#include <QString>

#include <vector>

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

// Where a text of the plan will stand on `printer`, in millimetres from the printable area's corner: the
// rectangle around its lines, each as wide as it advances and one line height tall, as layOutPage sets them.
struct TextExtent {
    int slot = 0;
    QString title;
    QRectF mm;
};
// Every text's extent, in the plan's order; measured only, nothing drawn. Throws as layOutPage does for a
// text that cannot fit its width.
std::vector<TextExtent> textExtents(toolkit::Printer& printer, const PrintPlan& plan);

} // namespace printing
