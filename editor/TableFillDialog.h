#pragma once

#include "editor/TableRows.h"
#include "fill/Batch.h"
#include "fill/ColumnMatch.h"
#include "model/Form.h"
#include "printing/PlanPage.h"
#include "table/Table.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <vector>

namespace editor {

// "Kitöltés táblázatból": the table's columns matched to the form's fields (changeable), its rows to choose
// from (all, as a list such as 2-40,45, or ticked), the place on the sheet to start at when a sheet holds
// several forms, and what to do with the chosen rows: see them in the print preview, print them as one job,
// or save them into one PDF file. The form and the table are taken as they were when it opened.
class TableFillDialog : public QDialog {
    Q_OBJECT
public:
    // What the buttons do with the batch as chosen; the table lives as long as the shared pointer.
    struct Actions {
        std::function<void(const fill::Batch&, std::shared_ptr<const table::Table>)> preview;
        std::function<void(const fill::Batch&)> print;
        std::function<void(const fill::Batch&)> savePdf;
    };

    TableFillDialog(QWidget* owner, const model::Form& form, const printing::PictureOnPage& picture,
                    const QString& dataPath, std::shared_ptr<const table::Table> table, Actions actions);

    // The batch as the dialog now says. Throws model::Error when the row list cannot be read.
    fill::Batch batch() const;

    // The matching's list of column `column`: its line 0 fills no field, line k the k-th field that may be filled.
    QComboBox& fieldOfColumn(int column);
    QLabel& matchingNotes() { return *notes_; }
    QTableView& rowsView() { return *rowsView_; }
    TableRows& rows() { return *rows_; }
    QRadioButton& allRows() { return *allRows_; }
    QRadioButton& listedRows() { return *listedRows_; }
    QRadioButton& tickedRows() { return *tickedRows_; }
    QLineEdit& rowList() { return *rowList_; }
    QSpinBox& startSlot() { return *startSlot_; }
    QPushButton& previewButton() { return *preview_; }
    QPushButton& printButton() { return *print_; }
    QPushButton& pdfButton() { return *pdf_; }

private:
    void buildMatching();
    void columnChosen(int column, int line);
    void tellMatching();
    // Runs an action on the batch; a row list that cannot be read is told, and nothing runs.
    void withBatch(const std::function<void(const fill::Batch&)>& action);

    model::Form form_;
    printing::PictureOnPage picture_;
    QString dataPath_;
    std::shared_ptr<const table::Table> table_;
    Actions actions_;
    fill::ColumnMatch match_;
    std::vector<int> fillableSlots_;

    QTableWidget* matching_;
    QLabel* notes_;
    TableRows* rows_;
    QTableView* rowsView_;
    QRadioButton* allRows_;
    QRadioButton* listedRows_;
    QRadioButton* tickedRows_;
    QLineEdit* rowList_;
    QSpinBox* startSlot_;
    QPushButton* preview_;
    QPushButton* print_;
    QPushButton* pdf_;
    QPushButton* close_;
};

} // namespace editor
