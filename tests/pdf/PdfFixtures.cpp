/*
 * Builds the PDFs the tests read, in memory. fillablePdf writes PDF syntax by hand through
 * PdfText, which numbers the objects and adds the cross-reference table and trailer from the byte
 * offsets it records. boxesPdf draws frames through Qt's PDF writer instead. rotatedPdf,
 * encryptedPdf and ownerLockedPdf parse a given PDF with qpdf, change it, and write it back to
 * memory through writtenBy. Callers give positions in millimetres from a page's top-left corner;
 * pdfRect turns them into points measured from the bottom-left corner.
 */
#include "tests/pdf/PdfFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace pdftest {

namespace {

// There are 72 points to the inch and 25.4 mm to the inch, so 210 mm becomes 595.276 points.
constexpr double PointsPerMm = 72.0 / 25.4;

QByteArray number(double value)
{
    // Fixed notation with three decimals, so a number is always written as plain digits and a
    // point, never with an exponent.
    return QByteArray::number(value, 'f', 3);
}

// A text string as the PDF keeps it: UTF-16 with its byte order mark, in hexadecimal.
QByteArray textString(const QString& text)
{
    // The FE FF mark opens UTF-16 big-endian text, and each QChar follows as its high byte, then
    // its low byte. "Név" becomes <FEFF004E00E90076>.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex() + '>';
}

// The rectangle in PDF user space: points from the page's bottom-left corner.
QByteArray pdfRect(const FixturePage& page, const QRectF& mm)
{
    // y is flipped against the page height. An A4 field at top 30 mm, 9 mm high, gives y from
    // 841.890 - 110.551 = 731.339 up to 841.890 - 85.039 = 756.850.
    const double pageHeight = page.mm.height() * PointsPerMm;
    return number(mm.left() * PointsPerMm) + ' ' + number(pageHeight - mm.bottom() * PointsPerMm) + ' ' +
           number(mm.right() * PointsPerMm) + ' ' + number(pageHeight - mm.top() * PointsPerMm);
}

// Objects numbered from 1, written with their offsets into the cross-reference table.
class PdfText {
public:
    // reserve hands out 1-based numbers before any body exists, so objects can refer to each other
    // in any order. set only accepts a number that reserve returned.
    int reserve() { objects_.emplace_back(); return static_cast<int>(objects_.size()); }
    void set(int number, const QByteArray& body) { objects_[static_cast<std::size_t>(number - 1)] = body; }

