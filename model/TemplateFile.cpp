#include "model/TemplateFile.h"

#include "model/Error.h"
#include "model/SafeFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <utility>

namespace model {
namespace {

constexpr auto kRecordSize = static_cast<qsizetype>(Nyomtatvany::kSize);

qsizetype recordStart(int recordNumber)
{
    return static_cast<qsizetype>(recordNumber - 1) * kRecordSize;
}

// Puts the record at its place in the file's bytes. One place past the last whole record means
// appending, which writes over a partial record lying there.
void putRecord(QByteArray& bytes, int recordNumber, const Nyomtatvany& record)
{
    const qsizetype start = recordStart(recordNumber);
    if (bytes.size() < start + kRecordSize)
        bytes.resize(start + kRecordSize);
    const RecordBytes encoded = record.encode();
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + start);
}

} // namespace

TemplateFile::TemplateFile(QString path, FileSystem& fileSystem)
    : path_(std::move(path)), fileSystem_(&fileSystem)
{
}

void TemplateFile::openOrCreate() const
{
    const QByteArray name = QFile::encodeName(path_);
    const int fd = fileSystem_->open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        throw Error(QStringLiteral("A(z) „%1” nyomtatványfájl nem nyitható meg és nem is hozható létre: %2")
                        .arg(path_, systemReason(error)));
    }
    fileSystem_->close(fd);
}

QByteArray TemplateFile::readBytes() const
{
    return readWholeFile(*fileSystem_, path_);
}

int TemplateFile::recordCount() const
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path_);
    if (fileSystem_->stat(name.constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return 0;
        throw Error(QStringLiteral("A(z) „%1” nyomtatványfájl nem érhető el: %2")
                        .arg(path_, systemReason(error)));
    }
    return recordCountOf(static_cast<qsizetype>(status.st_size));
}

Nyomtatvany TemplateFile::read(int recordNumber) const
{
    const QByteArray bytes = readBytes();
    if (recordNumber < 1 || recordNumber > recordCountOf(bytes.size()))
        failNoSuchRecord(recordNumber);
    return Nyomtatvany::decode(recordIn(bytes, recordNumber));
}

void TemplateFile::write(int recordNumber, const Nyomtatvany& record) const
{
    QByteArray bytes = readBytes();
    const int count = recordCountOf(bytes.size());
    if (recordNumber < 1 || recordNumber > count + 1)
        failNoSuchRecord(recordNumber);
    putRecord(bytes, recordNumber, record);
    replaceFile(*fileSystem_, path_, bytes);
}

void TemplateFile::append(const Nyomtatvany& record) const
{
    QByteArray bytes = readBytes();
    putRecord(bytes, recordCountOf(bytes.size()) + 1, record);
    replaceFile(*fileSystem_, path_, bytes);
}

void TemplateFile::remove(int recordNumber) const
{
    QByteArray bytes = readBytes();
    const int count = recordCountOf(bytes.size());
    if (recordNumber < 1 || recordNumber > count)
        failNoSuchRecord(recordNumber);
    bytes.truncate(recordStart(count + 1));
    bytes.remove(recordStart(recordNumber), kRecordSize);
    replaceFile(*fileSystem_, path_, bytes);
}

int TemplateFile::recordCountOf(qsizetype length)
{
    return static_cast<int>(length / kRecordSize);
}

std::span<const char, Nyomtatvany::kSize> TemplateFile::recordIn(const QByteArray& bytes, int recordNumber)
{
    Q_ASSERT(recordNumber >= 1 && recordNumber <= recordCountOf(bytes.size()));
    return std::span<const char, Nyomtatvany::kSize>(bytes.constData() + recordStart(recordNumber),
                                                     Nyomtatvany::kSize);
}

void TemplateFile::failNoSuchRecord(int recordNumber) const
{
    throw Error(QStringLiteral("A(z) „%1” nyomtatványfájlban nincs %2. rekord.").arg(path_).arg(recordNumber));
}

} // namespace model
