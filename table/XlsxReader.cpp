/*
 * Reads one sheet of an XLSX package into rows for a RowSink, in two passes over the package. The
 * first pass, learn, follows the package relationships to the workbook and picks the sheet. It
 * also reads the shared strings, the cell styles' number formats and the sheet's merged ranges
 * into a HeldParts, which XlsxFormat keeps across readings. Each reading then streams the sheet
 * part again with readRows, turning each cell into text through readCell and handing rows to a
 * TableBuilder, which may stop the parse early. Every part is parsed as it unpacks, and damage is
 * refused through ZipPackage::failDamaged.
 */
#include "table/XlsxReader.h"

#include "table/CellReference.h"
#include "table/SharedStrings.h"
#include "table/SheetChoice.h"
#include "table/SheetValues.h"
#include "table/TableBuilder.h"
#include "table/TableFormat.h"
#include "table/ZipPackage.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace table {
namespace {

// The kind of file named in ZipPackage's error messages.
const QString kXlsx = QStringLiteral("XLSX");

struct Relationship {
    QString type;
    // The relationship's type URI; only its ending is compared, so strict and transitional
    // namespaces both match.
    QString part; // the target, as a part name of the package
};

struct SheetEntry {
    QString name;
    // The sheet's relationship id, looked up in the workbook's relationships to find the sheet's
    // part.
    QString relationship;
};

struct Workbook {
    std::vector<SheetEntry> sheets;
    bool date1904 = false;
};

// The folder part of a part name: "xl/workbook.xml" gives "xl", and a name with no slash gives an
// empty folder.
QString folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.first(slash);
}

// Where the relationships of `part` are kept: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels".
QString relationshipsOf(const QString& part)
{
    const QString folder = folderOf(part);
    // With no folder, the whole part is the name, so "workbook.xml" gives
    // "_rels/workbook.xml.rels".
    const QString name = part.sliced(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + name + QStringLiteral(".rels");
}

// A target is relative to the folder of the part whose relationships name it, unless it starts
// with a slash, which means the package root. Folder "xl" and target "worksheets/sheet1.xml" give
// "xl/worksheets/sheet1.xml"; "/xl/styles.xml" gives "xl/styles.xml"; cleanPath also folds "..",
// so "xl" with "../docProps/app.xml" gives "docProps/app.xml".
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
        // With `namespaced` false only an attribute without a namespace matches, and with it true
        // only one with a namespace matches. This is how a sheet's relationship id is told apart
        // from a plain attribute of the same local name.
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
        // An escape is exactly seven characters, "_x", four hex digits and "_", so its last
        // underscore must lie inside the string. In "a_x000D_b" the escape starts at 1 and ends at
        // 7, and the loop then goes on at 8 with "b".
        if (stored[at] == u'_' && at + 6 < stored.size() && stored[at + 1] == u'x' && stored[at + 6] == u'_') {
            bool ok = false;
            const ushort code = stored.sliced(at + 2, 4).toUShort(&ok, 16);
            // Text that only looks like an escape, such as "_xZZZZ_", fails the hex conversion and
            // is copied one character at a time.
            if (ok) {
                text += QChar(code);
                at += 6;
                continue;
            }
        }
        text += stored[at];
    }
    // CR LF is folded first so that it becomes one "\n" rather than two; a lone CR, including one
    // decoded from "_x000D_", becomes "\n" too.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The text of a shared or inline string: its <t>, or the <t> of each of its runs; phonetic runs are left out.
QString richText(QXmlStreamReader& reader)
{
    QString text;
    // The reader starts at the <si> or <is> element, and this loop ends at its end element. Text
    // that is directly inside it and outside any <t> is not taken.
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
    // The escapes are decoded once, over the joined text of all runs.
    return cellText(text);
}

// What belongs to the whole file rather than to its rows, learnt by the first reading.
struct HeldParts {
    QString sheetPart;
    QString sheetName;
    bool date1904 = false;
    SharedStrings sharedStrings;
    std::vector<NumberFormat> formats;
    std::vector<MergedRange> merges;
};

