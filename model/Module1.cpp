/*
 * Runs the template operations over one shared record buffer: each reads or writes through
 * TemplateFile, and every lookup leaves the record it stopped at decoded in the buffer for the
 * calls that follow.
 */
#include "model/Module1.h"

#include "model/Numbers.h"
#include "model/Trim.h"

namespace model {

void Module1::readRecord(const TemplateFile& file, int recordNumber)
{
    buffer = file.read(recordNumber);
}

void Module1::writeRecord(const TemplateFile& file, int recordNumber) const
{
    file.write(recordNumber, buffer);
}

QStringList Module1::listNames(const TemplateFile& file)
{
    const QByteArray bytes = file.readBytes();
    // Only whole records count, going by the length of the bytes read at once; the walk takes just
    // the names, and decodes the last record alone into the buffer.
    const int count = TemplateFile::recordCountOf(bytes.size());
    QStringList names;
    names.reserve(count);
    for (int k = 1; k <= count; ++k)
        names.append(nevOf(TemplateFile::recordIn(bytes, k)));
    if (count > 0)
        buffer = Nyomtatvany::decode(TemplateFile::recordIn(bytes, count));
    return names;
}

int Module1::find(const TemplateFile& file, QStringView entryText)
{
    const QByteArray bytes = file.readBytes();
    const int count = TemplateFile::recordCountOf(bytes.size());
    const QString wanted = trimSpaces(entryText);
    for (int k = 1; k <= count; ++k) {
        if (trimSpaces(nevOf(TemplateFile::recordIn(bytes, k))) == wanted) {
            buffer = Nyomtatvany::decode(TemplateFile::recordIn(bytes, k));
            return k;
        }
    }
    if (count > 0)
        buffer = Nyomtatvany::decode(TemplateFile::recordIn(bytes, count));
    return 0;
}

std::int16_t Module1::nextSorszam(const TemplateFile& file)
{
    const int count = file.recordCount();
    if (count == 0)
        return 1;
    readRecord(file, count);
    // One past the last record's Sorszam, not the largest: Sorszam 5, 9 and 7 in records 1 to 3
    // give 8.
    return int16FromNumber(buffer.Sorszam + 1, u"Sorszam");
}

} // namespace model
