/*
 * Reads the PDF through readPdf under the heading of the path being loaded, then either counts its
 * pages or turns one of them into a toolkit::Picture.
 */
#include "pdf/PdfPage.h"

#include "pdf/PdfDocument.h"
#include "pdf/PdfFile.h"
#include "toolkit/events/Error.h"

namespace pdf {

int pdfPageCount(const QString& file)
{
    return readPdf(file, pictureHeading(file)).document->pageCount();
}

toolkit::Picture loadPdfPage(const QString& file, int page)
{
    // The heading names the joined path, so a message about page 3 names "file#3" while page 1
    // names the file alone.
    const QString heading = pictureHeading(joinPicturePath(file, page));
    PdfFile pdf = readPdf(file, heading);
    const int pages = pdf.document->pageCount();
    // Pages count from 1 here, so with 5 pages a page of 0 or 6 is refused.
    if (page < 1 || page > pages) {
        throw toolkit::Error(heading + QStringLiteral("\nA PDF-nek %1 oldala van, %2. oldala nincs.").arg(pages).arg(page));
    }
    std::shared_ptr<const toolkit::DrawnPicture> shown = pdf.document->page(page - 1);
    if (!shown) {
        throw toolkit::Error(heading + QStringLiteral("\nA PDF %1. oldala sérült, nem olvasható.").arg(page));
    }
    auto source = std::make_shared<toolkit::PictureSource>();
    source->kind = toolkit::PictureSource::Kind::PdfPage;
    source->bytes = pdf.bytes;
    // The document's pages count from 0, so page 3 is kept as index 2.
    source->pdfPageIndex = page - 1;
    return toolkit::Picture(std::move(shown), std::move(source));
}

} // namespace pdf