// Reads the parts of one opened package. learn must come before readRows, because readRows needs
// the HeldParts it fills; readCell and the methods it calls read through held_, which readRows
// sets.
class XlsxFile {
public:
    XlsxFile(ZipPackage& zip, const QString& path) : path_(path), zip_(zip) {}

    // The workbook, with its sheets and the relationships that name their parts.
    Workbook workbook()
    {
        // Kept for learn, which needs the workbook's part to find the workbook's relationships.
        workbookPart_ = officeDocument();
        return readWorkbook(workbookPart_);
    }

    HeldParts learn(const QString& wanted)
    {
        const Workbook book = workbook();
        // When the workbook has no relationships part, this is empty, and the sheet lookup below
        // refuses the file as damaged.
        const QHash<QString, Relationship> relationships = readRelationships(workbookPart_);
        const SheetEntry& sheet = choose(book, wanted);
        const auto sheetRelationship = relationships.constFind(sheet.relationship);
        if (sheetRelationship == relationships.cend())
            zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapja nem található benne").arg(sheet.name));
        HeldParts held;
        held.sheetPart = sheetRelationship->part;
        held.sheetName = sheet.name;
        held.date1904 = book.date1904;
        // The shared strings and styles are found by relationship type rather than by a fixed part
        // name. A file without them keeps an empty string table and no formats.
        for (const Relationship& relationship : relationships) {
            if (relationship.type.endsWith(u"/sharedStrings"))
                held.sharedStrings = readSharedStrings(relationship.part);
            else if (relationship.type.endsWith(u"/styles"))
                held.formats = readStyles(relationship.part);
        }
        // A sheet's merged ranges come after its rows: they are read first, so that each row can be given
        // out with its merged values as it is read.
        parse(held.sheetPart, [&](QXmlStreamReader& reader) {
            // Skipping the rows here keeps this first pass from reading every cell.
            if (reader.name() == u"sheetData")
                reader.skipCurrentElement();
            else if (reader.name() == u"mergeCell")
                held.merges.push_back(mergedRange(attribute(reader, u"ref"), held.sheetName));
        });
        return held;
    }

    void readRows(HeldParts& held, const RowSink& sink)
    {
        // Points at the caller's HeldParts, which must outlive this reading; readCell reads the
        // shared strings, formats and date system through it.
        held_ = &held;
        TableBuilder builder(path_, held.sheetName, sink);
        // The merges are given before any row, so that the builder can fill merged values as rows
        // arrive.
        for (const MergedRange& merge : held.merges)
            builder.addMerge(merge);
        std::vector<SheetCell> cells;
        int lastRow = 0;
        parse(
            held.sheetPart,
            [&](QXmlStreamReader& reader) {
                if (reader.name() != u"row")
                    return;
                const QString number = attribute(reader, u"r");
                // A row without a number follows the last one read. After row 3, such a row is row
                // 4, and the first such row of a sheet is row 1.
                const int row = number.isEmpty() ? lastRow + 1 : number.toInt();
                // Rows must rise strictly and stay within kMaxSheetRows. A number that does not
                // convert reads as 0 and is refused here, as is a repeated or falling row number.
                if (row <= lastRow || row > kMaxSheetRows)
                    zip_.failDamaged(QStringLiteral("a(z) „%1” munkalap sorainak száma hibás").arg(held.sheetName));
                cells.clear();
                readRow(reader, held.sheetName, cells);
                // A row cut short by malformed XML is not passed on; parse then reports the XML
                // error.
                if (reader.hasError())
                    return;
                builder.addSheetRow(row, cells);
                lastRow = row;
            },
            [&] { return builder.ended(); });
        builder.finish();
    }

private:
    // Parses `part` as it unpacks, with `handle` called at each start element, until `enough` says so;
    // refuses malformed XML and a part that does not unpack intact.
    template <typename Handle>
    void parse(const QString& part, Handle handle, const std::function<bool()>& enough = {})
    {
        // select in ZipPackage checks the part's presence, encryption and size before it is
        // opened.
        const std::unique_ptr<ZipPart> unpacking = zip_.open(part);
        QXmlStreamReader reader(&unpacking->device());
        while (!reader.atEnd() && !reader.hasError()) {
            // `handle` may read further into the element, such as a whole row, before the loop
            // goes on.
            if (reader.readNext() == QXmlStreamReader::StartElement)
                handle(reader);
            // An early stop returns before requireWhole, so the rest of the part is never unpacked
            // or checked.
            if (enough && enough())
                return;
        }
        if (reader.hasError())
            unpacking->failXml(reader);
        unpacking->requireWhole();
    }

