// The blank form under the fields, scanned or a page of a PDF: only its path is kept, the file is never
// changed. A scan is decoded at the size the picture area shows it, or that copy is read as an earlier run
// kept it; for a template chosen, that decode runs on a worker thread. Printing decodes the scan in full, and
// lets the full copy go once the page is out.
#include "editor/PaperAndPicture.h"

#include "editor/Start.h"
#include "model/Trim.h"
#include "pdf/PdfPage.h"
#include "pdf/PictureFile.h"
#include "toolkit/app/App.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Error.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace editor {

namespace {

// Scans come as JPEG files, named either way; forms also come as PDF files.
const QString PictureFilter = QStringLiteral("*.jpg *.jpeg *.JPG *.JPEG *.pdf *.PDF");

// The page of a PDF of several pages the user chooses, or nothing when the user cancels; the first page of
// a PDF of one page, and of one that cannot be read, which loading it then tells as it tells any picture.
std::optional<int> chosenPage(const QString& file)
{
    int pages = 1;
    try {
        pages = pdf::pdfPageCount(file);
    } catch (const toolkit::Error&) {
        return 1;
    }
    if (pages == 1) {
        return 1;
    }
    toolkit::ChoiceRequest request;
    request.title = QStringLiteral("PDF oldala");
    request.prompt = QStringLiteral("A(z) „%1” PDF %2 oldalas. Melyik oldal legyen a nyomtatvány képe?")
                         .arg(QFileInfo(file).fileName())
                         .arg(pages);
    for (int page = 1; page <= pages; ++page) {
        request.items << QStringLiteral("%1. oldal").arg(page);
    }
    request.current = 0;
    const std::optional<toolkit::ChoiceAnswer> answer = toolkit::dialogs().chooseItem(request);
    if (!answer || answer->index < 0) {
        return std::nullopt;
    }
    return answer->index + 1;
}

} // namespace

// The dialog opens where the user last was: the current picture's folder, else the folder of the
// last choice, else the program's folder, unless that is an installed program's folder the user may
// not write into (/usr/bin), where no scan lies: then the home folder.
QString PaperAndPicture::pictureFolder() const
{
    const QString current = model::trimTrailingSpaces(state_.KepUtvonal);
    if (!current.isEmpty() && QFileInfo(current).dir().exists()) {
        return QFileInfo(current).absolutePath();
    }
    if (!lastPictureFolder_.isEmpty()) {
        return lastPictureFolder_;
    }
    return QFileInfo(toolkit::App::Path()).isWritable() ? toolkit::App::Path() : QDir::homePath();
}

void PaperAndPicture::cmdNyomtatvany_Click()
{
    window_.CommonDialog1.CancelError = false;
    window_.CommonDialog1.Filter = PictureFilter;
    window_.CommonDialog1.FileName = QString();
    window_.CommonDialog1.InitDir = pictureFolder();
    window_.CommonDialog1.ShowOpen();

    // Cancelled or closed: the picture, its path and what a later save stores stay as they were.
    const QString chosen = window_.CommonDialog1.FileName;
    if (chosen.isEmpty()) {
        return;
    }
    lastPictureFolder_ = QFileInfo(chosen).absolutePath();
    // A PDF's page is told after its name, in the same path.
    QString path = chosen;
    if (pdf::isPdf(chosen)) {
        const std::optional<int> page = chosenPage(chosen);
        if (!page) {
            return;
        }
        if (*page != 1 && pdf::splitPicturePath(pdf::joinPicturePath(chosen, *page)).file != chosen) {
            throw toolkit::Error(QStringLiteral("A(z) „%1” PDF %2. oldala csak akkor jegyezhető meg, ha a fájl neve "
                                                "„.pdf” végű.")
                                     .arg(chosen)
                                     .arg(*page));
        }
        path = pdf::joinPicturePath(chosen, *page);
    }
    const QString previous = state_.KepUtvonal;
    state_.KepUtvonal = path;
    window_.cmdNyomtatvanySave.setEnabled(true);
    try {
        const FileStamp stamp = stampOf(state_.KepUtvonal);
        window_.Image1.setPicture(pdf::loadPictureFile(state_.KepUtvonal, window_.Image1.shownPixels()));
        shownFile_ = stamp;
    } catch (const toolkit::Error&) {
        // A path just found unreadable is never kept for a later save.
        state_.KepUtvonal = previous;
        throw;
    }
}

PaperAndPicture::FileStamp PaperAndPicture::stampOf(const QString& picturePath)
{
    const std::optional<toolkit::PictureFileStamp> file =
        toolkit::stampOfPictureFile(pdf::splitPicturePath(picturePath).file);
    return {picturePath, file, file && toolkit::isSettled(*file)};
}

// A template's picture that cannot be shown leaves the picture area empty, so no other form is
// seen (or printed) under this template's fields; its path stays, and a later modify keeps it.
void PaperAndPicture::showTemplatePicture()
{
    const QString path = model::trimTrailingSpaces(state_.KepUtvonal);
    if (path.isEmpty()) {
        window_.Image1.setPicture(toolkit::LoadPicture());
        shownFile_ = {};
        return;
    }
    // Another template on the same scan, or the same one chosen again, reads and decodes nothing.
    const FileStamp stamp = stampOf(path);
    if (stamp.settled && stamp == shownFile_ && !window_.Image1.Picture().isEmpty()) {
        return;
    }
    try {
        window_.Image1.setPicture(
            pdf::loadPictureFile(path, window_.Image1.shownPixels(), toolkit::ShownDecode::Later));
        shownFile_ = stamp;
    } catch (const toolkit::Error& error) {
        showNoPicture(error);
    }
    // The watcher follows only the newest decode: an older one still running is not shown when it ends.
    shownDecode_.setFuture(window_.Image1.Picture().shownDecoded());
}

void PaperAndPicture::finishShownPicture()
{
    const toolkit::Picture picture = window_.Image1.Picture();
    if (!picture.isShownPending()) {
        return;
    }
    try {
        picture.finishShown();
        window_.Image1.setPicture(picture);
    } catch (const toolkit::Error& error) {
        showNoPicture(error);
    }
}

void PaperAndPicture::showNoPicture(const toolkit::Error& error)
{
    window_.Image1.setPicture(toolkit::LoadPicture());
    shownFile_ = {};
    toolkit::MsgBox(QString::fromUtf8(error.what()), toolkit::vbExclamation);
}

} // namespace editor
