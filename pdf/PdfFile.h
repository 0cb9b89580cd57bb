#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace pdf {

class PdfDocument;

// Whether `start`, a file's first bytes, make it a PDF: "%PDF-" within its first kilobyte, as PDF readers
// take it, whatever the file is named.
bool hasPdfHeader(const QByteArray& start);
inline constexpr qint64 PdfHeaderWindow = 1024;

// A PDF read whole into memory, so that nothing stays open once it is read, and the document over it.
struct PdfFile {
    QByteArray bytes;
    std::shared_ptr<const PdfDocument> document;
};

// Reads the PDF at `path`. Throws toolkit::Error with `heading` over the reason on a line of its own when
// the file is missing, not a regular file, unreadable, empty, not a PDF, damaged beyond reading, locked by a
// password, or without a page, and when the module that reads PDFs cannot be loaded.
PdfFile readPdf(const QString& path, const QString& heading);

} // namespace pdf
