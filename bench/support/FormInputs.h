#pragma once

#include "printing/PrintInputs.h"
#include "toolkit/picture/Picture.h"

namespace benchsupport {

// A filled form as the print benchmarks print it: 30 of the 47 fields in use in two columns, every
// correction 0, Times New Roman at 12 points, and `picture` ticked to print beneath the texts on A4.
printing::PrintInputs formWithPicture(const toolkit::Picture& picture);

} // namespace benchsupport
