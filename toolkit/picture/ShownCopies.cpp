#include "toolkit/picture/ShownCopies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace toolkit {

namespace {

// The PNG text entry that holds what a copy was made from.
const QString MadeFromKey = QStringLiteral("Brevaro-MadeFrom");

// zlib's fastest level: a copy compressed harder is hardly smaller and takes far longer to write.
constexpr int CopyCompression = 1;

QString hexDigest(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// One file a picture file and size: a copy made of a later state of the file takes the earlier one's place.
QString copyPath(const PictureFileStamp& stamp, QSize size)
{
    return shownCopiesFolder() + QLatin1Char('/') +
           hexDigest(stamp.canonicalPath + QLatin1Char('\n') + sizeText(size)) + QStringLiteral(".png");
}

// Everything the copy depends on, hashed: a text entry's value must survive the PNG writer, which folds
// white space.
QString madeFrom(const PictureFileStamp& stamp, QSize size)
{
    return hexDigest(QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6")
                         .arg(stamp.canonicalPath)
                         .arg(stamp.size)
                         .arg(stamp.modifiedNs)
                         .arg(stamp.statusChangedNs)
                         .arg(stamp.inode)
                         .arg(sizeText(size)));
}

qint64 nanoseconds(const timespec& time)
{
    return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Brings the folder back within its limit, the copies used longest ago going first. A file that cannot be
// removed is left for the next time.
void trimFolder()
{
    const QFileInfoList files =
        QDir(shownCopiesFolder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time);
    qint64 kept = 0;
    for (const QFileInfo& file : files) {
        kept += file.size();
        if (kept > ShownCopiesLimitBytes) {
            QFile::remove(file.filePath());
        }
    }
}

} // namespace

std::optional<PictureFileStamp> stampOfPictureFile(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    struct stat status {};
    if (canonical.isEmpty() || ::stat(QFile::encodeName(canonical).constData(), &status) != 0) {
        return std::nullopt;
    }
    return PictureFileStamp{canonical, static_cast<qint64>(status.st_size), nanoseconds(status.st_mtim),
                            nanoseconds(status.st_ctim), static_cast<quint64>(status.st_ino)};
}

bool isSettled(const PictureFileStamp& stamp)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now) - stamp.modifiedNs >= PictureFileSettleNs;
}

QString shownCopiesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/brevaro/shown-pictures");
}

QImage keptShownCopy(const PictureFileStamp& stamp, QSize size)
{
    const QString path = copyPath(stamp, size);
    QImageReader reader(path, "png");
    if (!reader.canRead() || reader.size() != size || reader.text(MadeFromKey) != madeFrom(stamp, size)) {
        return {};
    }
    QImage copy = reader.read();
    if (copy.size() != size) {
        return {};
    }
    // Its time of change is when it was last used, which trimming the folder goes by.
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
    return copy;
}

void keepShownCopy(const PictureFileStamp& stamp, const QImage& shown)
{
    if (shown.isNull() || !QDir().mkpath(shownCopiesFolder())) {
        return;
    }
    QSaveFile file(copyPath(stamp, shown.size()));
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    QImageWriter writer(&file, "png");
    writer.setCompression(CopyCompression);
    writer.setText(MadeFromKey, madeFrom(stamp, shown.size()));
    if (!writer.write(shown)) {
        file.cancelWriting();
        return;
    }
    // QSaveFile syncs the new file before it renames it over the old one.
    if (file.commit()) {
        trimFolder();
    }
}

} // namespace toolkit
