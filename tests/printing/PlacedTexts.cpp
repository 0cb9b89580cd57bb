/*
 * Checks word positions on the first page of a PDF: each expected text must occur exactly once,
 * and its cell, worked out against the system printer target in Times New Roman 12 pt, must lie
 * within the tolerance of the expected millimetres.
 */
#include "tests/printing/PlacedTexts.h"

#include "tests/printing/PdfReadback.h"
#include "tests/printing/PrintedCell.h"
#include "toolkit/printer/PrinterTarget.h"

#include <gtest/gtest.h>

#include <vector>

namespace printingtest {

void expectTextsPlaced(const QString& pdfPath, std::initializer_list<PlacedText> texts, double toleranceMm)
{
    const PdfTextPage page = readPdfText(pdfPath);
    const toolkit::SystemPrinterTarget target;
    for (const PlacedText& e : texts) {
        const std::vector<PdfWord> words = wordsWithText(page, QString::fromUtf8(e.text));
        // ASSERT stops the function at the first text that is missing or repeated, so the texts
        // after it go unchecked.
        ASSERT_EQ(words.size(), 1U) << e.text;
        const QPointF cell = cellTopLeftMm(words.front(), pdfPath, target, QStringLiteral("Times New Roman"), 12.0);
        EXPECT_NEAR(cell.x(), e.xMm, toleranceMm) << e.text;
        EXPECT_NEAR(cell.y(), e.yMm, toleranceMm) << e.text;
    }
}

} // namespace printingtest
