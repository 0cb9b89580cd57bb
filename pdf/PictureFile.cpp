#include "pdf/PictureFile.h"

#include "pdf/PdfFile.h"
#include "pdf/PdfPage.h"

namespace pdf {

toolkit::Picture loadPictureFile(const QString& storedPath)
{
    const PicturePath path = splitPicturePath(storedPath);
    if (path.file != storedPath || isPdf(storedPath)) {
        return loadPdfPage(path.file, path.page);
    }
    return toolkit::LoadPicture(storedPath);
}

} // namespace pdf
