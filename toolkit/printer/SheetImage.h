#pragma once

#include "toolkit/printer/Printer.h"

#include <QImage>
#include <QPageLayout>

#include <functional>

namespace toolkit {

// Draws one page on a printer; the same function a real job runs.
using DrawPage = std::function<void(Printer&)>;

// The whole sheet of `sheet` (paper as oriented) as a white image at `dotsPerInch`, with the page drawn
// on it by `drawPage` through a printer over the image, whose origin is the printable area's corner
// exactly as on the printer the layout describes (in whole points, as Qt's print engines keep it).
//
//     image = the whole sheet
//     +---------------------------+
//     |  margins (sheet.margins)  |
//     |   +-- origin of drawPage  |
//     |   |  printable area       |
//     +---------------------------+
QImage renderSheet(const QPageLayout& sheet, int dotsPerInch, const DrawPage& drawPage);

} // namespace toolkit
