// The scanned blank form under the fields: only its path is kept, the file is never changed.
#include "editor/PaperAndPicture.h"

#include "editor/Start.h"
#include "model/Trim.h"
#include "toolkit/app/App.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Error.h"

#include <QDir>
#include <QFileInfo>

namespace editor {

namespace {
// Scans come as JPEG files, named either way.
const QString JpegFilter = QStringLiteral("*.jpg *.jpeg *.JPG *.JPEG");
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
    window_.CommonDialog1.Filter = JpegFilter;
    window_.CommonDialog1.FileName = QString();
    window_.CommonDialog1.InitDir = pictureFolder();
    window_.CommonDialog1.ShowOpen();

    // Cancelled or closed: the picture, its path and what a later save stores stay as they were.
    const QString chosen = window_.CommonDialog1.FileName;
    if (chosen.isEmpty()) {
        return;
    }
    lastPictureFolder_ = QFileInfo(chosen).absolutePath();
    const QString previous = state_.KepUtvonal;
    state_.KepUtvonal = chosen;
    window_.cmdNyomtatvanySave.setEnabled(true);
    try {
        window_.Image1.setPicture(toolkit::LoadPicture(state_.KepUtvonal));
    } catch (const toolkit::Error&) {
        // A path just found unreadable is never kept for a later save.
        state_.KepUtvonal = previous;
        throw;
    }
}

// A template's picture that cannot be shown leaves the picture area empty, so no other form is
// seen (or printed) under this template's fields; its path stays, and a later modify keeps it.
void PaperAndPicture::showTemplatePicture()
{
    const QString path = model::trimTrailingSpaces(state_.KepUtvonal);
    if (path.isEmpty()) {
        window_.Image1.setPicture(toolkit::LoadPicture());
        return;
    }
    try {
        window_.Image1.setPicture(toolkit::LoadPicture(path));
    } catch (const toolkit::Error& error) {
        window_.Image1.setPicture(toolkit::LoadPicture());
        toolkit::MsgBox(QString::fromUtf8(error.what()), toolkit::vbExclamation);
    }
}

} // namespace editor