    // The workbook's part, as the package's relationships name it.
    QString officeDocument()
    {
        const QString packageRelationships = QStringLiteral("_rels/.rels");
        if (zip_.contains(packageRelationships)) {
            // The package's own relationships resolve from the package root, hence the empty
            // folder.
            for (const Relationship& relationship : readRelationshipsAt(packageRelationships, QString())) {
                if (relationship.type.endsWith(u"/officeDocument"))
                    return relationship.part;
            }
        }
        // The part name used when the package names no office document.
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
            // External targets, such as links, are not parts of the package and are left out.
            if (reader.name() != u"Relationship" || attribute(reader, u"TargetMode") == u"External")
                return;
            // A repeated Id keeps the later relationship.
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
                // The relationship id is the namespaced "id", not a plain one.
                workbook.sheets.push_back({attribute(reader, u"name"), attribute(reader, u"id", true)});
            } else if (reader.name() == u"workbookPr") {
                const QString date1904 = attribute(reader, u"date1904");
                // Any other value, or no attribute, leaves the 1900 date system.
                workbook.date1904 = date1904 == u"1" || date1904 == u"true";
            }
        });
        return workbook;
    }

    const SheetEntry& choose(const Workbook& workbook, const QString& wanted) const
    {
        // The names seen so far are collected only for the error message. When a sheet matches,
        // the loop returns; when none does, every name is listed.
        QStringList names;
        for (std::size_t k = 0; k < workbook.sheets.size(); ++k) {
            // The flag tells isWantedSheet which sheet is first, so that an empty `wanted` can
            // pick it.
            if (isWantedSheet(workbook.sheets[k].name, wanted, k == 0))
                return workbook.sheets[k];
            names.append(workbook.sheets[k].name);
        }
        failNoSuchSheet(path_, wanted, names);
    }

    SharedStrings readSharedStrings(const QString& part)
    {
        SharedStrings strings(path_);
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
                // Custom codes are keyed by their id. An id with a custom code takes that code
                // over a built-in format of the same id.
                customCodes.insert(attribute(reader, u"numFmtId").toInt(), attribute(reader, u"formatCode"));
            } else if (reader.name() == u"cellXfs") {
                while (reader.readNextStartElement()) {
                    if (reader.name() == u"xf")
                        formatIds.push_back(attribute(reader, u"numFmtId").toInt());
                    // Each child is skipped whatever its name, so the loop only ever sees the
                    // direct children of cellXfs.
                    reader.skipCurrentElement();
                }
            }
        });
        std::vector<NumberFormat> formats;
        formats.reserve(formatIds.size());
        for (const int id : formatIds) {
            const auto custom = customCodes.constFind(id);
            // A cell style whose id has no custom code falls back to the built-in format of that
            // id.
            formats.push_back(custom != customCodes.cend() ? customNumberFormat(*custom) : builtInNumberFormat(id));
        }
        return formats;
    }

    void readRow(QXmlStreamReader& reader, const QString& sheetName, std::vector<SheetCell>& cells)
    {
        // A cell with no reference takes the column after the previous cell, and the first such
        // cell of a row takes column 0. After "C5", an unreferenced cell lands one column to its
        // right.
        int column = 0;
        while (reader.readNextStartElement()) {
            if (reader.name() != u"c") {
                reader.skipCurrentElement();
                continue;
            }
            const QString reference = attribute(reader, u"r");
            if (!reference.isEmpty()) {
                const std::optional<CellPlace> place = cellPlace(reference);
                // failDamaged throws, so place is only used when the reference parsed.
                if (!place)
                    zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapon hibás a(z) „%2” cellahivatkozás")
                                         .arg(sheetName, reference));
                column = place->column;
            }
            if (column >= kMaxSheetColumns)
                zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapnak túl sok oszlopa van").arg(sheetName));
            const QString value = readCell(reader, sheetName);
            // Empty cells are left out of `cells`, but the column still advances past them.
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
        // The children are read before the type is looked at, because <v> and <is> may come in
        // either order.
        while (reader.readNextStartElement()) {
            if (reader.name() == u"v")
                stored = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (reader.name() == u"is")
                inlineText = richText(reader);
            else
                reader.skipCurrentElement();
        }
        // An inline string's value is only its <is>; a <v> beside it is ignored.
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
        // A value without a type that is no number is returned as it is stored.
        if (!isNumber)
            return stored;
        const NumberFormat format = formatOfStyle(style);
        // Only numbers whose style has a date or time format become date text, and the workbook's
        // date system decides the serial's epoch.
        return format.isDateOrTime() ? serialText(number, format, held_->date1904) : numberText(number);
    }

    QString sharedString(const QString& stored, const QString& sheetName)
    {
        bool ok = false;
        const int index = stored.toInt(&ok);
        // A non-numeric or out-of-range index refuses the whole file as damaged.
        if (!ok || index < 0 || index >= held_->sharedStrings.size())
            zip_.failDamaged(
                QStringLiteral("a(z) „%1” munkalap egy cellája nem létező szövegre hivatkozik").arg(sheetName));
        return held_->sharedStrings.at(index);
    }

    NumberFormat formatOfStyle(const QString& style) const
    {
        bool ok = false;
        const int index = style.toInt(&ok);
        // A missing, non-numeric or out-of-range style gives the default format, so the number is
        // shown as a plain number.
        if (!ok || index < 0 || static_cast<std::size_t>(index) >= held_->formats.size())
            return {};
        return held_->formats[static_cast<std::size_t>(index)];
    }

    MergedRange mergedRange(const QString& reference, const QString& sheetName) const
    {
        const qsizetype colon = reference.indexOf(u':');
        // A single reference such as "C3" is a one-cell range, with its first and last place the
        // same.
        const std::optional<CellPlace> first = cellPlace(colon < 0 ? reference : reference.first(colon));
        const std::optional<CellPlace> last = cellPlace(colon < 0 ? reference : reference.sliced(colon + 1));
        // A range must run from its top-left to its bottom-right; "B2:A1" is refused.
        if (!first || !last || last->row < first->row || last->column < first->column)
            zip_.failDamaged(QStringLiteral("a(z) „%1” munkalapon hibás a(z) „%2” egyesített tartomány")
                                 .arg(sheetName, reference));
        return {first->row, last->row, first->column, last->column};
    }

    QString path_;
    ZipPackage& zip_;
    QString workbookPart_;
    // Set by readRows; null until then.
    HeldParts* held_ = nullptr;
};

