#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace toolkit {

// A picture file as it stood when it was read, told apart from any later change of it: the file its path
// leads to (links followed), its size, its time of change to the nanosecond, and its inode, since a file
// renamed into its place is another file even with the same size and time. The time the system last changed
// the file's entry is kept beside its time of change, which a writer may set back (a copy that keeps the
// original's times).
struct PictureFileStamp {
    QString canonicalPath;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 statusChangedNs = 0;
    quint64 inode = 0;
    friend bool operator==(const PictureFileStamp&, const PictureFileStamp&) = default;
};

// The stamp of the file at `path` as it stands now; none when it cannot be had.
std::optional<PictureFileStamp> stampOfPictureFile(const QString& path);

// A file's times advance by the file system's clock tick, which is coarse (a few milliseconds, two seconds on
// some disks): a file written again within the tick of its last write, at the same size, keeps its stamp. Only
// a file whose last change lies this long before it is read is sure to get a new stamp at its next write.
inline constexpr qint64 PictureFileSettleNs = 2'000'000'000;
// Whether the file `stamp` names, as the stamp tells it, was last written at least PictureFileSettleNs ago (by
// the system's clock now), so that any later write gives it a new stamp: a later time of change, or, from a
// writer that sets that time back, a later entry change. A time of change in the future is not settled.
bool isSettled(const PictureFileStamp& stamp);

// Copies of picture files at the size a screen shows them, kept between runs as image viewers keep their
// thumbnails, so that showing a large scan again reads a small file instead of decoding the scan. They lie
// in the user's cache folder, brevaro/shown-pictures under $XDG_CACHE_HOME (~/.cache when it is not set),
// one PNG file a picture file and size, named after both and holding the stamp it was made from. PNG keeps
// the pixels exactly, so the copy read back looks as the one decoded from the scan; at zlib's fastest level
// it is a thirtieth of a 600-dpi JPEG scan's size and decodes in a fiftieth of the scan's full decode (a
// JPEG of the copy decodes no faster and blurs the scan's fine red print). The cache is only ever a help:
// a folder that cannot be written, or a full disk, leaves the pictures uncached without a word.

// The folder the copies are kept in.
QString shownCopiesFolder();
// The most the folder holds: beyond it the copies used longest ago are removed.
inline constexpr qint64 ShownCopiesLimitBytes = qint64{64} * 1024 * 1024;

// The copy kept of the file `stamp` names at `size` pixels, when one was made of the file as the stamp
// tells it; a null image otherwise. A copy read counts as just used.
QImage keptShownCopy(const PictureFileStamp& stamp, QSize size);
// Keeps `shown` as the copy of the file `stamp` names at its size, written whole or not at all, in place of
// one made of an earlier state of the file; then the folder is brought back within ShownCopiesLimitBytes. The
// caller has found the stamp settled (isSettled) before reading the file the copy was decoded from.
void keepShownCopy(const PictureFileStamp& stamp, const QImage& shown);

} // namespace toolkit
