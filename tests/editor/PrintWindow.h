#pragma once

#include "tests/editor/ShownStart.h"
#include "tests/printing/PdfSheet.h"

#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <memory>

namespace editortest {

// The main window on screen, printing with its own print button onto PDF sheets that the tests read
// back. Start-up leaves the font "Times New Roman" at 12 points.
class PrintWindowFixture : public ShownStartFixture {
protected:
    static inline const QString Face = QStringLiteral("Times New Roman");

    // Replaces the text of a box as a person does: focus, select all, type (an empty text deletes).
    void retype(toolkit::Control& box, const QString& text);
    // Types the text of a field slot into its text box.
    void typeField(int slot, const QString& text);
    // Puts the slot's label at the given twips and writes its readouts, as loading a template does.
    void place(int slot, float leftTwips, float topTwips);
    // Presses the print button with the program's default printer printing onto `sheet`; the
    // printer's previous target comes back afterwards.
    void pressPrintOn(const printingtest::PdfSheet& sheet);
};

// The same window with the program's printer printing onto a PDF sheet of the test's own for the whole test
// (A4, unprintable margins 5 mm left, 8 top, 3 right, 6 bottom); the printer's target and paper come back
// afterwards.
class SheetPrintWindowFixture : public PrintWindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    printingtest::PdfSheet printerSheet_{QPageSize(QPageSize::A4), QMarginsF(5.0, 8.0, 3.0, 6.0)};

private:
    std::unique_ptr<toolkit::PrinterTarget> previousTarget_;
};

} // namespace editortest
