#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace model {

// What a field's settings beyond the template record say. The record keeps only a field's place and
// text; these live in the extras file beside the template file. Lengths are millimetres; field numbers
// are the ones the user sees, 1 to 47.

// Where the text stands against the field's place: from it (left), or its right edge or centre at the
// place plus the width (or half of it).
enum class Align { Left, Right, Center };

// One character per printed box: box k spans `pitch` from the field's place plus k·pitch, plus `gap` for
// each group boundary before it. `groups` (empty: one group) adds up to `count`.
struct Boxes {
    int count = 0;
    double pitch = 0.0;
    std::vector<int> groups;
    double gap = 0.0;

    friend bool operator==(const Boxes&, const Boxes&) = default;
};

// The Hungarian words of the whole number in another field.
struct WordsOf {
    int field = 0;
    QString prefix;
    QString suffix;
    bool capital = false;

    friend bool operator==(const WordsOf&, const WordsOf&) = default;
};

// The date the page is printed on, in a Qt date format.
struct TodaysDate {
    QString format = QStringLiteral("yyyy.MM.dd.");

    friend bool operator==(const TodaysDate&, const TodaysDate&) = default;
};

// Another field's text.
struct CopyOf {
    int field = 0;

    friend bool operator==(const CopyOf&, const CopyOf&) = default;
};

// A running number, zero-padded to `digits`: a page prints `next`, and a finished job moves it on.
struct Counter {
    std::int64_t next = 1;
    std::int64_t step = 1;
    int digits = 0;

    friend bool operator==(const Counter&, const Counter&) = default;
};

// Where the text that prints comes from: typed into the field's box, or one of the kinds above.
using FieldSource = std::variant<std::monostate, WordsOf, TodaysDate, CopyOf, Counter>;

struct FieldExtras {
    FieldSource source;
    std::optional<Boxes> boxes;
    Align align = Align::Left;
    std::optional<double> width; // for right and centre alignment
    std::optional<double> fit;   // the widest the text may print; it shrinks to 60 % of the font size
    // Keys of the field's entry the program does not know, kept as they were.
    QJsonObject unknownKeys;

    bool typed() const { return std::holds_alternative<std::monostate>(source); }
    bool plain() const { return typed() && !boxes && align == Align::Left && !width && !fit && unknownKeys.isEmpty(); }

    friend bool operator==(const FieldExtras&, const FieldExtras&) = default;
};

// Several copies of the form on one sheet, each moved by `step` from the one before.
struct Sheet {
    int forms = 1;
    double stepX = 0.0;
    double stepY = 0.0;

    friend bool operator==(const Sheet&, const Sheet&) = default;
};

} // namespace model
