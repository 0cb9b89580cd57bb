#pragma once

#include "tests/table/RealFileSystem.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tabletest {

// The real file system, counting the readings of the file it watches: each opens it once.
class CountedReadings final : public RealFileSystem {
public:
    CountedReadings() = default;
    explicit CountedReadings(const QString& path) : watched(QFile::encodeName(path)) {}

    int open(const char* path, int flags, mode_t mode) override
    {
        if (watched == path)
            ++readings;
        return RealFileSystem::open(path, flags, mode);
    }

    QByteArray watched;
    int readings = 0;
};

} // namespace tabletest
