#pragma once

#include "model/FieldExtras.h"
#include "model/RecordLayout.h"
#include "model/Units.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace model {

// The print orientation. A template stores -1 for landscape and 0 for portrait; any other stored value
// is kept as it is and counts as portrait.
enum class Orientation : std::int16_t { Landscape = -1, Portrait = 0 };

// The paper option. A template stores 1, 2 or 3; any other stored value is kept as it is, and loading it
// leaves the window's paper as it was.
enum class PaperKind : std::int16_t { A4 = 1, A5 = 2, Custom = 3 };

// The sizes the A4 and A5 options give the paper, in whole millimetres: A4 says 296, not 297, and A5 is
// taken lying.
inline constexpr int A4WidthMm = 210;
inline constexpr int A4HeightMm = 296;
inline constexpr int A5WidthMm = A4WidthMm;
inline constexpr int A5HeightMm = 148;

struct Paper {
    PaperKind kind = PaperKind::A4;
    // The paper-size boxes: the size a custom paper is, and the size the picture prints at.
    Millimetres width = Millimetres::of(A4WidthMm);
    Millimetres height = Millimetres::of(A4HeightMm);

    friend bool operator==(const Paper&, const Paper&) = default;
};

// The font the window starts with.
struct Font {
    QString face = QStringLiteral("Times New Roman");
    double points = 12.0;

    friend bool operator==(const Font&, const Font&) = default;
};

struct FormField {
    QString name;      // shown beside the field's text box
    QString text;      // what prints
    Twips left;        // the field label's corner on the picture
    Twips top;
    bool shown = true; // in use: within the field count
    FieldExtras extras; // kept in the extras file, not in the record

    friend bool operator==(const FormField&, const FormField&) = default;
};

// Everything a template means, as one value: what saving stores, printing prints, the window shows, undo
// brings back and leaving compares. Texts hold no padding: the record's trailing spaces are not part of
// them, and the record pads them again.
struct Form {
    static constexpr int SlotCount = static_cast<int>(layout::kSlots);
    static constexpr int MultiLineSlot = static_cast<int>(layout::kMultiLineSlot);

    std::array<FormField, layout::kSlots> fields;
    int fieldCount = SlotCount;
    Paper paper;
    Orientation orientation = Orientation::Portrait;
    // Whole millimetres added to every text's position.
    Millimetres xCorrection;
    Millimetres yCorrection;
    Font font;
    QString picturePath;
    // The template's name and sequence number; empty and 0 for a layout not yet saved.
    QString name;
    std::int16_t sorszam = 0;
    // The record keeps the first 60 characters of the multi-line field's text once more, in its place among
    // the one-line texts. A form read from a record keeps them as read, so that writing it back changes no
    // byte; a form made otherwise has none, and the record takes the beginning of the text.
    std::optional<QString> storedShortText;
    // Kept in the extras file, not in the record: copies of the form on one sheet (none: one form), and
    // the keys of the template's entry the program does not know.
    std::optional<Sheet> sheet;
    QJsonObject unknownKeys;

    FormField& field(int slot) { return fields.at(static_cast<std::size_t>(slot)); }
    const FormField& field(int slot) const { return fields.at(static_cast<std::size_t>(slot)); }
    bool landscape() const { return orientation == Orientation::Landscape; }

    friend bool operator==(const Form&, const Form&) = default;
};

} // namespace model
