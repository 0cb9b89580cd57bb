#pragma once

#include "model/Units.h"

#include <QString>
#include <QStringView>

// How the window reads the numbers typed into its settings boxes into a form, and writes a form's numbers
// back. Reading never fails: what a save or a print may not take is refused, with a message naming the
// box, before the form is read.
namespace editor {

// Whole millimetres as typed ("-2"); anything else by its plain number ("1,5" -> 1), as a template keeps it.
model::Millimetres correctionOf(QStringView text);
// A paper size: the user's locale number ("148,5" -> 148.5) where the box holds one, else its plain number.
model::Millimetres paperSizeOf(const QString& text);
// The field count: the plain number rounded, halves to even.
int fieldCountOf(QStringView text);

// A number as a box shows it: whole numbers as plain decimal text, others in the user's locale.
QString numberText(double value);

} // namespace editor
