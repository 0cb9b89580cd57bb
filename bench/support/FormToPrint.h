#pragma once

#include "model/Form.h"
#include "printing/PlanPage.h"
#include "toolkit/picture/Picture.h"

namespace benchsupport {

// A filled form as the print benchmarks print it: 30 of the 47 fields in use in two columns, every
// correction 0, Times New Roman at 12 points, and `picture` printed beneath the texts on A4.
struct FormToPrint {
    model::Form form;
    printing::PictureOnPage picture;
};
FormToPrint formWithPicture(const toolkit::Picture& picture);

} // namespace benchsupport
