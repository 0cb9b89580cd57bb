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
// or save them into one PDF file. A workbook's sheet can be chosen; the table is read again when it is. The
// form is taken as it was when it opened.
class TableFillDialog : public QDialog {
    Q_OBJECT
public:
    // What the buttons do with the batch as chosen; the table lives as long as its shared pointers.
    struct Actions {
        std::function<void(const fill::Batch&, const LoadedTable&)> preview;
        std::function<void(const fill::Batch&)> print;
        std::function<void(const fill::Batch&)> savePdf;
    };

    // `sheets`: the workbook's sheets, `table` read from the first; none for a text table.
    TableFillDialog(QWidget* owner, const model::Form& form, const printing::PictureOnPage& picture,
                    const QString& dataPath, const QStringList& sheets, LoadedTable table, Actions actions);

    // The batch as the dialog now says. Throws model::Error when the row list cannot be read.
    fill::Batch batch() const;

    // "Munkalap:", the sheet the table is read from; hidden for a text table.
    QComboBox& sheetChoice() { return *sheet_; }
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
    void sheetChosen(int index);
    void showTable(LoadedTable table);
    void buildMatching();
    void columnChosen(int column, int line);
    void tellMatching();
    // Runs an action on the batch; a row list that cannot be read is told, and nothing runs.
    void withBatch(const std::function<void(const fill::Batch&)>& action);

    model::Form form_;
    printing::PictureOnPage picture_;
    QString dataPath_;
    LoadedTable table_;
    int shownSheet_ = 0;
    Actions actions_;
    fill::ColumnMatch match_;
    std::vector<int> fillableSlots_;

    QComboBox* sheet_;
    QTableWidget* matching_;
    QLabel* notes_;
    TableRows* rows_ = nullptr;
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
