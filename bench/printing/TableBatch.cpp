/*
 * Builds a member table whose cells all differ, and writes it as a semicolon-separated CSV file or
 * as a minimal XLSX or ODS zip package through QuaZip. It also supplies a ten-field form and
 * prints a batch of that form to a PDF file. A caller writes the data file first, opens a table
 * source on it, pairs the two with batchOf, then calls printBatchToPdf. The header, the rows and
 * the form's fields all take their width from Columns, and the file writers throw
 * std::runtime_error on any open or zip failure.
 */
#include "bench/printing/TableBatch.h"

#include "fill/BatchCheck.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QFile>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace benchsupport {

namespace {

// The width of every table and the field count of memberForm; the XLSX shared-string numbering
// depends on it too.
constexpr int Columns = 10;

QStringList memberHeader()
{
    QStringList header;
    for (int column = 0; column < Columns; ++column)
        header.append(QStringLiteral("Adat %1").arg(column + 1));
    return header;
}

// Each cell names its row and column, so no two cells share a text; row 0, column 0 gives "Tag 1 /
// 1 Őrség". The non-ASCII letter makes every writer go through UTF-8.
QStringList memberRow(int row)
{
    QStringList cells;
    for (int column = 0; column < Columns; ++column)
        cells.append(QStringLiteral("Tag %1 / %2 Őrség").arg(row + 1).arg(column + 1));
    return cells;
}

// Writes the part `name` of `zip`, its text given by `write` in pieces.
void writePart(QuaZip& zip, const QString& name, const std::function<void(QIODevice&)>& write)
{
    // A failed open and a zip error left after close both throw. The error is read after close, so
    // a failure in finishing the part is caught as well.
    QuaZipFile part(&zip);
    if (!part.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        throw std::runtime_error("the member workbook cannot be written");
    write(part);
    part.close();
    if (part.getZipError() != ZIP_OK)
        throw std::runtime_error("the member workbook cannot be written");
}

void writeText(QIODevice& part, const QString& text)
{
    // The write's result goes unchecked; writePart's check after close is what reports a failure.
    part.write(text.toUtf8());
}

const QString kXmlHeader = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kRelationshipTypes = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

} // namespace

table::Table memberTable(int rows)
{
    table::Table table;
    table.header = memberHeader();
    table.rows.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        table.rows.push_back(memberRow(row));
        table.lineOfRow.push_back(row + 2);
    }
    return table;
}

void writeMemberCsv(int rows, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("the member table cannot be written");
    // Cells are joined with no quoting, which holds only because memberRow's texts never contain
    // ';'.
    file.write(memberHeader().join(u';').toUtf8() + '\n');
    for (int row = 0; row < rows; ++row)
        file.write(memberRow(row).join(u';').toUtf8() + '\n');
}

void writeMemberXlsx(int rows, const QString& path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        throw std::runtime_error("the member workbook cannot be written");
    // Parts go in one after another on the same open zip; each writePart closes its part before
    // the next opens.
    writePart(zip, QStringLiteral("[Content_Types].xml"), [](QIODevice& part) {
        writeText(part, kXmlHeader + QStringLiteral(R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"));
    });
    writePart(zip, QStringLiteral("_rels/.rels"), [](QIODevice& part) {
        writeText(part, kXmlHeader + QStringLiteral(R"(<Relationships xmlns="%1"><Relationship Id="rId1" Type="%2/officeDocument" Target="xl/workbook.xml"/></Relationships>)")
                                         .arg(kRelationshipsNs, kRelationshipTypes));
    });
    writePart(zip, QStringLiteral("xl/workbook.xml"), [](QIODevice& part) {
        writeText(part, kXmlHeader + QStringLiteral(R"(<workbook xmlns="%1" xmlns:r="%2"><sheets><sheet name="Tagok" sheetId="1" r:id="rId1"/></sheets></workbook>)")
                                         .arg(kMainNs, kRelationshipTypes));
    });
    writePart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), [](QIODevice& part) {
        writeText(part, kXmlHeader + QStringLiteral(R"(<Relationships xmlns="%1"><Relationship Id="rId1" Type="%2/worksheet" Target="worksheets/sheet1.xml"/>)"
                                                    R"(<Relationship Id="rId2" Type="%2/sharedStrings" Target="sharedStrings.xml"/></Relationships>)")
                                         .arg(kRelationshipsNs, kRelationshipTypes));
    });
    // Row 1 is the header; each cell names its own shared string, which no other cell shares.
    writePart(zip, QStringLiteral("xl/worksheets/sheet1.xml"), [rows](QIODevice& part) {
        writeText(part, kXmlHeader + QStringLiteral(R"(<worksheet xmlns="%1"><sheetData>)").arg(kMainNs));
        // The loop runs rows + 1 times, with the header as sheet row 1. Cell indexes follow the
        // shared-string order: sheet row 2 (loop row 1), column 3 gives 1 * 10 + 3 = 13, the
        // fourth text of memberRow(0).
        for (int row = 0; row <= rows; ++row) {
            QString xml = QStringLiteral(R"(<row r="%1">)").arg(row + 1);
            for (int column = 0; column < Columns; ++column)
                xml += QStringLiteral(R"(<c t="s"><v>%1</v></c>)").arg(row * Columns + column);
            writeText(part, xml + QStringLiteral("</row>"));
        }
        writeText(part, QStringLiteral("</sheetData></worksheet>"));
    });
    writePart(zip, QStringLiteral("xl/sharedStrings.xml"), [rows](QIODevice& part) {
        writeText(part, kXmlHeader + QStringLiteral(R"(<sst xmlns="%1">)").arg(kMainNs));
        // Strings go out in the order the sheet cells number them: the header's 10 first, then 10
        // for each row.
        for (int row = 0; row <= rows; ++row) {
            QString xml;
            for (const QString& text : row == 0 ? memberHeader() : memberRow(row - 1))
                xml += QStringLiteral("<si><t>%1</t></si>").arg(text.toHtmlEscaped());
            writeText(part, xml);
        }
        writeText(part, QStringLiteral("</sst>"));
    });
    zip.close();
    if (zip.getZipError() != ZIP_OK)
        throw std::runtime_error("the member workbook cannot be written");
}

