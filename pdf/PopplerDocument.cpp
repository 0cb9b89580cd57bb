// The pdf module: PdfDocument.h done by Poppler, with qpdf telling the comb fields.

#include "pdf/PdfDocument.h"

#include "pdf/CombFields.h"

#include <QPainter>

#include <algorithm>
#include <mutex>

#include <poppler-form.h>
#include <poppler-qt6.h>

extern "C" const void* brevaroPdfModule();

namespace pdf {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double MmPerPoint = 25.4 / 72.0;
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

// Poppler tells what it finds wrong with a file on standard error; the program tells the user instead.
void quietPoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant()); });
}

model::Align alignmentOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight) {
        return model::Align::Right;
    }
    if (alignment & Qt::AlignHCenter) {
        return model::Align::Center;
    }
    return model::Align::Left;
}

class PopplerDocument final : public PdfDocument {
public:
    PopplerDocument(QByteArray bytes, std::shared_ptr<Poppler::Document> document)
        : bytes_(std::move(bytes)), document_(std::move(document))
    {
    }

    int pageCount() const override { return document_->numPages(); }

    std::shared_ptr<const toolkit::DrawnPicture> page(int index) const override
    {
        std::unique_ptr<Poppler::Page> shown = document_->page(index);
        if (!shown || shown->pageSizeF().isEmpty()) {
            return nullptr;
        }
        return std::make_shared<const PdfPagePicture>(document_, std::move(shown));
    }

    PdfForm form() const override
    {
        const QSet<QString> combs = combFieldNames(bytes_);
        PdfForm form;
        for (int index = 0; index < document_->numPages(); ++index) {
            const std::unique_ptr<Poppler::Page> page = document_->page(index);
            const QSizeF sizeMm = page ? page->pageSizeF() * MmPerPoint : QSizeF();
            form.pageSizesMm.push_back(sizeMm);
            if (!page) {
                continue;
            }
            for (const std::unique_ptr<Poppler::FormField>& field : page->formFields()) {
                if (field->type() != Poppler::FormField::FormText || !field->isVisible()) {
                    continue;
                }
                const auto& text = static_cast<const Poppler::FormFieldText&>(*field);
                // The field's box comes as parts of the page's width and height.
                const QRectF part = field->rect();
                PdfTextField read;
                read.name = field->name();
                read.uiName = field->uiName();
                read.page = index + 1;
                read.mm = QRectF(part.x() * sizeMm.width(), part.y() * sizeMm.height(),
                                 part.width() * sizeMm.width(), part.height() * sizeMm.height());
                read.maxLength = text.maximumLength();
                read.comb = read.maxLength > 0 && combs.contains(field->fullyQualifiedName());
                read.align = alignmentOf(text.textAlignment());
                form.textFields.push_back(std::move(read));
            }
        }
        return form;
    }

private:
    QByteArray bytes_;
    std::shared_ptr<Poppler::Document> document_;
};

class PopplerModule final : public PdfModule {
public:
    std::shared_ptr<const PdfDocument> open(const QByteArray& bytes, PdfRefusal& refusal) const override
    {
        quietPoppler();
        std::shared_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
        if (!document) {
            refusal = PdfRefusal::Damaged;
            return nullptr;
        }
        if (document->isLocked()) {
            refusal = PdfRefusal::Locked;
            return nullptr;
        }
        if (document->numPages() < 1) {
            refusal = PdfRefusal::NoPage;
            return nullptr;
        }
        document->setRenderHint(Poppler::Document::Antialiasing);
        document->setRenderHint(Poppler::Document::TextAntialiasing);
        return std::make_shared<const PopplerDocument>(bytes, std::move(document));
    }
};

} // namespace
} // namespace pdf

const void* brevaroPdfModule()
{
    static const pdf::PopplerModule module;
    return &module;
}
