#pragma once

#include "printing/AffineFit.h"
#include "tests/editor/PrintWindow.h"
#include "tests/printing/PdfSheet.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QTransform>

#include <memory>
#include <vector>

namespace editortest {

// The main window on screen, its program's printer standing for the CUPS queue "Irodai" and printing onto a
// PDF sheet of the test's own (A4, margins 5 left, 8 top, 3 right, 6 bottom), whose profile the test keeps in
// the window's own config folder.
class ProfileWindowFixture : public PrintWindowFixture {
protected:
    static inline const QString Queue = QStringLiteral("Irodai");
    // The numbered crosses of the sheet's calibration sheet, as it sends them.
    static inline const std::vector<QPointF> SheetCrosses = {{20, 20}, {180, 20}, {100, 160}, {20, 260}, {180, 260}};

    void SetUp() override;
    void TearDown() override;

    // What the sheet's printer does to a page: the paper lands 1.7 mm right of and 0.8 mm above its printable
    // area as the PDF engine keeps it, 0.4 % long and turned by 0.2 degrees.
    QTransform printerMap() const;
    // Keeps the queue's profile: the sheet's crosses as `map` lands them.
    void storeProfile(const QTransform& map) const;
    void storeProfile(const std::vector<printing::MeasuredCross>& crosses) const;

    printingtest::PdfSheet sheet_;

private:
    std::unique_ptr<toolkit::PrinterTarget> previousTarget_;
};

} // namespace editortest
