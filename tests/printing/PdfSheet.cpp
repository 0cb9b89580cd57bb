/*
 * Gives a test a temporary PDF sheet with fixed paper and margins. It hands out printer targets
 * that all write page.pdf in the sheet's temporary folder, along with helpers that read that file
 * back. A fresh target is built on each call, so positions and line heights are worked out against
 * a target made the same way as the one the test printed through. The folder, and the PDF with it,
 * lasts as long as the PdfSheet.
 */
#include "tests/printing/PdfSheet.h"

#include "tests/printing/PrintedCell.h"
#include "toolkit/printer/Printer.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace printingtest {

namespace {

// A PDF file target whose queueName reports the queue given at construction; all else comes from
// PdfFileTarget.
class QueuedPdfTarget final : public toolkit::PdfFileTarget {
public:
    QueuedPdfTarget(QString path, QPageSize paper, QMarginsF marginsMm, QString queue)
        : PdfFileTarget(std::move(path), std::move(paper), marginsMm), queue_(std::move(queue))
    {
    }
    QString queueName() const override { return queue_; }

private:
    QString queue_;
};

} // namespace

PdfSheet::PdfSheet(QPageSize paper, QMarginsF marginsMm) : paper_(std::move(paper)), marginsMm_(marginsMm) {}

QString PdfSheet::path() const
{
    // The name is fixed, so every target of one sheet writes to this file and every readback reads
    // from it.
    return dir_.filePath(QStringLiteral("page.pdf"));
}

bool PdfSheet::printed() const
{
    // True once a target has written the file; the temporary folder starts empty.
    return QFileInfo::exists(path());
}

std::unique_ptr<toolkit::PdfFileTarget> PdfSheet::target() const
{
    return std::make_unique<toolkit::PdfFileTarget>(path(), paper_, marginsMm_);
}

std::unique_ptr<toolkit::PdfFileTarget> PdfSheet::queueTarget(const QString& queue) const
{
    return std::make_unique<QueuedPdfTarget>(path(), paper_, marginsMm_, queue);
}

QPointF PdfSheet::printableOriginMm(toolkit::PageOrientation orientation) const
{
    // Built on a fresh target with this sheet's paper and margins; the free function from
    // PrintedCell.h does the work.
    return printingtest::printableOriginMm(*target(), orientation);
}

QPointF PdfSheet::cellTopLeftMm(const PdfWord& word, const QString& fontName, double fontSizePt,
                                toolkit::PageOrientation orientation) const
{
    return printingtest::cellTopLeftMm(word, path(), *target(), fontName, fontSizePt, orientation);
}

QPointF PdfSheet::onlyWordCellMm(const QString& text, const QString& fontName, double fontSizePt,
                                 toolkit::PageOrientation orientation) const
{
    const std::vector<PdfWord> words = wordsWithText(readPdfText(path()), text);
    EXPECT_EQ(words.size(), 1U) << text.toStdString();
    // A missing or repeated word records a failure; a repeated word still yields the first
    // occurrence's cell, while a missing one gives a null point.
    return words.empty() ? QPointF() : cellTopLeftMm(words.front(), fontName, fontSizePt, orientation);
}

double PdfSheet::lineHeightMm(const QString& fontName, float fontSizePt) const
{
    // Measured on a printer over a fresh target of this sheet; millimetre scale mode makes
    // TextHeight come back in mm.
    toolkit::Printer printer(target());
    printer.setScaleMode(toolkit::vbMillimeters);
    printer.setFontName(fontName);
    printer.setFontSize(fontSizePt);
    return static_cast<double>(printer.TextHeight());
}

} // namespace printingtest
