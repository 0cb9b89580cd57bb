#pragma once

#include "model/Form.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace model {

// When a page is printed: the date a date field shows, and how many pages of the job came before it, by
// which a running number has moved on from its next value.
struct PrintMoment {
    QDate today = QDate::currentDate();
    std::int64_t pagesBefore = 0;
};

// A field's name as messages and screen readers say it: without the spaces around it and the colon the
// window writes after it ("Kelt:" -> "Kelt").
QString plainFieldName(const QString& name);
// How messages name a field: "12. mező (Kelt)", or "12. mező" when it has no name.
QString fieldTitle(const Form& form, int slot);
// The same for a field's slot and its name as the template holds it.
QString fieldTitle(int slot, const QString& name);

// The text every field prints, in slot order: its own text, or what its kind makes of it (the words of
// another field's number, the date, another field's text, the running number). Throws model::FieldError naming
// the field when a kind cannot make its text: a number in words that is no whole number or too large, or
// fields that copy each other in a circle.
std::array<QString, layout::kSlots> printedTexts(const Form& form, const PrintMoment& moment);

// Whether any field prints a running number.
bool hasRunningNumbers(const Form& form);
// Moves every running number on by `pages` steps, as a finished job of that many pages does.
void advanceRunningNumbers(Form& form, std::int64_t pages);

} // namespace model
