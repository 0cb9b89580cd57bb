#pragma once

#include "model/FileSystem.h"

#include <QByteArray>
#include <QString>

namespace model {

// Whole-file reading and crash-safe whole-file replacement. Both throw model::Error with a Hungarian
// message naming the file and the reason.

// Every byte of the file, read through one open file. A missing file reads as empty.
QByteArray readWholeFile(FileSystem& fileSystem, const QString& path);

// Makes `content` the file's whole content so that, whatever happens (an error, a crash, a power cut),
// the file holds either its old bytes or the new ones:
// the content goes into a new temporary file of a unique name beside the target (created exclusively),
// every byte is written and synced, the temporary file is renamed over the target and the folder is synced.
// The target keeps its permissions. When `path` is a symbolic link, the file it points to is replaced and
// the link stays. Any failure before the rename removes the temporary file and leaves the target untouched;
// a failure to sync the folder afterwards is reported although the new content is already in place.
void replaceFile(FileSystem& fileSystem, const QString& path, const QByteArray& content);

} // namespace model
