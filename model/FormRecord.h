#pragma once

#include "model/Form.h"
#include "model/Nyomtatvany.h"

namespace model {

// A template record as a form: every value as stored, texts without their padding, each field shown when
// it lies within the stored field count. recordOf(formOf(r)) gives back every byte of any record r.
Form formOf(const Nyomtatvany& record);

// The record that stores `form`. Texts longer than their fields are cut, shorter ones padded with spaces;
// numbers are rounded to whole numbers, halves to even. A number a 16-bit field cannot hold throws
// model::Error naming the window's box it comes from; the fields are checked in the order the window
// gathers them (size, vertical and horizontal correction, field count, height, width).
Nyomtatvany recordOf(const Form& form);

} // namespace model
