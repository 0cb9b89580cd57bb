#include "printing/PreviewPage.h"

#include "printing/LayOutPage.h"

#include <cmath>

namespace printing {

namespace {

constexpr double MmPerInch = 25.4;
constexpr double FaintScanOpacity = 0.3;

toolkit::Picture previewCopy(const toolkit::Picture& picture, double widthMm, double heightMm)
{
    // A drawn picture (a PDF page) is drawn at each zoom's own resolution, from the file itself.
    if (picture.isEmpty() || picture.drawn() != nullptr) {
        return picture;
    }
    const double pixelsPerMm = PreviewPictureDotsPerInch / MmPerInch;
    const QSize finest(static_cast<int>(std::ceil(std::abs(widthMm) * pixelsPerMm)),
                       static_cast<int>(std::ceil(std::abs(heightMm) * pixelsPerMm)));
    const QImage& image = picture.image();
    if (finest.isEmpty() || (image.width() <= finest.width() && image.height() <= finest.height())) {
        return picture;
    }
    return toolkit::Picture(image.scaled(finest, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

PreviewPage previewPage(PrintPlan plan, const toolkit::Picture& scan)
{
    PreviewPage page;
    page.faintScan = previewCopy(scan, plan.pictureWidth, plan.pictureHeight);
    // The plan's picture is the same scan whenever it prints one: one copy serves both.
    plan.picture = plan.picture.isEmpty() ? plan.picture
                   : plan.picture == scan ? page.faintScan
                                          : previewCopy(plan.picture, plan.pictureWidth, plan.pictureHeight);
    page.plan = std::move(plan);
    return page;
}

void layOutPreview(toolkit::Printer& printer, const PreviewPage& page, bool showScanFaintly)
{
    if (showScanFaintly && page.plan.picture.isEmpty() && !page.faintScan.isEmpty()) {
        printer.setScaleMode(toolkit::vbMillimeters);
        // Setting the opacity begins the job that layOutPage below draws into.
        printer.setOpacity(FaintScanOpacity);
        printer.PaintPicture(page.faintScan, static_cast<float>(page.plan.pictureLeft),
                             static_cast<float>(page.plan.pictureTop), static_cast<float>(page.plan.pictureWidth),
                             static_cast<float>(page.plan.pictureHeight));
        printer.setOpacity(1.0);
    }
    layOutPage(printer, page.plan);
}

} // namespace printing
