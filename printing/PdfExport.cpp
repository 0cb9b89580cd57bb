// Saving a page as a PDF file that is whole or not there at all.
#include "printing/PdfExport.h"

#include "model/Error.h"
#include "model/SafeFile.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace printing {

namespace {

// A whole PDF file ends with "%%EOF", perhaps followed by one line break.
bool endsAsAPdf(const QByteArray& tail)
{
    QByteArray end = tail;
    if (end.endsWith("\r\n")) {
        end.chop(2);
    } else if (end.endsWith('\n') || end.endsWith('\r')) {
        end.chop(1);
    }
    return end.endsWith("%%EOF");
}

toolkit::Error notSaved(const QString& path, const QString& reason)
{
    return toolkit::Error(QStringLiteral("A(z) „%1” PDF-fájl nem menthető: %2.").arg(path, reason));
}

// Puts the written file in the place of `target` once it is whole and on disk.
void keepWhole(model::FileSystem& fileSystem, const QByteArray& written, const QByteArray& target, const QString& path)
{
    const model::OpenFile file = model::openRegularFile(fileSystem, written, O_RDONLY);
    const QString incomplete = QStringLiteral("a fájl nem íródott ki teljesen (megtelt a lemez?)");
    if (file.fd < 0 || file.status.st_size <= 0) {
        throw notSaved(path, incomplete);
    }
    constexpr qsizetype TailLength = 16;
    const qsizetype size = static_cast<qsizetype>(file.status.st_size);
    QByteArray tail(std::min(size, TailLength), Qt::Uninitialized);
    model::readFully(file, tail.data(), tail.size(), size - tail.size(), target);
    if (!endsAsAPdf(tail)) {
        throw notSaved(path, incomplete);
    }
    if (fileSystem.fsync(file.fd) != 0) {
        throw notSaved(path, model::systemReason(errno));
    }
    if (fileSystem.rename(written.constData(), target.constData()) != 0) {
        throw notSaved(path, model::systemReason(errno));
    }
}

} // namespace

void exportPdf(const QString& path, const QPageLayout& sheet, const toolkit::DrawPage& draw,
               model::FileSystem& fileSystem)
{
    const QByteArray target = QFile::encodeName(path);
    const model::TemporaryFile temporary = model::createTemporaryBeside(fileSystem, target);
    fileSystem.close(temporary.fd);
    try {
        try {
            // The printer goes before the file is checked: a job still open ends with it.
            toolkit::Printer pdf(std::make_unique<toolkit::PdfFileTarget>(QFile::decodeName(temporary.path), sheet));
            draw(pdf);
        } catch (const toolkit::Error& error) {
            if (error.isNotice()) {
                throw;
            }
            throw toolkit::Error(QStringLiteral("A(z) „%1” PDF-fájl nem menthető. %2")
                                     .arg(path, QString::fromStdString(error.what())));
        }
        keepWhole(fileSystem, temporary.path, target, path);
    } catch (...) {
        fileSystem.unlink(temporary.path.constData());
        throw;
    }
}

} // namespace printing