    QByteArray bytes(int root) const
    {
        QByteArray out("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
        std::vector<qsizetype> offsets;
        for (std::size_t k = 0; k < objects_.size(); ++k) {
            // Each offset is the byte position where "N 0 obj" starts, recorded before the object
            // is appended.
            offsets.push_back(out.size());
            out += QByteArray::number(static_cast<qulonglong>(k + 1)) + " 0 obj\n" + objects_[k] + "\nendobj\n";
        }
        const qsizetype xref = out.size();
        // The table starts at object 0, the free-list head, so it counts one entry more than there
        // are objects. Every entry is 20 bytes: a 10-digit offset, a 5-digit generation and a type
        // letter.
        out += "xref\n0 " + QByteArray::number(static_cast<qulonglong>(objects_.size() + 1)) + "\n0000000000 65535 f \n";
        for (const qsizetype offset : offsets) {
            out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        }
        // /Size repeats that count, and startxref gives the byte offset of the "xref" keyword.
        out += "trailer\n<< /Size " + QByteArray::number(static_cast<qulonglong>(objects_.size() + 1)) + " /Root " +
               QByteArray::number(root) + " 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return out;
    }

private:
    std::vector<QByteArray> objects_;
};

} // namespace

// Catalog, page tree and font are reserved first, so they are objects 1, 2 and 3. Each page and
// its content stream are reserved before their widgets, so /P can name the page.
QByteArray fillablePdf(const std::vector<FixturePage>& pages)
{
    PdfText pdf;
    const int catalog = pdf.reserve();
    const int pageTree = pdf.reserve();
    const int font = pdf.reserve();
    pdf.set(font, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    QByteArray kids;
    QByteArray fields;
    for (const FixturePage& page : pages) {
        const int pageObject = pdf.reserve();
        const int content = pdf.reserve();
        QByteArray annots;
        QByteArray drawing("0.6 w 0 G\n");
        for (const FixtureField& field : page.fields) {
            const int widget = pdf.reserve();
            // /FT /Tx makes a text field, /F 4 is the annotation's Print flag, and /DA asks for
            // Helvetica at 10 points in black.
            QByteArray body = "<< /Type /Annot /Subtype /Widget /FT /Tx /F 4 /T " + textString(field.name) +
                              " /Rect [" + pdfRect(page, field.mm) + "] /P " + QByteArray::number(pageObject) +
                              " 0 R /DA (/Helv 10 Tf 0 g)";
            if (!field.tooltip.isEmpty()) {
                body += " /TU " + textString(field.tooltip);
            }
            if (field.maxLength > 0) {
                body += " /MaxLen " + QByteArray::number(field.maxLength);
            }
            if (field.comb) {
                // Bit 25 of the field flags, 1 << 24, marks the field as a comb.
                body += " /Ff " + QByteArray::number(1 << 24);
            }
            // Left alignment (0) is the PDF default, so /Q is written only for other values.
            if (field.quadding != 0) {
                body += " /Q " + QByteArray::number(field.quadding);
            }
            pdf.set(widget, body + " >>");
            annots += QByteArray::number(widget) + " 0 R ";
            // Each widget is also its own field in /Fields. The form's field list therefore
            // follows the given order, page after page.
            fields += QByteArray::number(widget) + " 0 R ";
            const QByteArray corners = pdfRect(page, field.mm);
            // pdfRect's four corners are turned into re's x y width height. Nev (20, 30, 80 × 9
            // mm) gives 56.693 731.339 226.772 25.512.
            const QList<QByteArray> c = corners.split(' ');
            drawing += c[0] + ' ' + c[1] + ' ' + number(c[2].toDouble() - c[0].toDouble()) + ' ' +
                       number(c[3].toDouble() - c[1].toDouble()) + " re S\n";
        }
        // /Length counts the drawing's bytes, including its final newline, up to "endstream".
        pdf.set(content, "<< /Length " + QByteArray::number(drawing.size()) + " >>\nstream\n" + drawing + "endstream");
        pdf.set(pageObject, "<< /Type /Page /Parent " + QByteArray::number(pageTree) + " 0 R /MediaBox [0 0 " +
                                number(page.mm.width() * PointsPerMm) + ' ' + number(page.mm.height() * PointsPerMm) +
                                "] /Contents " + QByteArray::number(content) + " 0 R /Resources << >> /Annots [" +
                                annots + "] >>");
        kids += QByteArray::number(pageObject) + " 0 R ";
    }
    pdf.set(pageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(static_cast<qulonglong>(pages.size())) + " >>");
    QByteArray catalogBody = "<< /Type /Catalog /Pages " + QByteArray::number(pageTree) + " 0 R";
    // /AcroForm is written only when some page has a field. Its /DR maps /Helv, the name the /DA
    // strings use, to the font object.
    if (!fields.isEmpty()) {
        catalogBody += " /AcroForm << /Fields [" + fields + "] /DA (/Helv 0 Tf 0 g) /DR << /Font << /Helv " +
                       QByteArray::number(font) + " 0 R >> >> >>";
    }
    pdf.set(catalog, catalogBody + " >>");
    return pdf.bytes(catalog);
}

// The fields are listed in reverse reading order, so an import has to sort them. Adoszam's 64 mm
// over SampleCombCells (8) makes 8 mm cells, and Osszeg's 2 aligns it right.
std::vector<FixturePage> sampleForm()
{
    FixtureField nev{QStringLiteral("Nev"), QStringLiteral("Név"), QRectF(20.0, 30.0, 80.0, 9.0)};
    FixtureField datum{QStringLiteral("Datum"), {}, QRectF(120.0, 30.5, 50.0, 9.0)};
    FixtureField adoszam{QStringLiteral("Adoszam"), QStringLiteral("Adószám"), QRectF(20.0, 50.0, 64.0, 9.0),
                         SampleCombCells, true};
    FixtureField osszeg{QStringLiteral("Osszeg"), {}, QRectF(120.0, 50.0, 50.0, 9.0), 0, false, 2};
    return {FixturePage{QSizeF(210.0, 297.0), {osszeg, adoszam, datum, nev}}};
}

QByteArray boxesPdf(QSizeF pageMm, const std::vector<QRectF>& boxesMm, int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // ExactMatch keeps the size as given instead of snapping it to a nearby standard paper.
    writer.setPageSize(QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0.0, 0.0, 0.0, 0.0));
    writer.setResolution(1200);
    QPainter painter(&writer);
    const double dotsPerMm = 1200.0 / 25.4;
    // At 1200 dpi there are 1200 / 25.4 ≈ 47.244 dots to the millimetre. Scaling by that lets the
    // painter take millimetres directly.
    painter.scale(dotsPerMm, dotsPerMm);
    QPen pen(Qt::black);
    pen.setWidthF(0.3);
    // Mitred joins keep the frame's corners square, so its outer edges form a full rectangle.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        for (const QRectF& box : boxesMm) {
            painter.drawRect(box.translated(0.0, 10.0 * page));
        }
    }
    // Ending the painter finishes the PDF in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

