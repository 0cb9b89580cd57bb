#pragma once

#include "model/FileSystem.h"

#include <QDateTime>
#include <QString>

namespace fill {

// The log of what was printed from a data file, beside it: "<data>.brevaro-naplo.csv". A line for each
// job (its time, where the pages went, the rows as --rows takes them), so that after a paper jam the user
// sees where to go on from. A CSV file with ';', as Hungarian spreadsheets read it.
QString fillLogPathOf(const QString& dataPath);

// Adds a job's line to the log, starting the file with its header line. The file is replaced whole, so it
// holds its old lines or all of the new ones, whatever fails. Throws model::Error naming the file.
void appendFillLog(const QString& dataPath, const QDateTime& when, const QString& device, const QString& rows,
                   model::FileSystem& fileSystem = model::FileSystem::posix());

} // namespace fill
