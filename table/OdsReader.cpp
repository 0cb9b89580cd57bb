#include "table/OdsReader.h"

#include "table/CellReference.h"
#include "table/SheetChoice.h"
#include "table/SheetValues.h"
#include "table/TableBuilder.h"
#include "table/TableFormat.h"
#include "table/ZipPackage.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace table {
namespace {

const QString kOds = QStringLiteral("ODS");
const QString kContent = QStringLiteral("content.xml");
const QString kManifest = QStringLiteral("META-INF/manifest.xml");

const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// Spaces that all the <text:s> elements of a file may stand for together. Nothing else in the XML makes
// text longer than it is written, so this keeps a hostile count from taking unbounded memory.
constexpr qint64 kMostSpaces = 16 * 1024 * 1024;

// What is left of kMostSpaces, and the file to refuse when it runs out.
struct SpaceBudget {
    const ZipPackage& zip;
    qint64 left = kMostSpaces;
};

bool is(const QXmlStreamReader& reader, const QString& ns, QStringView name)
{
    return reader.namespaceUri() == ns && reader.name() == name;
}

// The attribute `name` of namespace `ns`; a null view when there is none.
QStringView attribute(const QXmlStreamAttributes& attributes, const QString& ns, const char* name)
{
    return attributes.value(ns, QLatin1StringView(name));
}

// A count attribute such as table:number-columns-repeated: at least 1, and small enough that the sums of
// counts cannot overflow.
qint64 countOf(const QXmlStreamAttributes& attributes, const char* name)
{
    return std::clamp<qint64>(attribute(attributes, kTableNs, name).toLongLong(), 1, std::numeric_limits<int>::max());
}

// The text of the paragraph (or heading) at the reader, which is left at its end. Spans, links and other
// inline elements give their text; notes and annotations are left out.
QString paragraphText(QXmlStreamReader& reader, SpaceBudget& spaces)
{
    QString text;
    int depth = 0; // inline elements open inside the paragraph; a loop, not recursion, however deep they nest
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += reader.text();
        } else if (token == QXmlStreamReader::StartElement) {
            if (reader.namespaceUri() != kTextNs || reader.name() == u"note") {
                reader.skipCurrentElement();
            } else if (reader.name() == u"s") {
                const qint64 count = std::max<qint64>(attribute(reader.attributes(), kTextNs, "c").toLongLong(), 1);
                if (count > spaces.left)
                    spaces.zip.failDamaged(QStringLiteral("a(z) „%1” részében túl sok a szóköz").arg(kContent));
                spaces.left -= count;
                text += QString(count, u' ');
                reader.skipCurrentElement();
            } else if (reader.name() == u"tab") {
                text += u'\t';
                reader.skipCurrentElement();
            } else if (reader.name() == u"line-break") {
                text += u'\n';
                reader.skipCurrentElement();
            } else {
                ++depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                break;
            --depth;
        }
    }
    return text;
}

// The text of the cell at the reader: its paragraphs, one a line. The reader is left at the cell's end.
QString cellParagraphs(QXmlStreamReader& reader, SpaceBudget& spaces)
{
    QStringList paragraphs;
    while (reader.readNextStartElement()) {
        if (is(reader, kTextNs, u"p") || is(reader, kTextNs, u"h"))
            paragraphs.append(paragraphText(reader, spaces));
        else
            reader.skipCurrentElement();
    }
    return paragraphs.join(u'\n');
}

// The value of the cell at the reader, as the program reads it; the reader is left at the cell's end.
QString cellValue(QXmlStreamReader& reader, SpaceBudget& spaces)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString text = cellParagraphs(reader, spaces);
    const QStringView type = attribute(attributes, kOfficeNs, "value-type");
    const auto office = [&](const char* name) { return attribute(attributes, kOfficeNs, name).toString(); };
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        bool ok = false;
        const double number = office("value").toDouble(&ok);
        return ok ? numberText(number) : text;
    }
    if (type == u"date" && !attribute(attributes, kOfficeNs, "date-value").isNull())
        return isoDateText(office("date-value"));
    if (type == u"time" && !attribute(attributes, kOfficeNs, "time-value").isNull())
        return isoDurationText(office("time-value"));
    if (type == u"boolean") {
        const QString truth = office("boolean-value");
        return truth == u"true" ? booleanText(true) : truth == u"false" ? booleanText(false) : text;
    }
    if (!attribute(attributes, kOfficeNs, "string-value").isNull())
        return office("string-value");
    return text;
}

class OdsSheet {
public:
    OdsSheet(QXmlStreamReader& reader, ZipPackage& zip, ZipPart& content, const QString& path, const QString& name,
             const RowSink& sink)
        : reader_(reader), zip_(zip), content_(content), name_(name), builder_(path, name, sink), spaces_{zip}
    {
    }

    // Reads the table at the reader up to its end, or until the sink ends the reading.
    void read()
    {
        int groups = 0; // row groups open inside the table
        while (!reader_.atEnd() && !builder_.ended()) {
            const QXmlStreamReader::TokenType token = reader_.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (is(reader_, kTableNs, u"table-row"))
                    readRow();
                else if (isRowGroup())
                    ++groups;
                else
                    reader_.skipCurrentElement();
            } else if (token == QXmlStreamReader::EndElement) {
                if (groups == 0)
                    break;
                --groups;
            }
        }
        if (reader_.hasError())
            content_.failXml(reader_);
        builder_.finish();
    }

    bool ended() const { return builder_.ended(); }

