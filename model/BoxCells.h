#pragma once

#include "model/FieldExtras.h"

#include <vector>

namespace model {

// The centre of every box of a boxed field, in millimetres from the field's place: box k starts k pitches
// on, plus a gap for each group boundary before it.
std::vector<double> boxCentresMm(const Boxes& boxes);

// The boxes `characters` characters take: the first ones, or the last ones when the text is right-aligned.
// `characters` is at most the box count.
std::vector<double> boxesTaken(const std::vector<double>& centres, Align align, int characters);

} // namespace model
