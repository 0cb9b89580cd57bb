#pragma once

#include "tests/printing/PdfReadback.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QPointF>
#include <QString>

namespace printingtest {

// Where the printer's origin lies on the sheet, in mm from the sheet's top-left corner: the top-left
// corner of QPrinter::pageRect() of the target's printer in the given orientation (1 portrait,
// 2 landscape).
QPointF printableOriginMm(const toolkit::PrinterTarget& target,
                          toolkit::PageOrientation orientation = toolkit::vbPRORPortrait);

// A font's ascent per unit of size, measured on the target's printer.
double fontAscentPerEm(const toolkit::PrinterTarget& target, const QString& fontName, double fontSizePt);

// The top-left corner of a printed word's first character cell, in mm from the printable origin.
// pdftotext puts a word's top at its baseline less the ascent that the PDF's font descriptor
// states; the cell's top lies the font's own ascent above the baseline, so the difference of the
// two ascents (zero when the PDF states the font's ascent) is added back.
QPointF cellTopLeftMm(const PdfWord& word, const QString& pdfPath, const toolkit::PrinterTarget& target,
                      const QString& fontName, double fontSizePt,
                      toolkit::PageOrientation orientation = toolkit::vbPRORPortrait);

} // namespace printingtest
