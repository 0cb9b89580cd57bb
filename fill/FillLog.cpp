/*
 * Keeps a semicolon-separated log beside a data file, one line per print job. appendFillLog reads
 * the existing log whole if there is one, starts it with a header line when it is empty or
 * missing, appends the job's line and writes everything back through model::replaceFile.
 */
#include "fill/FillLog.h"

#include "model/SafeFile.h"

#include <QFile>

#include <fcntl.h>

namespace fill {

namespace {

// A value as a CSV field: quoted when it holds the separator, a quote or a line break.
QString csvField(const QString& value)
{
    // Example: a"b;c becomes "a""b;c": the value is wrapped in quotes and each inner quote is
    // doubled.
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString fillLogPathOf(const QString& dataPath)
{
    return dataPath + QStringLiteral(".brevaro-naplo.csv");
}

void appendFillLog(const QString& dataPath, const QDateTime& when, const QString& device, const QString& rows,
                   model::FileSystem& fileSystem)
{
    const QString path = fillLogPathOf(dataPath);
    const QByteArray encoded = QFile::encodeName(path);
    QByteArray content;
    {
        const model::OpenFile file = model::openRegularFile(fileSystem, encoded, O_RDONLY);
        // A log that cannot be opened leaves content empty, which starts a fresh file with the
        // header line.
        if (file.fd >= 0)
            content = model::readAll(file, encoded);
    }
    if (content.isEmpty())
        content = QStringLiteral("Idő;Nyomtató;Sorok\n").toUtf8();
    else if (!content.endsWith('\n'))
        content += '\n';
    // The time is written unquoted, since its format holds no separator.
    const QString line = QStringList{when.toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss")), csvField(device), csvField(rows)}
                             .join(QLatin1Char(';'));
    content += line.toUtf8() + '\n';
    model::replaceFile(fileSystem, path, content);
}

} // namespace fill
