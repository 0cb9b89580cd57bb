/*
 * Reads a table into shared rows that do not change, and shows them to a Qt view as a flat table
 * model with a tick box in the first column. loadTable returns the source together with the rows
 * it produced. TableRows keeps one tick per row; setData and setTicked both change ticks through
 * setTicked, so the view hears of each change. tickedRows turns the ticks back into row indexes in
 * table order.
 */
#include "editor/TableRows.h"

namespace editor {

LoadedTable loadTable(const QString& path, const QString& sheet, model::FileSystem& fileSystem)
{
    table::ReadOptions options;
    options.sheet = sheet;
    auto source = std::make_shared<table::TableSource>(path, options, fileSystem);
    auto rows = std::make_shared<const table::Table>(table::readTable(*source));
    return {std::move(source), std::move(rows)};
}

// ticked_ starts with one false per row, so its size matches rowCount for the model's whole life;
// table_ must not be null, since it is dereferenced here.
TableRows::TableRows(std::shared_ptr<const table::Table> table, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), ticked_(table_->rows.size(), false)
{
}

int TableRows::rowCount(const QModelIndex& parent) const
{
    // A flat model: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(table_->rows.size());
}

int TableRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_->header.size());
}

QVariant TableRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole)
        return table_->rows.at(row).at(index.column());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return ticked_.at(row) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool TableRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, Qt::PartiallyChecked included, unticks the row.
    setTicked(static_cast<std::size_t>(index.row()), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags TableRows::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant TableRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The vertical header shows lineOfRow, the number the table itself gives the row, not the
    // model's 0-based row.
    if (orientation == Qt::Vertical)
        return table_->lineOfRow.at(static_cast<std::size_t>(section));
    return table_->header.at(section);
}

std::vector<std::size_t> TableRows::tickedRows() const
{
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < ticked_.size(); ++row) {
        if (ticked_[row])
            rows.push_back(row);
    }
    return rows;
}

void TableRows::setTicked(std::size_t row, bool ticked)
{
    ticked_.at(row) = ticked;
    // Only the check role of this one cell is reported as changed.
    const QModelIndex cell = index(static_cast<int>(row), 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

} // namespace editor
