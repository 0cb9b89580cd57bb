/*
 * Each reading opens a fresh TableFile against the kept print, so every reading after the first
 * gives only the bytes the first one found. Line numbers are kept only from a reading that went
 * through every row.
 */
#include "table/TableSource.h"

#include "model/Error.h"

#include <utility>

namespace table {

TableSource::TableSource(QString path, const ReadOptions& options, model::FileSystem& fileSystem)
    : path_(std::move(path)), fileSystem_(fileSystem), format_(formatOf(path_, options))
{
}

void TableSource::forEachRow(const RowVisit& visit)
{
    TableFile file(path_, fileSystem_, print_);
    std::vector<int> lines;
    std::size_t index = 0;
    bool ended = false;
    try {
        format_->read(file, [&](const QStringList& header, const TableRow& row) {
            header_ = header;
            if (!counted_)
                lines.push_back(row.line);
            ended = !visit(index++, row);
            return !ended;
        });
    } catch (const model::Error&) {
        // A file that changed makes any table look damaged: that it changed is what is told.
        file.requireUnchanged();
        throw;
    }
    file.requireUnchanged();
    // A reading stopped by the visitor saw only some rows, so its line numbers are not kept.
    if (!ended && !counted_) {
        lineOfRow_ = std::move(lines);
        counted_ = true;
    }
}

} // namespace table
