#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <span>

namespace underlay {

// A picture ready to go into a PDF as its file holds it (defined where qpdf is seen: the underlay module,
// loaded at the first call of a function below, which each throw modules::LoadError, a std::runtime_error
// naming the module, when it cannot be loaded).
struct Underlay;

// The JPEG `jpeg` as an image whose data are the file's bytes unchanged; none when a PDF reader would not
// show it as the program does (passableJpeg).
std::shared_ptr<const Underlay> jpegUnderlay(const QByteArray& jpeg);
// Page `pageIndex` (counted from 0) of the PDF `pdf` as a form that draws the page's own lines, shapes and
// text; none when qpdf cannot read the PDF or it has no such page.
std::shared_ptr<const Underlay> pdfPageUnderlay(const QByteArray& pdf, int pageIndex);

// Puts each picture into the PDF file at `pdfPath` in place of its stand-in (StandIn.h): stand-in number k
// becomes pictures[k], stretched over the unit square the stand-in covered, so it lies where the stand-in was
// drawn, under all that was drawn after it. A picture is embedded once however many pages draw it; a null
// entry stands for no picture. The file as written stays as it is: the pictures, and the pages' resources
// that now name them, follow it as an update of the file, as PDF allows. Throws std::runtime_error with a
// Hungarian reason when the file cannot be read or understood, or the update cannot be written whole (the
// file is then cut back to what it was).
void putUnderlays(const QString& pdfPath, std::span<const std::shared_ptr<const Underlay>> pictures);

} // namespace underlay
