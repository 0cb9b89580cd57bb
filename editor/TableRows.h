#pragma once

#include "table/Table.h"
#include "table/TableSource.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

namespace editor {

// A table as the fill dialog has it: its rows held for the view, and its file, read again for each job so
// that what prints is what the view shows (a file changed since is refused).
struct LoadedTable {
    std::shared_ptr<table::TableSource> source;
    std::shared_ptr<const table::Table> rows;
};

// Reads the sheet `sheet` of the table at `path` (the first when empty; a text table has none), through
// `fileSystem` now and at each job. Throws model::Error as table::readTable does.
LoadedTable loadTable(const QString& path, const QString& sheet, model::FileSystem& fileSystem);

// The rows of a table as the fill dialog lists them: the table's own columns, each row under the number
// the table shows it under, and a tick in the first column to choose it by hand. A model rather than a
// grid of items, so that a table of tens of thousands of rows opens at once.
class TableRows : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableRows(std::shared_ptr<const table::Table> table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The ticked rows, as indexes into the table's rows in its order.
    std::vector<std::size_t> tickedRows() const;
    void setTicked(std::size_t row, bool ticked);

private:
    std::shared_ptr<const table::Table> table_;
    std::vector<bool> ticked_;
};

} // namespace editor
