#pragma once

#include "toolkit/picture/Picture.h"

#include <QString>

namespace pdf {

// Whether the file's content is a PDF, whatever the file is named. A file that cannot be read, and one that
// is not a regular file, is none.
bool isPdf(const QString& path);

// The picture a template's path names: a page of a PDF (a file whose content is a PDF, its page told as
// PdfPage.h says), else a picture file as toolkit::LoadPicture reads it: for a screen that shows it at
// `shownSize` device pixels, kept as its bytes and decoded at that size, now or later as `decode` tells; in full
// without one. Throws toolkit::Error naming the path and the reason, the same kind of message for either.
toolkit::Picture loadPictureFile(const QString& storedPath, QSize shownSize = QSize(),
                                 toolkit::ShownDecode decode = toolkit::ShownDecode::Now);

} // namespace pdf
