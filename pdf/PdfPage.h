#pragma once

#include "pdf/PicturePath.h"
#include "toolkit/picture/Picture.h"

#include <QString>

namespace pdf {

// How many pages the PDF at `file` has. Throws toolkit::Error under pictureHeading() when it cannot be read.
int pdfPageCount(const QString& file);

// Page `page` of the PDF at `file`, drawn at whatever resolution it is shown or printed at. The file is
// read whole: nothing stays open, and a later change of the file does not change the picture. Throws
// toolkit::Error under pictureHeading() when the PDF cannot be read or has no such page.
toolkit::Picture loadPdfPage(const QString& file, int page);

} // namespace pdf
