#pragma once

#include "fill/ColumnMatch.h"
#include "fill/RowChoice.h"
#include "model/Form.h"
#include "model/PrintedTexts.h"
#include "printing/PlanPage.h"
#include "table/Table.h"
#include "toolkit/printer/Printer.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace fill {

// The form the rows of the table fill, one after another: each matched column's value becomes its field's
// text; the other fields keep their saved texts. One copy of the form takes every row in turn.
class RowForm {
public:
    RowForm(const model::Form& form, const ColumnMatch& match) : form_(form), match_(match) {}

    // The form filled from `row`, until the next row fills it.
    const model::Form& filledWith(const QStringList& row);

private:
    model::Form form_;
    const ColumnMatch& match_;
};

// A row that cannot print as it is.
struct RowFault {
    int row = 0;    // the number the table shows it under
    QString column; // the heading of the column the faulty text came from; empty when none did
    QString field;  // the field, as messages name it
    QString problem;
};

// Checks every row `chosen` takes before the first page goes out, reading the table once, as the batch will
// print them: a value longer than its field's text can be, a character the print font lacks,
// a number a field writes in words that is none, more characters than boxes, a text too wide even shrunk,
// and a row that prints nothing. `printer` measures with the form's font. A fault of the template itself (a
// font size or a paper size it cannot print) is no row's: it throws toolkit::Error. Throws model::Error as
// reading the table does. `match` is looked at from the first row on, so the reading may still set it as it
// comes to the header.
std::vector<RowFault> checkRows(toolkit::Printer& printer, const model::Form& form, const ColumnMatch& match,
                                table::RowSource& table, const RowChosen& chosen,
                                const printing::PictureOnPage& picture, const model::PrintMoment& first = {});

// The faults as one message: each row, column and field with its problem, the first `shown` of them and how
// many more there are.
QString rowFaultsText(const std::vector<RowFault>& faults, int shown = 20);

} // namespace fill
