#include "tests/printing/PdfSheet.h"

#include "tests/printing/PrintedCell.h"

#include <QFileInfo>

namespace printing_test {

PdfSheet::PdfSheet(QPageSize paper, QMarginsF marginsMm) : paper_(std::move(paper)), marginsMm_(marginsMm) {}

QString PdfSheet::path() const
{
    return dir_.filePath(QStringLiteral("page.pdf"));
}

bool PdfSheet::printed() const
{
    return QFileInfo::exists(path());
}

std::unique_ptr<toolkit::PdfFileTarget> PdfSheet::target() const
{
    return std::make_unique<toolkit::PdfFileTarget>(path(), paper_, marginsMm_);
}

QPointF PdfSheet::printableOriginMm(short orientation) const
{
    return printing_test::printableOriginMm(*target(), orientation);
}

QPointF PdfSheet::cellTopLeftMm(const PdfWord& word, const QString& fontName, double fontSizePt,
                                short orientation) const
{
    return printing_test::cellTopLeftMm(word, path(), *target(), fontName, fontSizePt, orientation);
}

} // namespace printing_test
