/*
 * Reads tables through the format their extension names: it chooses the format, reads a whole
 * table into memory through a row source, and lists a spreadsheet's sheets. TextFormat resolves
 * the text encoding on its first reading and reuses it on every later one. Both readTable and
 * sheetNames check the file again after reading, so a changed file is reported rather than a
 * damaged one.
 */
#include "table/Table.h"

#include "model/Error.h"
#include "table/CsvReader.h"
#include "table/OdsReader.h"
#include "table/TableFile.h"
#include "table/TableFormat.h"
#include "table/TableSource.h"
#include "table/TextDecoding.h"
#include "table/XlsxReader.h"

#include <QFileInfo>

#include <optional>

namespace table {
namespace {

enum class Kind { Text, Xlsx, Ods };

Kind kindOf(const QString& path)
{
    // The extension is compared in lower case and taken after the last dot, so "a.tar.CSV" is a
    // text table.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"csv" || extension == u"tsv" || extension == u"txt")
        return Kind::Text;
    if (extension == u"xlsx")
        return Kind::Xlsx;
    if (extension == u"ods")
        return Kind::Ods;
    throw model::Error(QStringLiteral("A(z) „%1” nem olvasható be táblázatként: csak .csv, .tsv, .txt, .xlsx "
                                      "vagy .ods kiterjesztésű fájl lehet.")
                           .arg(path));
}

class TextFormat final : public TableFormat {
public:
    TextFormat(QString path, Encoding encoding) : path_(std::move(path)), told_(encoding) {}

    void read(TableFile& file, const RowSink& sink) override
    {
        // Detecting the encoding scans the whole file, so it happens only on the first reading and
        // the result is kept.
        if (!encoding_)
            encoding_ = resolveEncoding(file, told_);
        TextLines lines(file, *encoding_, path_);
        // An empty sheet name makes messages use a text table's wording and its column numbers.
        TableBuilder builder(path_, QString(), sink);
        readCsv(lines, path_, builder);
    }

private:
    QString path_;
    Encoding told_;
    std::optional<TextEncoding> encoding_;
};

} // namespace

void HeldTable::forEachRow(const RowVisit& visit)
{
    for (std::size_t index = 0; index < table_.rows.size(); ++index) {
        if (!visit(index, {table_.lineOfRow[index], table_.rows[index]}))
            return;
    }
}

std::optional<Encoding> encodingNamed(const QString& name)
{
    // Names are trimmed and lowercased, so " UTF8 " gives Utf8; an unknown name gives nullopt.
    const QString key = name.trimmed().toLower();
    if (key == u"utf-8" || key == u"utf8")
        return Encoding::Utf8;
    if (key == u"utf-16" || key == u"utf16")
        return Encoding::Utf16;
    if (key == u"windows-1250" || key == u"cp1250")
        return Encoding::Windows1250;
    if (key == u"iso-8859-2" || key == u"latin2")
        return Encoding::Iso8859_2;
    return std::nullopt;
}

std::unique_ptr<TableFormat> formatOf(const QString& path, const ReadOptions& options)
{
    switch (kindOf(path)) {
    case Kind::Text: return std::make_unique<TextFormat>(path, options.encoding);
    case Kind::Xlsx: return xlsxFormat(path, options.sheet);
    case Kind::Ods: return odsFormat(path, options.sheet);
    }
    // Reached only for a value outside the enum, because kindOf throws for any other extension.
    return {};
}

Table readTable(RowSource& source)
{
    Table table;
    source.forEachRow([&](std::size_t, const TableRow& row) {
        table.rows.push_back(row.cells);
        table.lineOfRow.push_back(row.line);
        return true;
    });
    // The header is taken after the reading, because the source learns it while reading.
    table.header = source.header();
    return table;
}

Table readTable(const QString& path, const ReadOptions& options, model::FileSystem& fileSystem)
{
    TableSource source(path, options, fileSystem);
    return readTable(source);
}

QStringList sheetNames(const QString& path, model::FileSystem& fileSystem)
{
    const Kind kind = kindOf(path);
    if (kind == Kind::Text)
        return {};
    FilePrint print;
    TableFile file(path, fileSystem, print);
    try {
        const QStringList names = kind == Kind::Xlsx ? xlsxSheetNames(file, path) : odsSheetNames(file, path);
        file.requireUnchanged();
        return names;
    } catch (const model::Error&) {
        // The file is checked first, so a change is reported in place of the error it caused.
        file.requireUnchanged();
        throw;
    }
}

} // namespace table
