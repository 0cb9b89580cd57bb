/*
 * Reads a PDF through readPdf, then asks its document for the form.
 */
#include "pdf/PdfFormFields.h"

#include "pdf/PdfDocument.h"
#include "pdf/PdfFile.h"

namespace pdf {

PdfForm readPdfForm(const QString& path)
{
    return readPdf(path, QStringLiteral("A PDF nem olvasható be: %1").arg(path)).document->form();
}

} // namespace pdf
