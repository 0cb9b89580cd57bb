#pragma once

// What the pdf library asks of Poppler (and of qpdf, for the comb flag), done in a module of its own
// (libbrevaro-pdf.so) loaded when a PDF is first read. Only the module sees Poppler and qpdf.

#include "pdf/PdfFormFields.h"
#include "toolkit/picture/Picture.h"

#include <QByteArray>

#include <memory>

namespace pdf {

// A PDF read from its bytes, with at least one page.
class PdfDocument {
public:
    PdfDocument() = default;
    virtual ~PdfDocument() = default;
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    virtual int pageCount() const = 0;
    // Page `index` (counted from 0), drawn at whatever resolution it is shown or printed at; none when the
    // page cannot be read or has no size.
    virtual std::shared_ptr<const toolkit::DrawnPicture> page(int index) const = 0;
    // The pages and the visible text fields, as PdfFormFields.h tells them.
    virtual PdfForm form() const = 0;
};

// Why a PDF's bytes give no document.
enum class PdfRefusal { Damaged, Locked, NoPage };

class PdfModule {
public:
    PdfModule() = default;
    virtual ~PdfModule() = default;
    PdfModule(const PdfModule&) = delete;
    PdfModule& operator=(const PdfModule&) = delete;

    // The PDF `bytes` hold, which it keeps; none, with `refusal` set, when it cannot be read.
    virtual std::shared_ptr<const PdfDocument> open(const QByteArray& bytes, PdfRefusal& refusal) const = 0;
};

} // namespace pdf
