#include "pdf/PdfPage.h"

#include "pdf/PdfFile.h"
#include "toolkit/events/Error.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

#include <poppler-qt6.h>

namespace pdf {

namespace {

constexpr double PointsPerInch = 72.0;
// From this resolution on a page is drawn without smoothing its edges.
constexpr double FineDotsPerInch = 300.0;

// One page of a PDF, drawn by Poppler: into pixels at the resolution asked, or onto a painter as lines,
// shapes and text. The document is shared by the page's copies; the program draws on one thread only.
class PdfPagePicture final : public toolkit::DrawnPicture {
public:
    PdfPagePicture(std::shared_ptr<Poppler::Document> document, std::unique_ptr<Poppler::Page> page)
        : document_(std::move(document)), page_(std::move(page)), size_(page_->pageSizeF())
    {
    }

    QSizeF sizePoints() const override { return size_; }

    QImage render(QSize size, QRect part) const override
    {
        if (size.isEmpty() || part.isEmpty()) {
            return {};
        }
        const double dotsPerInchX = size.width() * PointsPerInch / size_.width();
        const double dotsPerInchY = size.height() * PointsPerInch / size_.height();
        // Smoothing edges pays on a screen's coarse pixels; at a printer's resolution it only costs time.
        const bool fine = std::min(dotsPerInchX, dotsPerInchY) >= FineDotsPerInch;
        document_->setRenderBackend(Poppler::Document::SplashBackend);
        document_->setRenderHint(Poppler::Document::Antialiasing, !fine);
        document_->setRenderHint(Poppler::Document::TextAntialiasing, !fine);
        return page_->renderToImage(dotsPerInchX, dotsPerInchY, part.x(), part.y(), part.width(), part.height());
    }

    // Poppler sets the painter's world transform outright to the page's own, so the page is placed by the
    // window and viewport, which it leaves alone: the page, in hundredths of a point, onto the target's device
    // pixels. A window and viewport only move and scale; a painter that also turns or slants what it draws
    // gets the page drawn into pixels instead.
    bool paint(QPainter& painter, const QRectF& target) const override
    {
        if (painter.transform().type() > QTransform::TxScale) {
            return false;
        }
        constexpr double UnitsPerPoint = 100.0;
        const QRect onDevice = painter.transform().mapRect(target).toRect();
        document_->setRenderBackend(Poppler::Document::QPainterBackend);
        painter.save();
        painter.setClipRect(target, Qt::IntersectClip);
        painter.resetTransform();
        painter.setWindow(0, 0, qRound(size_.width() * UnitsPerPoint), qRound(size_.height() * UnitsPerPoint));
        painter.setViewport(onDevice);
        const bool painted =
            page_->renderToPainter(&painter, PointsPerInch * UnitsPerPoint, PointsPerInch * UnitsPerPoint);
        painter.restore();
        return painted;
    }

private:
    std::shared_ptr<Poppler::Document> document_;
    std::unique_ptr<Poppler::Page> page_;
    QSizeF size_;
};

} // namespace

PicturePath splitPicturePath(const QString& stored)
{
    static const QRegularExpression pageSuffix(QStringLiteral("^(.*\\.pdf)#([1-9][0-9]{0,8})$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pageSuffix.match(stored);
    if (!match.hasMatch()) {
        return {stored, 1};
    }
    return {match.captured(1), match.captured(2).toInt()};
}

QString joinPicturePath(const QString& file, int page)
{
    return page == 1 ? file : QStringLiteral("%1#%2").arg(file).arg(page);
}

QString pictureHeading(const QString& path)
{
    return QStringLiteral("A kép nem tölthető be: %1").arg(path);
}

int pdfPageCount(const QString& file)
{
    return readPdf(file, pictureHeading(file)).document->numPages();
}

toolkit::Picture loadPdfPage(const QString& file, int page)
{
    const QString heading = pictureHeading(joinPicturePath(file, page));
    PdfFile pdf = readPdf(file, heading);
    const int pages = pdf.document->numPages();
    if (page < 1 || page > pages) {
        throw toolkit::Error(heading + QStringLiteral("\nA PDF-nek %1 oldala van, %2. oldala nincs.").arg(pages).arg(page));
    }
    std::unique_ptr<Poppler::Page> shown = pdf.document->page(page - 1);
    if (!shown || shown->pageSizeF().isEmpty()) {
        throw toolkit::Error(heading + QStringLiteral("\nA PDF %1. oldala sérült, nem olvasható.").arg(page));
    }
    auto source = std::make_shared<toolkit::PictureSource>();
    source->kind = toolkit::PictureSource::Kind::PdfPage;
    source->bytes = pdf.bytes;
    source->pdfPageIndex = page - 1;
    return toolkit::Picture(std::make_shared<const PdfPagePicture>(std::move(pdf.document), std::move(shown)),
                            std::move(source));
}

} // namespace pdf
