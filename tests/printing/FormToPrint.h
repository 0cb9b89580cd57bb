#pragma once

#include "model/Form.h"
#include "printing/PlanPage.h"
#include "toolkit/printer/Printer.h"

#include <QLocale>
#include <QString>

namespace printingtest {

// The Hungarian setting the program is made for: decimal comma.
QLocale hungarian();

// The form right after start-up, with every field hidden: "Times New Roman" at 12 points, corrections 0,
// paper 210 x 296 mm, portrait.
model::Form startForm();

// Shows field `slot` with `text`, its label placed where its readouts show `leftMm` and `topMm`.
void showField(model::Form& form, int slot, const QString& text, double leftMm, double topMm);

// Prints the form as the print button does once the boxes are checked: the plan, then the layout.
void printForm(const model::Form& form, toolkit::Printer& printer, const printing::PictureOnPage& picture = {});

} // namespace printingtest
