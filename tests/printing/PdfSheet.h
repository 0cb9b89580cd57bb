#pragma once

#include "tests/printing/PdfReadback.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace printingtest {

// A PDF sheet to print on, in a temporary folder. Its unprintable margins differ on every side, so
// a mix-up of left and top, or of margin and printable area, shows in the positions read back.
//
//     sheet
//     +-------------------------+
//     |   top margin 8 mm       |
//     |  +------------------+   |
//     |  | printable area   |   |   left 5 mm, right 3 mm, bottom 6 mm
//     |  +------------------+   |
//     +-------------------------+
class PdfSheet {
public:
    explicit PdfSheet(QPageSize paper = QPageSize(QPageSize::A4), QMarginsF marginsMm = QMarginsF(5.0, 8.0, 3.0, 6.0));

    QString path() const;
    bool printed() const;
    std::unique_ptr<toolkit::PdfFileTarget> target() const;
    // The sheet standing for the CUPS queue `queue`: its jobs come here, and a profile is found by that name.
    std::unique_ptr<toolkit::PdfFileTarget> queueTarget(const QString& queue) const;

    // This sheet's printable origin and a printed word's cell (PrintedCell.h).
    QPointF printableOriginMm(toolkit::PageOrientation orientation = toolkit::vbPRORPortrait) const;
    QPointF cellTopLeftMm(const PdfWord& word, const QString& fontName, double fontSizePt,
                          toolkit::PageOrientation orientation = toolkit::vbPRORPortrait) const;
    // The cell of the word `text`, which the sheet must hold exactly once (else the current test
    // fails and the point is null).
    QPointF onlyWordCellMm(const QString& text, const QString& fontName, double fontSizePt,
                           toolkit::PageOrientation orientation = toolkit::vbPRORPortrait) const;
    // One line height of the font on this sheet's printer, in mm.
    double lineHeightMm(const QString& fontName, float fontSizePt) const;

private:
    QTemporaryDir dir_;
    QPageSize paper_;
    QMarginsF marginsMm_;
};

} // namespace printingtest
