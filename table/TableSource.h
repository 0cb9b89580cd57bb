#pragma once

#include "model/FileSystem.h"
#include "table/Table.h"
#include "table/TableFile.h"
#include "table/TableFormat.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace table {

// A table read from its file at each reading, its rows never held: a batch reads it once to check the
// rows and once to print them, and its memory does not grow with them. What it keeps is its header, the
// numbers of its rows, what belongs to the whole file (see TableFormat.h) and a print of the file's bytes:
// every reading after the first gives rows only from the very bytes the first read, and a file changed
// since is refused (model::Error) before a row of the change is given out.
class TableSource final : public RowSource {
public:
    // The table at `path`, read as readTable reads it (Table.h); nothing is read until forEachRow. A
    // file whose extension is no table's is refused at once.
    TableSource(QString path, const ReadOptions& options = {},
                model::FileSystem& fileSystem = model::FileSystem::posix());

    const QString& path() const { return path_; }
    // What the file is read through.
    model::FileSystem& fileSystem() const { return fileSystem_; }
    const QStringList& header() const override { return header_; }
    const std::vector<int>& lineOfRow() const override { return lineOfRow_; }
    void forEachRow(const RowVisit& visit) override;

private:
    QString path_;
    model::FileSystem& fileSystem_;
    std::unique_ptr<TableFormat> format_;
    FilePrint print_;
    QStringList header_;
    std::vector<int> lineOfRow_;
    bool counted_ = false; // a reading went through every row
};

} // namespace table
