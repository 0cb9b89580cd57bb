#pragma once

#include <QString>

#include <initializer_list>

namespace printingtest {

// A text printed once on a page, and where its first character cell's top-left corner belongs, in mm
// from the printable origin.
struct PlacedText {
    const char* text;
    double xMm;
    double yMm;
};

// Checks a page the system printer printed into the PDF at `pdfPath`, in Times New Roman at 12
// points: each text stands there once, its cell within `toleranceMm` of its place.
void expectTextsPlaced(const QString& pdfPath, std::initializer_list<PlacedText> texts, double toleranceMm);

} // namespace printingtest
