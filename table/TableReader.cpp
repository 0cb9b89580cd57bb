#include "table/Table.h"

#include "model/Error.h"
#include "table/CsvReader.h"
#include "table/OdsReader.h"
#include "table/TableFile.h"
#include "table/TextDecoding.h"
#include "table/XlsxReader.h"

#include <QFileInfo>

namespace table {

std::optional<Encoding> encodingNamed(const QString& name)
{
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

Table readTable(const QString& path, const ReadOptions& options, model::FileSystem& fileSystem)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    const bool text = extension == u"csv" || extension == u"tsv" || extension == u"txt";
    if (!text && extension != u"xlsx" && extension != u"ods") {
        throw model::Error(QStringLiteral("A(z) „%1” nem olvasható be táblázatként: csak .csv, .tsv, .txt, .xlsx "
                                          "vagy .ods kiterjesztésű fájl lehet.")
                               .arg(path));
    }
    const QByteArray bytes = readTableFile(path, fileSystem);
    if (text)
        return readCsv(decodeText(bytes, options.encoding, path), path);
    if (extension == u"xlsx")
        return readXlsx(bytes, path, options.sheet);
    return readOds(bytes, path, options.sheet);
}

} // namespace table
