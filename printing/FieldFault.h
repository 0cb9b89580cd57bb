#pragma once

#include "toolkit/events/Error.h"

namespace printing {

// A page that cannot print because of one field's text (its kind cannot make it, more characters than boxes,
// too wide even shrunk): `slot` is the field whose text is at fault.
class FieldFault : public toolkit::Error {
public:
    FieldFault(const QString& message, int slot) : toolkit::Error(message), slot_(slot) {}
    int slot() const noexcept { return slot_; }

private:
    int slot_;
};

} // namespace printing
