#pragma once

#include "model/Units.h"

#include <QLocale>
#include <QString>

namespace model {

// A millimetre readout in the format "###.0": the whole part without leading zeros (nothing when it is 0),
// the locale's decimal separator and exactly one decimal, with a leading minus when negative.
// Hungarian: 100 -> "100,0", 28.78 -> "28,8", 0.5 -> ",5", 0 -> ",0", -1.21 -> "-1,2".
// The value is rounded to the nearest tenth, halves away from zero; a value that rounds to zero shows
// as ",0" without a minus sign (-0.04 -> ",0"). `millimetres` must be finite.
QString formatReadout(double millimetres, const QLocale& locale = QLocale());

// A field's readout as a number: its distance on paper rounded as formatReadout shows it. Printing places
// the field by it, so that the text lands where the readout says.
Millimetres readoutOf(Twips position);

} // namespace model
