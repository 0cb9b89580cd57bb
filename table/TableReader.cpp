#include "table/Table.h"

#include "model/Error.h"
#include "table/CsvReader.h"
#include "table/OdsReader.h"
#include "table/TableFile.h"
#include "table/TextDecoding.h"
#include "table/XlsxReader.h"

#include <QFileInfo>

namespace table {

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
