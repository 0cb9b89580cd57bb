#include "table/XlsxReader.h"

#include "table/CellReference.h"
#include "table/SheetChoice.h"
#include "table/SheetValues.h"
#include "table/TableBuilder.h"
#include "table/ZipPackage.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

#include <optional>
#include <vector>

namespace table {
namespace {

const QString kXlsx = QStringLiteral("XLSX");

struct Relationship {
    QString type;
    QString part; // the target, as a part name of the package
};

struct SheetEntry {
    QString name;
    QString relationship;
};

struct Workbook {
    std::vector<SheetEntry> sheets;
    bool date1904 = false;
};

QString folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.first(slash);
}

// Where the relationships of `part` are kept: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels".
QString relationshipsOf(const QString& part)
{
    const QString folder = folderOf(part);
    const QString name = part.sliced(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + name + QStringLiteral(".rels");
}

QString resolve(const QString& folder, const QString& target)
{
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.sliced(1));
    return QDir::cleanPath(folder.isEmpty() ? target : folder + u'/' + target);
}

// An attribute by its local name, whatever its namespace: strict and transitional files name the
// relationship namespace differently.
QString attribute(const QXmlStreamReader& reader, QStringView name, bool namespaced = false)
{
    for (const QXmlStreamAttribute& a : reader.attributes()) {
        if (a.name() == name && a.namespaceUri().isEmpty() != namespaced)
            return a.value().toString();
    }
    return {};
}

// Excel writes characters XML cannot hold (and a CR) as "_x000D_", and an underscore before such text as
// "_x005F_"; line breaks read as "\n".
QString cellText(const QString& stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype at = 0; at < stored.size(); ++at) {
        if (stored[at] == u'_' && at + 6 < stored.size() && stored[at + 1] == u'x' && stored[at + 6] == u'_') {
            bool ok = false;
            const ushort code = stored.sliced(at + 2, 4).toUShort(&ok, 16);
            if (ok) {
                text += QChar(code);
                at += 6;
                continue;
            }
        }
        text += stored[at];
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The text of a shared or inline string: its <t>, or the <t> of each of its runs; phonetic runs are left out.
QString richText(QXmlStreamReader& reader)
{
    QString text;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"t") {
            text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == u"r") {
            while (reader.readNextStartElement()) {
                if (reader.name() == u"t")
                    text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
                else
                    reader.skipCurrentElement();
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    return cellText(text);
}

class XlsxFile {
public:
    XlsxFile(const QByteArray& bytes, const QString& path) : path_(path), zip_(bytes, path, kXlsx) {}

    Table read(const QString& wanted)
    {
        const QString workbookPart = officeDocument();
        const Workbook workbook = readWorkbook(workbookPart);
        const QHash<QString, Relationship> relationships = readRelationships(workbookPart);
        const SheetEntry& sheet = choose(workbook, wanted);
        const auto sheetRelationship = relationships.constFind(sheet.relationship);
        if (sheetRelationship == relationships.cend())
            zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapja nem található benne").arg(sheet.name));
        for (const Relationship& relationship : relationships) {
            if (relationship.type.endsWith(u"/sharedStrings"))
                sharedStrings_ = readSharedStrings(relationship.part);
            else if (relationship.type.endsWith(u"/styles"))
                formats_ = readStyles(relationship.part);
        }
        return readSheet(sheetRelationship->part, sheet.name, workbook.date1904);
    }

private:
    // Parses `part` with `handle` called at each start element; refuses malformed XML.
    template <typename Handle>
    void parse(const QString& part, Handle handle)
    {
        QXmlStreamReader reader(zip_.read(part));
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                handle(reader);
        }
        if (reader.hasError())
            zip_.failXml(part, reader);
    }

    // The workbook's part, as the package's relationships name it.
    QString officeDocument()
    {
        const QString packageRelationships = QStringLiteral("_rels/.rels");
        if (zip_.contains(packageRelationships)) {
            for (const Relationship& relationship : readRelationshipsAt(packageRelationships, QString())) {
                if (relationship.type.endsWith(u"/officeDocument"))
                    return relationship.part;
            }
        }
        return QStringLiteral("xl/workbook.xml");
    }

    QHash<QString, Relationship> readRelationships(const QString& part)
    {
        const QString relationships = relationshipsOf(part);
        if (!zip_.contains(relationships))
            return {};
        return readRelationshipsAt(relationships, folderOf(part));
    }

    QHash<QString, Relationship> readRelationshipsAt(const QString& relationshipsPart, const QString& folder)
    {
        QHash<QString, Relationship> relationships;
        parse(relationshipsPart, [&](const QXmlStreamReader& reader) {
            if (reader.name() != u"Relationship" || attribute(reader, u"TargetMode") == u"External")
                return;
            relationships.insert(attribute(reader, u"Id"),
                                 {attribute(reader, u"Type"), resolve(folder, attribute(reader, u"Target"))});
        });
        return relationships;
    }

    Workbook readWorkbook(const QString& part)
    {
        Workbook workbook;
        parse(part, [&](const QXmlStreamReader& reader) {
            if (reader.name() == u"sheet") {
                workbook.sheets.push_back({attribute(reader, u"name"), attribute(reader, u"id", true)});
            } else if (reader.name() == u"workbookPr") {
                const QString date1904 = attribute(reader, u"date1904");
                workbook.date1904 = date1904 == u"1" || date1904 == u"true";
            }
        });
        return workbook;
    }

    const SheetEntry& choose(const Workbook& workbook, const QString& wanted) const
    {
        QStringList names;
        for (std::size_t k = 0; k < workbook.sheets.size(); ++k) {
            if (isWantedSheet(workbook.sheets[k].name, wanted, k == 0))
                return workbook.sheets[k];
            names.append(workbook.sheets[k].name);
        }
        failNoSuchSheet(path_, wanted, names);
    }

    QStringList readSharedStrings(const QString& part)
    {
        QStringList strings;
        parse(part, [&](QXmlStreamReader& reader) {
            if (reader.name() == u"si")
                strings.append(richText(reader));
        });
        return strings;
    }

    // The number format of each cell style, by the style's index.
    std::vector<NumberFormat> readStyles(const QString& part)
    {
        QHash<int, QString> customCodes;
        std::vector<int> formatIds;
        parse(part, [&](QXmlStreamReader& reader) {
            if (reader.name() == u"numFmt") {
                customCodes.insert(attribute(reader, u"numFmtId").toInt(), attribute(reader, u"formatCode"));
            } else if (reader.name() == u"cellXfs") {
                while (reader.readNextStartElement()) {
                    if (reader.name() == u"xf")
                        formatIds.push_back(attribute(reader, u"numFmtId").toInt());
                    reader.skipCurrentElement();
                }
            }
        });
        std::vector<NumberFormat> formats;
        formats.reserve(formatIds.size());
        for (const int id : formatIds) {
            const auto custom = customCodes.constFind(id);
            formats.push_back(custom != customCodes.cend() ? customNumberFormat(*custom) : builtInNumberFormat(id));
        }
        return formats;
    }

    Table readSheet(const QString& part, const QString& sheetName, bool date1904)
    {
        date1904_ = date1904;
        TableBuilder builder(path_, sheetName);
        std::vector<MergedRange> merges;
        std::vector<SheetCell> cells;
        int lastRow = 0;
        parse(part, [&](QXmlStreamReader& reader) {
            if (reader.name() == u"row") {
                const QString number = attribute(reader, u"r");
                const int row = number.isEmpty() ? lastRow + 1 : number.toInt();
                if (row <= lastRow || row > kMaxSheetRows)
                    zip_.failDamaged(QStringLiteral("a(z) „%1” munkalap sorainak száma hibás").arg(sheetName));
                cells.clear();
                readRow(reader, sheetName, cells);
                if (reader.hasError())
                    zip_.failXml(part, reader);
                builder.addSheetRow(row, cells);
                lastRow = row;
            } else if (reader.name() == u"mergeCell") {
                merges.push_back(mergedRange(attribute(reader, u"ref"), sheetName));
            }
        });
        return builder.finish(merges);
    }

    void readRow(QXmlStreamReader& reader, const QString& sheetName, std::vector<SheetCell>& cells)
    {
        int column = 0;
        while (reader.readNextStartElement()) {
            if (reader.name() != u"c") {
                reader.skipCurrentElement();
                continue;
            }
            const QString reference = attribute(reader, u"r");
            if (!reference.isEmpty()) {
                const std::optional<CellPlace> place = cellPlace(reference);
                if (!place)
                    zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapon hibás a(z) „%2” cellahivatkozás")
                                         .arg(sheetName, reference));
                column = place->column;
            }
            if (column >= kMaxSheetColumns)
                zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapnak túl sok oszlopa van").arg(sheetName));
            const QString value = readCell(reader, sheetName);
            if (!value.isEmpty())
                cells.push_back({column, value});
            ++column;
        }
    }

    // The value of the cell at the reader, which is left at the cell's end.
    QString readCell(QXmlStreamReader& reader, const QString& sheetName)
    {
        const QString type = attribute(reader, u"t");
        const QString style = attribute(reader, u"s");
        QString stored;
        std::optional<QString> inlineText;
        while (reader.readNextStartElement()) {
            if (reader.name() == u"v")
                stored = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (reader.name() == u"is")
                inlineText = richText(reader);
            else
                reader.skipCurrentElement();
        }
        if (type == u"inlineStr")
            return inlineText.value_or(QString());
        if (stored.isEmpty())
            return {};
        if (type == u"s")
            return sharedString(stored, sheetName);
        if (type == u"b")
            return stored == u"1" ? booleanText(true) : stored == u"0" ? booleanText(false) : stored;
        if (type == u"d")
            return isoDateText(stored);
        if (type == u"str" || type == u"e")
            return cellText(stored);
        bool isNumber = false;
        const double number = stored.toDouble(&isNumber);
        if (!isNumber)
            return stored;
        const NumberFormat format = formatOfStyle(style);
        return format.isDateOrTime() ? serialText(number, format, date1904_) : numberText(number);
    }

    QString sharedString(const QString& stored, const QString& sheetName) const
    {
        bool ok = false;
        const int index = stored.toInt(&ok);
        if (!ok || index < 0 || index >= sharedStrings_.size())
            zip_.failDamaged(
                QStringLiteral("a(z) „%1” munkalap egy cellája nem létező szövegre hivatkozik").arg(sheetName));
        return sharedStrings_[index];
    }

    NumberFormat formatOfStyle(const QString& style) const
    {
        bool ok = false;
        const int index = style.toInt(&ok);
        if (!ok || index < 0 || static_cast<std::size_t>(index) >= formats_.size())
            return {};
        return formats_[static_cast<std::size_t>(index)];
    }

    MergedRange mergedRange(const QString& reference, const QString& sheetName) const
    {
        const qsizetype colon = reference.indexOf(u':');
        const std::optional<CellPlace> first = cellPlace(colon < 0 ? reference : reference.first(colon));
        const std::optional<CellPlace> last = cellPlace(colon < 0 ? reference : reference.sliced(colon + 1));
        if (!first || !last || last->row < first->row || last->column < first->column)
            zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapon hibás a(z) „%2” egyesített tartomány")
                                 .arg(sheetName, reference));
        return {first->row, last->row, first->column, last->column};
    }

    QString path_;
    ZipPackage zip_;
    QStringList sharedStrings_;
    std::vector<NumberFormat> formats_;
    bool date1904_ = false;
};

} // namespace

Table readXlsx(const QByteArray& bytes, const QString& path, const QString& sheet)
{
    return XlsxFile(bytes, path).read(sheet);
}

} // namespace table