void writeMemberOds(int rows, const QString& path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        throw std::runtime_error("the member spreadsheet cannot be written");
    // The mimetype part is written before content.xml, as the first entry of the package.
    writePart(zip, QStringLiteral("mimetype"), [](QIODevice& part) {
        writeText(part, QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    });
    writePart(zip, QStringLiteral("content.xml"), [rows](QIODevice& part) {
        writeText(part, kXmlHeader + QStringLiteral(
                                         R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                                         R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
                                         R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">)"
                                         R"(<office:body><office:spreadsheet><table:table table:name="Tagok">)"));
        // The header and the rows are written as plain table rows with one text paragraph per
        // cell, and no shared-string indirection.
        for (int row = 0; row <= rows; ++row) {
            QString xml = QStringLiteral("<table:table-row>");
            for (const QString& text : row == 0 ? memberHeader() : memberRow(row - 1))
                xml += QStringLiteral("<table:table-cell><text:p>%1</text:p></table:table-cell>").arg(text.toHtmlEscaped());
            writeText(part, xml + QStringLiteral("</table:table-row>"));
        }
        writeText(part, QStringLiteral("</table:table></office:spreadsheet></office:body></office:document-content>"));
    });
    zip.close();
    if (zip.getZipError() != ZIP_OK)
        throw std::runtime_error("the member spreadsheet cannot be written");
}

model::Form memberForm()
{
    model::Form form;
    // fieldCount is set to Columns, so that only the first ten slots are used.
    form.fieldCount = Columns;
    for (int slot = 0; slot < Columns; ++slot) {
        model::FormField& field = form.field(slot);
        field.name = QStringLiteral("Adat %1:").arg(slot + 1);
        // Fields stand two to a row, 90 mm apart, with rows 45 mm apart. Slot 3, for example, sits
        // at left 20 + 90 = 110 mm and top 30 + 45 = 75 mm.
        field.left = model::Twips::fromScreen(static_cast<float>((20.0 + (slot % 2) * 90.0) * model::MmTwip));
        field.top = model::Twips::fromScreen(static_cast<float>((30.0 + (slot / 2) * 45.0) * model::MmTwip));
    }
    return form;
}

fill::Batch batchOf(const model::Form& form, table::RowSource& table)
{
    fill::Batch batch;
    batch.form = form;
    // The batch keeps only a pointer to the table, so the table must outlive every use of the
    // batch.
    batch.table = &table;
    return batch;
}

void printBatchToPdf(fill::Batch batch, const QString& path)
{
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(path));
    // The matcher fills the batch's column match from the header read during the check. Because
    // the batch was passed by value, printBatch then uses this match.
    const fill::MatchColumns match = [](fill::Batch& matched, const QStringList& header) {
        matched.match = fill::matchColumns(matched.form, header);
    };
    // The check runs with an empty-named row list. Any fault it reports throws before anything is
    // printed.
    if (!fill::checkBatch(printer, batch, fill::RowList(QString()), match).faults.empty())
        throw std::logic_error("the benchmark's rows do not print");
    fill::printBatch(printer, batch);
}

} // namespace benchsupport
