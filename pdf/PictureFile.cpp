#include "pdf/PictureFile.h"

#include "pdf/PdfFile.h"
#include "pdf/PdfPage.h"

#include <QFile>
#include <QFileInfo>

namespace pdf {

bool isPdf(const QString& path)
{
    QFile file(path);
    // A FIFO is never opened: reading it would wait for a writer.
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && hasPdfHeader(file.read(PdfHeaderWindow));
}

toolkit::Picture loadPictureFile(const QString& storedPath, QSize shownSize, toolkit::ShownDecode decode)
{
    const PicturePath path = splitPicturePath(storedPath);
    if (path.file != storedPath || isPdf(storedPath)) {
        return loadPdfPage(path.file, path.page);
    }
    return toolkit::LoadPicture(storedPath, shownSize, decode);
}

} // namespace pdf
