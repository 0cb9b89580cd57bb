#pragma once

#include "toolkit/picture/Picture.h"

#include <QString>

namespace pdf {

// The picture a template's path names: a page of a PDF (a file whose content is a PDF, its page told as
// PdfPage.h says), else a picture file as toolkit::LoadPicture reads it. Throws toolkit::Error naming the
// path and the reason, the same kind of message for either.
toolkit::Picture loadPictureFile(const QString& storedPath);

} // namespace pdf
