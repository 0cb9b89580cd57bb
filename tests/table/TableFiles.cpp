/*
 * Builds the files the table tests read, all in memory. xlsxParts and odsParts list the named
 * parts of a workbook, zipOf packs such a list into zip bytes, withToldSize can then alter the
 * size one part's directory record states, and writeFile puts the bytes on disk. sampleTable is
 * the table the sample sheets and texts must read as, and csvOf writes a table as delimited text.
 * Failures are recorded through gtest assertions, not thrown, so a caller goes on with whatever
 * bytes it got.
 */
#include "TableFiles.h"

#include <QBuffer>
#include <QFile>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <gtest/gtest.h>

#include <cstring>

namespace tabletest {
namespace {

// toHtmlEscaped escapes &, <, > and double quotes, which is enough for element text and for
// attribute values in double quotes.
QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

// ASSERT here returns only from this function, so a failed write is recorded while the calling
// test keeps running. Truncate makes a second write replace a file's earlier bytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The zip is built in a QBuffer over bytes, with the parts in the given order, each under its own
// name. The central directory is written by zip.close(), so the close must come before the error
// check and the return.
QByteArray zipOf(const std::vector<Part>& parts)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const Part& part : parts) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(part.name)));
        EXPECT_EQ(file.write(part.content), part.content.size());
        file.close();
    }
    zip.close();
    EXPECT_EQ(zip.getZipError(), 0);
    return bytes;
}

// The zip is taken by value and the changed copy is returned. Only the size in the first central
// directory record whose name matches exactly is changed, not the local header or the data; size
// 0x01020304 is written as bytes 04 03 02 01. With no such part a failure is added and the copy
// comes back unchanged.
QByteArray withToldSize(QByteArray zip, const QString& part, quint32 size)
{
    // A central directory record: its signature, the name's length at 28 and the name at 46; the
    // uncompressed size is at 24, little-endian.
    const QByteArray name = part.toUtf8();
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        const auto nameLength = static_cast<qsizetype>(static_cast<unsigned char>(zip[at + 28]) |
                                                       static_cast<unsigned char>(zip[at + 29]) << 8);
        if (zip.mid(at + 46, nameLength) != name)
            continue;
        for (int k = 0; k < 4; ++k)
            zip[at + 24 + k] = static_cast<char>((size >> (8 * k)) & 0xFF);
        return zip;
    }
    ADD_FAILURE() << "no part " << part.toStdString();
    return zip;
}

// Sheet k gets sheetId and relationship id k + 1 and the part sheet(k + 1).xml, in the order
// given. Only its name is escaped; its xml goes in as it stands. Shared strings and styles get the
// ids rIdS and rIdT; the styles target is absolute, the others relative to xl/.
std::vector<Part> xlsxParts(const std::vector<XlsxSheet>& sheets, const QStringList& sharedStrings, bool date1904)
{
    QString sheetList;
    QString relationships;
    std::vector<Part> parts;
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        const QString number = QString::number(k + 1);
        sheetList += QStringLiteral(R"(<sheet name="%1" sheetId="%2" r:id="rId%2"/>)").arg(xmlEscaped(sheets[k].name), number);
        relationships += QStringLiteral(
                             R"(<Relationship Id="rId%1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet%1.xml"/>)")
                             .arg(number);
        parts.push_back({QStringLiteral("xl/worksheets/sheet%1.xml").arg(number),
                         QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">%1</worksheet>)")
                             .arg(sheets[k].xml)
                             .toUtf8()});
    }
    relationships += QStringLiteral(
        R"(<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
        R"(<Relationship Id="rIdT" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="/xl/styles.xml"/>)");
    QString strings;
    // A shared string starting with '<' is taken as ready-made content of its si element, such as
    // rich text runs; any other is escaped and wrapped in one t element.
    for (const QString& text : sharedStrings)
        strings += text.startsWith(u'<') ? QStringLiteral("<si>%1</si>").arg(text)
                                         : QStringLiteral("<si><t>%1</t></si>").arg(xmlEscaped(text));
    parts.push_back({QStringLiteral("[Content_Types].xml"),
                     QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)")});
    parts.push_back({QStringLiteral("_rels/.rels"),
                     QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)")});
    parts.push_back({QStringLiteral("xl/workbook.xml"),
                     QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><workbookPr date1904="%1"/><sheets>%2</sheets></workbook>)")
                         .arg(date1904 ? QStringLiteral("1") : QStringLiteral("0"), sheetList)
                         .toUtf8()});
    parts.push_back({QStringLiteral("xl/_rels/workbook.xml.rels"),
                     QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%1</Relationships>)")
                         .arg(relationships)
                         .toUtf8()});
    parts.push_back({QStringLiteral("xl/sharedStrings.xml"),
                     QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">%1</sst>)")
                         .arg(strings)
                         .toUtf8()});
    // A cell's s attribute indexes cellXfs from 0, so 0 to 4 give numFmtId 0, 14, 164, 165 and 2.
    // A cell without s takes index 0, and s="2" takes 164, yyyy\.mm\.dd.
    parts.push_back({QStringLiteral("xl/styles.xml"), QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="2"><numFmt numFmtId="164" formatCode="yyyy\.mm\.dd"/><numFmt numFmtId="165" formatCode="hh:mm:ss"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14" applyNumberFormat="1"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="2"/></cellXfs>
</styleSheet>)")});
    return parts;
}

