#pragma once

#include "model/FieldExtras.h"
#include "model/PrintedTexts.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/Printer.h"

#include <QString>

#include <optional>
#include <vector>

namespace printing {

// What every text is moved left and up by, in millimetres: a typical printer's unprintable margin, so that a
// text lands about where its readout says, measured from the paper's edges.
inline constexpr double TextShiftMm = 6.0;

// The page as the checks left it: every number read, every text to print at its place. Positions
// and sizes are millimetres from the top-left corner of the printable area.
struct PrintPlan {
    float fontSize = 0.0F; // points
    QString fontName;      // trimmed of spaces
    toolkit::PageOrientation orientation = toolkit::vbPRORPortrait;

    // The picture's rectangle: read on every print, used only when there is a picture to print.
    double pictureLeft = 0.0;
    double pictureTop = 0.0;
    double pictureWidth = 0.0;
    double pictureHeight = 0.0;
    toolkit::Picture picture; // empty: the texts print alone

    struct Text {
        int slot = 0;
        QString caption; // what the field prints
        double x = 0.0;  // readout - 6 + text correction
        double y = 0.0;
        // Set by the field's settings; a plain field has none of them and prints from x as it always has.
        model::Align align = model::Align::Left; // which of the text's edges (or its centre) stands at anchorX
        double anchorX = 0.0;
        std::vector<double> boxCentres;          // one character per box, its ink centred here
        std::optional<double> fitWidth;          // the widest it may print, shrinking to 60 % of the font size
        QString name;                            // the field's name as the template holds it

        // The field as messages name it; made only when a message needs it, not for every page.
        QString title() const { return model::fieldTitle(slot, name); }
        bool plain() const { return align == model::Align::Left && boxCentres.empty() && !fitWidth; }
    };
    std::vector<Text> texts; // in ascending slot order
};

} // namespace printing
