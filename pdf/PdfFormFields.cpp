#include "pdf/PdfFormFields.h"

#include "pdf/CombFields.h"
#include "pdf/PdfFile.h"

#include <poppler-form.h>
#include <poppler-qt6.h>

namespace pdf {

namespace {

constexpr double MmPerPoint = 25.4 / 72.0;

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

} // namespace

PdfForm readPdfForm(const QString& path)
{
    const PdfFile pdf = readPdf(path, QStringLiteral("A PDF nem olvasható be: %1").arg(path));
    const QSet<QString> combs = combFieldNames(pdf.bytes);
    PdfForm form;
    for (int index = 0; index < pdf.document->numPages(); ++index) {
        const std::unique_ptr<Poppler::Page> page = pdf.document->page(index);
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
            read.mm = QRectF(part.x() * sizeMm.width(), part.y() * sizeMm.height(), part.width() * sizeMm.width(),
                             part.height() * sizeMm.height());
            read.maxLength = text.maximumLength();
            read.comb = read.maxLength > 0 && combs.contains(field->fullyQualifiedName());
            read.align = alignmentOf(text.textAlignment());
            form.textFields.push_back(std::move(read));
        }
    }
    return form;
}

} // namespace pdf
