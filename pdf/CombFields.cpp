#include "pdf/CombFields.h"

#include <qpdf/Constants.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>

#include <exception>

namespace pdf {

QSet<QString> combFieldNames(const QByteArray& pdfBytes)
{
    QSet<QString> names;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("form", pdfBytes.constData(), static_cast<std::size_t>(pdfBytes.size()));
        QPDFAcroFormDocumentHelper form(pdf);
        for (QPDFFormFieldObjectHelper& field : form.getFormFields()) {
            if (field.isText() && (field.getFlags() & ff_tx_comb) != 0) {
                names.insert(QString::fromStdString(field.getFullyQualifiedName()));
            }
        }
    } catch (const std::exception&) {
        // Poppler has read the file; without qpdf's reading its fields are taken as plain text fields.
        return {};
    }
    return names;
}

} // namespace pdf