private:
    bool isRowGroup() const
    {
        return is(reader_, kTableNs, u"table-header-rows") || is(reader_, kTableNs, u"table-row-group") ||
               is(reader_, kTableNs, u"table-rows");
    }

    void readRow()
    {
        const qint64 repeated = countOf(reader_.attributes(), "number-rows-repeated");
        std::vector<SheetCell> cells;
        qint64 column = 0;
        while (reader_.readNextStartElement()) {
            if (!is(reader_, kTableNs, u"table-cell") && !is(reader_, kTableNs, u"covered-table-cell")) {
                reader_.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = reader_.attributes();
            const qint64 copies = countOf(attributes, "number-columns-repeated");
            noteMerge(attributes, column);
            const QString value = cellValue(reader_, spaces_);
            if (!value.isEmpty()) {
                if (column + copies > kMaxSheetColumns)
                    failTooLarge();
                for (qint64 k = 0; k < copies; ++k)
                    cells.push_back({static_cast<int>(column + k), value});
            }
            column += copies;
        }
        if (reader_.hasError())
            content_.failXml(reader_);
        if (!cells.empty()) {
            if (nextRow_ + repeated - 1 > kMaxSheetRows)
                failTooLarge();
            for (qint64 k = 0; k < repeated; ++k)
                builder_.addSheetRow(static_cast<int>(nextRow_ + k), cells);
        }
        nextRow_ += repeated;
    }

    void noteMerge(const QXmlStreamAttributes& attributes, qint64 column)
    {
        const qint64 columns = countOf(attributes, "number-columns-spanned");
        const qint64 rows = countOf(attributes, "number-rows-spanned");
        if ((columns == 1 && rows == 1) || column >= kMaxSheetColumns || nextRow_ > kMaxSheetRows)
            return;
        const qint64 lastRow = std::min<qint64>(nextRow_ + rows - 1, kMaxSheetRows);
        const qint64 lastColumn = std::min<qint64>(column + columns - 1, kMaxSheetColumns - 1);
        builder_.addMerge({static_cast<int>(nextRow_), static_cast<int>(lastRow), static_cast<int>(column),
                           static_cast<int>(lastColumn)});
    }

    [[noreturn]] void failTooLarge() const
    {
        zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapon a legnagyobb munkalap határán (%2 sor, %3 oszlop) túl "
                                        "is van adat")
                             .arg(name_)
                             .arg(kMaxSheetRows)
                             .arg(kMaxSheetColumns));
    }

    QXmlStreamReader& reader_;
    ZipPackage& zip_;
    ZipPart& content_;
    QString name_;
    TableBuilder builder_;
    SpaceBudget spaces_;
    qint64 nextRow_ = 1;
};

bool isEncrypted(ZipPackage& zip)
{
    return zip.contains(kManifest) && zip.read(kManifest).contains("encryption-data");
}

// The spreadsheet's content, for its tables; an encrypted file is refused.
std::unique_ptr<ZipPart> openContent(ZipPackage& zip)
{
    if (isEncrypted(zip))
        zip.failEncrypted();
    return zip.open(kContent);
}

// Given each table's name with the reader at the table's start: reads the table and returns true, which ends
// the walk, or returns false to pass over it.
using TableVisit = std::function<bool(QXmlStreamReader& reader, ZipPart& content, const QString& name)>;

// Walks the spreadsheet's tables in their order. A walk that passes over every table reads the content to its
// end, so that a damaged one is refused.
void walkTables(ZipPackage& zip, const TableVisit& visit)
{
    const std::unique_ptr<ZipPart> content = openContent(zip);
    QXmlStreamReader reader(&content->device());
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || !is(reader, kTableNs, u"table"))
            continue;
        if (visit(reader, *content, attribute(reader.attributes(), kTableNs, "name").toString()))
            return;
        reader.skipCurrentElement();
    }
    if (reader.hasError())
        content->failXml(reader);
    content->requireWhole();
}

class OdsFormat final : public TableFormat {
public:
    OdsFormat(QString path, QString sheet) : path_(std::move(path)), sheet_(std::move(sheet)) {}

    void read(TableFile& file, const RowSink& sink) override
    {
        ZipPackage zip(file, path_, kOds);
        QStringList names; // of the tables passed over
        bool found = false;
        walkTables(zip, [&](QXmlStreamReader& reader, ZipPart& content, const QString& name) {
            if (!isWantedSheet(name, sheet_, names.isEmpty())) {
                names.append(name);
                return false;
            }
            OdsSheet sheet(reader, zip, content, path_, name, sink);
            sheet.read();
            if (!sheet.ended())
                content.requireWhole();
            found = true;
            return true;
        });
        if (!found)
            failNoSuchSheet(path_, sheet_, names);
    }

private:
    QString path_;
    QString sheet_;
};

} // namespace

std::unique_ptr<TableFormat> odsFormat(const QString& path, const QString& sheet)
{
    return std::make_unique<OdsFormat>(path, sheet);
}

QStringList odsSheetNames(TableFile& file, const QString& path)
{
    ZipPackage zip(file, path, kOds);
    QStringList names;
    walkTables(zip, [&names](QXmlStreamReader&, ZipPart&, const QString& name) {
        names.append(name);
        return false;
    });
    return names;
}

} // namespace table