namespace {

QByteArray writtenBy(QPDFWriter& writer)
{
    // The output goes to memory, and the buffer qpdf keeps is copied into the QByteArray.
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(written->getBuffer()), static_cast<qsizetype>(written->getSize()));
}

} // namespace

QByteArray rotatedPdf(const QByteArray& plain, int degrees)
{
    QPDF in;
    in.processMemoryFile("plain", plain.constData(), static_cast<std::size_t>(plain.size()));
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(in).getAllPages()) {
        // replaceKey sets /Rotate on each page object, replacing any value already there.
        page.getObjectHandle().replaceKey("/Rotate", QPDFObjectHandle::newInteger(degrees));
    }
    QPDFWriter writer(in);
    return writtenBy(writer);
}

QByteArray encryptedPdf(const QByteArray& plain)
{
    QPDF in;
    in.processMemoryFile("plain", plain.constData(), static_cast<std::size_t>(plain.size()));
    QPDFWriter writer(in);
    // The boolean arguments and qpdf_r3p_full grant every permission. Opening the file takes the
    // first, non-empty password.
    writer.setR6EncryptionParameters("titok", "tulajdonos", true, true, true, true, true, true, qpdf_r3p_full, true);
    return writtenBy(writer);
}

QByteArray ownerLockedPdf(const QByteArray& plain)
{
    QPDF in;
    in.processMemoryFile("plain", plain.constData(), static_cast<std::size_t>(plain.size()));
    QPDFWriter writer(in);
    // The user password is empty, so the file opens without one, yet its streams are still stored
    // encrypted.
    writer.setR6EncryptionParameters("", "tulajdonos", true, true, true, true, true, true, qpdf_r3p_full, true);
    return writtenBy(writer);
}

QByteArray damagedPdf()
{
    // The catalog's dictionary is never closed, and no cross-reference table or trailer follows.
    return QByteArray("%PDF-1.7\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R\nendobj\n\x01\x02 nem folytatódik");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT returns only from writeFile. The test is marked failed, but the caller goes
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // Comparing the count written against the size catches a short write.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace pdftest
