/*
 * Lets the user fill the form from a table file that is already read: choose a worksheet, match
 * the table's columns to the form's fillable fields, choose rows (all, a typed list or the ticked
 * ones) and a starting place on the sheet. The opener hands in the form, the picture and three
 * actions. showTable puts a table in place and rebuilds the matching. Each column's field list
 * writes into match_ through columnChosen, which keeps a field on at most one column, and
 * tellMatching reports what stays unmatched. withBatch builds a fill::Batch from the current
 * choices and runs an action only when that succeeds.
 */
#include "editor/TableFillDialog.h"

#include "fill/RowChoice.h"
#include "model/Error.h"
#include "model/PrintedTexts.h"
#include "toolkit/app/BusyPointer.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Handler.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace editor {

namespace {

// Room for the matching beside the rows on a small screen.
constexpr int StartWidthPx = 900;
constexpr int StartHeightPx = 640;

const QString NoField = QStringLiteral("(egyik mező sem)");

} // namespace

TableFillDialog::TableFillDialog(QWidget* owner, const model::Form& form, const printing::PictureOnPage& picture,
                                 const QString& dataPath, const QStringList& sheets, LoadedTable table, Actions actions)
    : QDialog(owner),
      form_(form),
      picture_(picture),
      dataPath_(dataPath),
      actions_(std::move(actions)),
      sheet_(new QComboBox(this)),
      matching_(new QTableWidget(this)),
      notes_(new QLabel(this)),
      rowsView_(new QTableView(this)),
      allRows_(new QRadioButton(QStringLiteral("&Minden sor"), this)),
      listedRows_(new QRadioButton(QStringLiteral("&Sorok:"), this)),
      tickedRows_(new QRadioButton(QStringLiteral("A &kipipált sorok"), this)),
      rowList_(new QLineEdit(this)),
      startSlot_(new QSpinBox(this)),
      preview_(new QPushButton(QStringLiteral("Nyomtatási &kép"), this)),
      print_(new QPushButton(QStringLiteral("&Nyomtatás"), this)),
      pdf_(new QPushButton(QStringLiteral("Mentés &PDF-be..."), this)),
      close_(new QPushButton(QStringLiteral("&Bezárás"), this))
{
    setWindowTitle(QStringLiteral("Kitöltés táblázatból – %1").arg(QFileInfo(dataPath_).fileName()));
    // Closing the dialog deletes it, and its child widgets with it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(StartWidthPx, StartHeightPx);

    for (int slot = 0; slot < form_.fieldCount; ++slot) {
        if (fill::fillable(form_, slot))
            fillableSlots_.push_back(slot);
    }
    notes_->setWordWrap(true);
    rowsView_->setAccessibleName(QStringLiteral("A táblázat sorai"));
    rowsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    rowList_->setPlaceholderText(QStringLiteral("például 2-40,45 vagy 120-"));
    rowList_->setAccessibleName(QStringLiteral("Sorok"));
    // A button group is exclusive, so exactly one row choice holds at a time.
    auto* choice = new QButtonGroup(this);
    for (QRadioButton* button : {allRows_, listedRows_, tickedRows_})
        choice->addButton(button);
    allRows_->setChecked(true);
    // Typing a list chooses it, as ticking a row chooses the ticked ones.
    connect(rowList_, &QLineEdit::textEdited, listedRows_, [this] { listedRows_->setChecked(true); });
    showTable(std::move(table));

    sheet_->addItems(sheets);
    sheet_->setAccessibleName(QStringLiteral("Munkalap"));
    auto* sheetLabel = new QLabel(QStringLiteral("&Munkalap:"), this);
    sheetLabel->setBuddy(sheet_);
    // With no sheet names, the sheet chooser and its label are hidden.
    sheetLabel->setVisible(!sheets.isEmpty());
    sheet_->setVisible(!sheets.isEmpty());
    // Connected after addItems, so filling the list does not read the file again.
    connect(sheet_, &QComboBox::currentIndexChanged, this, &TableFillDialog::sheetChosen);

    const int places = fill::formsPerSheet(form_);
    // A batch may start at any place from 1 to the number of forms a sheet holds. The spin box is
    // hidden when a sheet holds one form.
    startSlot_->setRange(1, places);
    startSlot_->setAccessibleName(QStringLiteral("Kezdő hely a lapon"));

    auto* rowChoice = new QHBoxLayout;
    rowChoice->addWidget(allRows_);
    rowChoice->addWidget(listedRows_);
    rowChoice->addWidget(rowList_);
    rowChoice->addWidget(tickedRows_);
    rowChoice->addStretch();
    auto* slotLabel = new QLabel(QStringLiteral("Kezdő &hely a lapon:"), this);
    slotLabel->setBuddy(startSlot_);
    rowChoice->addWidget(slotLabel);
    rowChoice->addWidget(startSlot_);
    slotLabel->setVisible(places > 1);
    startSlot_->setVisible(places > 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_);
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addWidget(close_);

    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(sheetLabel);
    sheetRow->addWidget(sheet_);
    sheetRow->addStretch();

    auto* matchingLabel = new QLabel(QStringLiteral("Melyik oszlop melyik mezőbe kerül:"), this);
    auto* rowsLabel = new QLabel(QStringLiteral("A táblázat sorai (a sorszám a táblázaté):"), this);
    auto* left = new QVBoxLayout;
    left->addWidget(matchingLabel);
    left->addWidget(matching_);
    left->addWidget(notes_);
    auto* right = new QVBoxLayout;
    right->addWidget(rowsLabel);
    right->addWidget(rowsView_);
    auto* panes = new QHBoxLayout;
    panes->addLayout(left, 2);
    panes->addLayout(right, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sheetRow);
    layout->addLayout(panes);
    layout->addLayout(rowChoice);
    layout->addLayout(buttons);

    toolkit::onEvent(preview_, &QPushButton::clicked, this, [this](bool) {
        // The preview also gets table_, so it can draw rows from the table shown.
        withBatch([this](const fill::Batch& batch) { actions_.preview(batch, table_); });
    });
    toolkit::onEvent(print_, &QPushButton::clicked, this, [this](bool) { withBatch(actions_.print); });
    toolkit::onEvent(pdf_, &QPushButton::clicked, this, [this](bool) { withBatch(actions_.savePdf); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void TableFillDialog::sheetChosen(int index)
{
    LoadedTable table;
    try {
        const toolkit::BusyPointer busy;
        // The chosen sheet is read with the file system the current table came from.
        table = loadTable(dataPath_, sheet_->itemText(index), table_.source->fileSystem());
    } catch (const model::Error& error) {
        toolkit::MsgBox(error.message(), toolkit::vbExclamation, QStringLiteral(" Kitöltés táblázatból "));
        // Signals are blocked so that switching back does not trigger another read. shownSheet_
        // changes only after a successful read.
        const QSignalBlocker quiet(sheet_);
        sheet_->setCurrentIndex(shownSheet_);
        return;
    }
    shownSheet_ = index;
    showTable(std::move(table));
}

// Shows a table read anew: its columns matched afresh, its rows listed, every row chosen.
void TableFillDialog::showTable(LoadedTable table)
{
    table_ = std::move(table);
    // A new table resets the matching and the row choice, so a typed list or ticks from an earlier
    // sheet do not carry over.
    match_ = fill::matchColumns(form_, table_.rows->header);
    buildMatching();
    TableRows* const before = rows_;
    rows_ = new TableRows(table_.rows, this);
    rowsView_->setModel(rows_);
    // The old model is deleted only after the view holds the new one, so the view never points at
    // a freed model. Its tick connection goes with it.
    delete before;
    connect(rows_, &QAbstractItemModel::dataChanged, tickedRows_, [this] { tickedRows_->setChecked(true); });
    allRows_->setChecked(true);
}

void TableFillDialog::buildMatching()
{
    matching_->setColumnCount(2);
    matching_->setHorizontalHeaderLabels({QStringLiteral("Oszlop"), QStringLiteral("Mező")});
    // The lists of a table shown before go with their rows.
    matching_->setRowCount(0);
    matching_->setRowCount(static_cast<int>(table_.rows->header.size()));
    matching_->verticalHeader()->hide();
    matching_->horizontalHeader()->setStretchLastSection(true);
    QStringList fields{NoField};
    for (const int slot : fillableSlots_)
        fields.append(model::fieldTitle(form_, slot));
    // The first pass creates the lists and connects them, and the second sets each list from
    // match_. Signals are blocked there, so columnChosen does not run while the matching is being
    // shown.
    for (int column = 0; column < matching_->rowCount(); ++column) {
        auto* heading = new QTableWidgetItem(table_.rows->header.at(column));
        heading->setFlags(Qt::ItemIsEnabled);
        matching_->setItem(column, 0, heading);
        auto* field = new QComboBox(matching_);
        field->addItems(fields);
        field->setAccessibleName(QStringLiteral("A(z) „%1” oszlop mezője").arg(table_.rows->header.at(column)));
        matching_->setCellWidget(column, 1, field);
        connect(field, &QComboBox::currentIndexChanged, this, [this, column](int line) { columnChosen(column, line); });
    }
    for (int column = 0; column < matching_->rowCount(); ++column) {
        const int slot = match_.slotOfColumn.at(static_cast<std::size_t>(column));
        const auto found = std::find(fillableSlots_.cbegin(), fillableSlots_.cend(), slot);
        const QSignalBlocker quiet(&fieldOfColumn(column));
        fieldOfColumn(column).setCurrentIndex(found == fillableSlots_.cend() ? 0 : static_cast<int>(found - fillableSlots_.cbegin()) + 1);
    }
    tellMatching();
}

QComboBox& TableFillDialog::fieldOfColumn(int column)
{
    // Relies on buildMatching having put a QComboBox in column 1 of every row.
    return *static_cast<QComboBox*>(matching_->cellWidget(column, 1));
}

void TableFillDialog::columnChosen(int column, int line)
{
    const int slot = line <= 0 ? -1 : fillableSlots_.at(static_cast<std::size_t>(line - 1));
    // A field takes one column: the one it had before lets it go.
    const int before = slot < 0 ? -1 : match_.columnOf(slot);
    // If the field is taken for column 3 while it was on column 0, column 0 is cleared to -1 and
    // its list shows NoField without signalling.
    if (before >= 0 && before != column) {
        match_.slotOfColumn.at(static_cast<std::size_t>(before)) = -1;
        const QSignalBlocker quiet(&fieldOfColumn(before));
        fieldOfColumn(before).setCurrentIndex(0);
    }
    match_.slotOfColumn.at(static_cast<std::size_t>(column)) = slot;
    tellMatching();
}

void TableFillDialog::tellMatching()
{
    QStringList notes;
    const QStringList columns = fill::unmatchedColumns(match_, table_.rows->header);
    if (!columns.isEmpty())
        notes.append(QStringLiteral("Nem nyomtatódó oszlopok: %1.").arg(columns.join(QStringLiteral(", "))));
    QStringList fields;
    for (const int slot : fill::unfilledFields(match_, form_))
        fields.append(model::fieldTitle(form_, slot));
    if (!fields.isEmpty())
        notes.append(QStringLiteral("Ezekbe a mezőkbe nem kerül oszlop, a mentett szövegük nyomtatódik: %1.")
                         .arg(fields.join(QStringLiteral(", "))));
    // Empty when every column and field is matched.
    notes_->setText(notes.join(QLatin1Char('\n')));
}

fill::Batch TableFillDialog::batch() const
{
    fill::Batch batch;
    batch.form = form_;
    batch.match = match_;
    // The batch only borrows the source. The preview keeps its own handle to the source so that
    // this pointer stays valid while the preview is open.
    batch.table = table_.source.get();
    batch.dataPath = dataPath_;
    batch.picture = picture_;
    batch.startSlot = startSlot_->value();
    if (tickedRows_->isChecked()) {
        batch.rows = rows_->tickedRows();
        // Ticked rows with none ticked is an error rather than an empty batch.
        if (batch.rows.empty())
            throw model::Error(QStringLiteral("Nincs kipipált sor."));
    } else {
        // Unless a list is chosen, an empty text is passed, so a list typed but not chosen has no
        // effect.
        batch.rows = fill::chooseRows(table_.rows->lineOfRow, listedRows_->isChecked() ? rowList_->text() : QString());
    }
    return batch;
}

void TableFillDialog::withBatch(const std::function<void(const fill::Batch&)>& action)
{
    fill::Batch chosen;
    // A choice that fails to build is reported, and the action never runs.
    try {
        chosen = batch();
    } catch (const model::Error& error) {
        toolkit::MsgBox(error.message(), toolkit::vbExclamation, QStringLiteral(" Kitöltés táblázatból "));
        return;
    }
    action(chosen);
}

} // namespace editor
