#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace pdftest {

// PDFs the tests write for themselves. Positions are millimetres from a page's top-left corner.

// A text field of a fillable PDF. The page's content draws its box, a thin black frame on the rectangle.
struct FixtureField {
    QString name;          // T
    QString tooltip;       // TU; none when empty
    QRectF mm;
    int maxLength = 0;     // MaxLen; none when 0
    bool comb = false;
    int quadding = 0;      // Q: 0 left, 1 centred, 2 right
};

struct FixturePage {
    QSizeF mm;
    std::vector<FixtureField> fields;
};

// A fillable PDF written by hand, one page after another: a text field (a widget annotation) for each field,
// listed in the form's field tree in the order given, its box drawn by the page's content.
QByteArray fillablePdf(const std::vector<FixturePage>& pages);

// A4 with four text fields: "Nev" (tooltip "Név", on the first row's left), "Datum" (same row, on the right,
// its top half a millimetre lower), "Adoszam" (tooltip "Adószám", a comb of 8 cells of 8 mm) and "Osszeg"
// (right-aligned), both on the second row. Listed in the form in another order than they are read.
std::vector<FixturePage> sampleForm();
inline constexpr int SampleCombCells = 8;

// A plain PDF drawn with Qt's PDF writer: on each page of size `pageMm` a black frame 0.3 mm wide on each
// rectangle; the rectangles of page k are `boxesMm` moved down by k times 10 mm.
QByteArray boxesPdf(QSizeF pageMm, const std::vector<QRectF>& boxesMm, int pages = 1);

// `plain` with each page turned clockwise by `degrees` (a multiple of 90) when shown, through its /Rotate.
QByteArray rotatedPdf(const QByteArray& plain, int degrees);

// `plain` encrypted with a password to open it, as qpdf writes it (AES-256).
QByteArray encryptedPdf(const QByteArray& plain);
// `plain` encrypted with an owner's password only: anyone opens it, its content stored encrypted.
QByteArray ownerLockedPdf(const QByteArray& plain);

// A file that begins as a PDF and goes on as garbage.
QByteArray damagedPdf();

// Writes `bytes` to `path`; fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace pdftest
