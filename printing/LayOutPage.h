#pragma once

#include "printing/PrintPlan.h"
#include "toolkit/printer/Printer.h"

#include <QRectF>
#include <QString>

#include <span>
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

// Draws the forms of one sheet as layOutPage draws one, without ending the page: every set text of every
// form first, then the pictures, then the texts, so that no form's picture covers another form's texts. The
// caller goes on with NewPage or ends the job with EndDoc.
void drawSheet(toolkit::Printer& printer, std::span<const PrintPlan> forms);

// Sets every text with settings as layOutPage would, drawing nothing: throws FieldFault for the first that
// cannot fit its width even at 60 % of the font size. Plain texts are not measured.
void requireTextsFit(toolkit::Printer& printer, const PrintPlan& plan);

// The plan moved by `dxMm` and `dyMm`: a copy of the form further down (or across) the sheet.
PrintPlan movedPlan(PrintPlan plan, double dxMm, double dyMm);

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
