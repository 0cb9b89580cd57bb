#include "table/TableFile.h"

#include "model/Error.h"
#include "model/SafeFile.h"
#include "model/TemplateFile.h"
#include "table/Table.h"

#include <QFile>

#include <fcntl.h>

namespace table {
namespace {

[[noreturn]] void failChanged(const QString& path)
{
    throw model::Error(QStringLiteral("A(z) „%1” táblázat olvasás közben megváltozott. Próbálja újra, amikor "
                                      "már semmi sem írja.")
                           .arg(path));
}

bool unchangedSince(model::FileSystem& fileSystem, const QByteArray& name, const model::FileStamp& before)
{
    struct stat now {};
    return fileSystem.stat(name.constData(), &now) == 0 && model::FileStamp::of(now) == before;
}

} // namespace

QByteArray readTableFile(const QString& path, model::FileSystem& fileSystem)
{
    const QByteArray name = QFile::encodeName(path);
    const model::OpenFile file = model::openRegularFile(fileSystem, name, O_RDONLY,
                                                        QStringLiteral("A(z) „%1” táblázat nem nyitható meg: %2"));
    if (file.fd < 0)
        throw model::Error(QStringLiteral("A(z) „%1” táblázat nem található.").arg(path));
    const model::FileStamp before = model::FileStamp::of(file.status);
    const qint64 size = file.status.st_size;
    if (size > kMaxFileBytes) {
        throw model::Error(QStringLiteral("A(z) „%1” táblázat túl nagy (%2 MB); legfeljebb %3 MB-os táblázat "
                                          "olvasható be.")
                               .arg(path)
                               .arg((size + (1 << 20) - 1) >> 20)
                               .arg(kMaxFileBytes >> 20));
    }
    if (size == 0)
        throw model::Error(QStringLiteral("A(z) „%1” táblázat üres.").arg(path));
    // Exactly the size found on opening: a file that grows meanwhile is not followed for ever.
    QByteArray bytes(size, Qt::Uninitialized);
    try {
        model::readFully(file, bytes.data(), size, 0, name);
    } catch (const model::Error&) {
        if (!unchangedSince(fileSystem, name, before))
            failChanged(path);
        throw;
    }
    if (!unchangedSince(fileSystem, name, before))
        failChanged(path);
    return bytes;
}

} // namespace table
