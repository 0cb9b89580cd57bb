#pragma once

#include "toolkit/picture/Picture.h"
#include "toolkit/printer/Printer.h"

#include <QString>

#include <vector>

namespace printing {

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
        QString caption; // as the label holds it
        double x = 0.0;  // readout - 6 + text correction
        double y = 0.0;
    };
    std::vector<Text> texts; // in ascending slot order
};

} // namespace printing