std::vector<Part> odsParts(const QString& tables)
{
    // mimetype comes first, and content.xml declares only the office, table and text prefixes, so
    // the tables go in as they stand and may use only those.
    return {
        {QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.spreadsheet")},
        {QStringLiteral("META-INF/manifest.xml"), QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
 <manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
 <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>)")},
        {QStringLiteral("content.xml"), QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">
<office:body><office:spreadsheet>
%1
</office:spreadsheet></office:body></office:document-content>)")
                                            .arg(tables)
                                            .toUtf8()},
    };
}

table::Table sampleTable()
{
    return {
        {"Név", "Város", "Összeg", "Dátum", "Megjegyzés"},
        {
            {"Kovács Ödön", "Győr", "1250", "2024.03.05.", "első; sor, vesszővel\tés tabbal"},
            {"ŐRZŐ Űrs", "Budapest", "12,5", "1999.12.31.", ""},
            {"Árvíztűrő \"tükör\"", "Budapest", "-3", "2000.01.01.", "két\nsor"},
        },
        {2, 3, 4},
    };
}

QString inlineCell(const QString& reference, const QString& text)
{
    // Neither the reference nor the text is escaped, so the text must hold no XML markup
    // characters.
    return QStringLiteral(R"(<c r="%1" t="inlineStr"><is><t>%2</t></is></c>)").arg(reference, text);
}

QString inlineSheetData(const std::vector<QStringList>& rows)
{
    QString xml = QStringLiteral("<sheetData>");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int number = static_cast<int>(row) + 1;
        xml += QStringLiteral(R"(<row r="%1">)").arg(number);
        for (qsizetype column = 0; column < rows[row].size(); ++column)
            xml += inlineCell(QChar(static_cast<char16_t>(u'A' + column)) + QString::number(number), rows[row][column]);
        xml += QStringLiteral("</row>");
    }
    return xml + QStringLiteral("</sheetData>");
}

QString csvOf(const table::Table& table, QChar separator, const QString& lineEnd)
{
    // A field is quoted when it holds the separator, a quote or a line feed, with inner quotes
    // doubled: a"b becomes "a""b". Every line feed, inside quoted fields too, is then replaced by
    // lineEnd, so a CRLF text also has CRLF inside its values.
    const auto line = [&](const QStringList& fields) {
        QStringList written;
        for (const QString& field : fields) {
            const bool quoted = field.contains(separator) || field.contains(u'"') || field.contains(u'\n');
            // A copy is made because replace changes the string it is called on, and field is
            // const.
            QString copy = field;
            written.append(quoted ? u'"' + copy.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"'
                                  : field);
        }
        return written.join(separator).replace(QStringLiteral("\n"), lineEnd) + lineEnd;
    };
    QString text = line(table.header);
    for (const QStringList& row : table.rows)
        text += line(row);
    return text;
}

} // namespace tabletest