class XlsxFormat final : public TableFormat {
public:
    XlsxFormat(QString path, QString sheet) : path_(std::move(path)), sheet_(std::move(sheet)) {}

    // Each reading opens the package afresh on `file`, but learns the file's parts only the first
    // time. Later readings reuse the shared strings, formats and merges and only stream the rows
    // again.
    void read(TableFile& file, const RowSink& sink) override
    {
        ZipPackage zip(file, path_, kXlsx);
        XlsxFile xlsx(zip, path_);
        if (!held_)
            held_ = xlsx.learn(sheet_);
        xlsx.readRows(*held_, sink);
    }

private:
    QString path_;
    QString sheet_;
    // Empty until the first reading; kept so that later readings skip learn.
    std::optional<HeldParts> held_;
};

} // namespace

std::unique_ptr<TableFormat> xlsxFormat(const QString& path, const QString& sheet)
{
    return std::make_unique<XlsxFormat>(path, sheet);
}

QStringList xlsxSheetNames(TableFile& file, const QString& path)
{
    ZipPackage zip(file, path, kXlsx);
    QStringList names;
    // Only the workbook part is read, so neither the shared strings nor the sheets are unpacked.
    for (const SheetEntry& sheet : XlsxFile(zip, path).workbook().sheets)
        names.append(sheet.name);
    return names;
}

} // namespace table
