#pragma once

#include "model/Form.h"
#include "model/PrintedTexts.h"
#include "printing/PrintPlan.h"
#include "toolkit/picture/Picture.h"

#include <array>
#include <optional>
#include <vector>

namespace printing {

// The picture printed beneath the texts, which a template does not keep: the scan (empty: the texts print
// alone) and the corrections that move it, in millimetres.
struct PictureOnPage {
    toolkit::Picture picture;
    model::Millimetres xCorrection;
    model::Millimetres yCorrection;
};

// The page that prints `form`:
// - the font at its size, the face trimmed of spaces, the form's orientation;
// - the picture stretched over the paper size, its corner moved by its corrections less 7 mm and 4 mm;
// - every field in use whose printed text (its own, or what its kind makes of it at `moment`) is more than
//   spaces, at its readout less 6 mm plus the text corrections, in slot order, placed as its settings say.
// Throws toolkit::Error when the font size or the paper size cannot print (naming the number), when a
// field's kind cannot make its text or it has more characters than boxes (naming the field), and, as a
// notice, when there is nothing to print (no picture, and no field with more than spaces, tabs and line
// breaks).
PrintPlan planPage(const model::Form& form, const PictureOnPage& picture, const model::PrintMoment& moment = {});

// What every page of one template has in common, worked out once: the font, the orientation and the picture's
// place, and each field's place and settings. A batch plans many pages of a template that differ only in
// their texts, and plans each from this.
class PagePlanner {
public:
    // Throws toolkit::Error as planPage does when the font size or the paper size cannot print.
    PagePlanner(const model::Form& form, const PictureOnPage& picture);

    // The page of `filled`: `form` (the template this planner was made from) with other texts in its
    // fields. The same as planPage(filled, picture, moment), and throws as it does.
    PrintPlan plan(const model::Form& filled, const model::PrintMoment& moment = {}) const;

private:
    // A field's place and what its settings make of it, before any text is known.
    struct FieldPlace {
        bool shown = false;
        double x = 0.0;
        double y = 0.0;
        QString name;
        std::optional<model::Boxes> boxes;
        std::vector<double> boxCentres; // of every box, from the field's place
        model::Align align = model::Align::Left;
        std::optional<double> width;
        std::optional<double> fit;
    };

    PrintPlan page_; // the font, the orientation and the picture; no texts
    std::array<FieldPlace, model::layout::kSlots> fields_;
    std::size_t shownFields_ = 0;
};

// The readouts that print a field's text with its top-left corner at (`x`, `y`) of the picture printed
// beneath it, measured from the picture's corner, with every correction 0: the fixed shifts of the text and
// of the picture taken back.
struct Readouts {
    model::Millimetres left;
    model::Millimetres top;
};
Readouts readoutsOverPicture(model::Millimetres x, model::Millimetres y);

} // namespace printing
