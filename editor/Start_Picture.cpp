// The scanned blank form under the fields: only its path is kept, the file is never changed.
#include "editor/Start.h"

#include "toolkit/app/App.h"
#include "toolkit/events/Error.h"

namespace editor {

namespace {
// The dialog's filter and start name, and, read back, the sign that no file was chosen.
const QString JpegPattern = QStringLiteral("*.jpg");
} // namespace

void Start::cmdNyomtatvany_Click()
{
    CommonDialog1.CancelError = false;
    CommonDialog1.Filter = JpegPattern;
    CommonDialog1.FileName = JpegPattern;
    CommonDialog1.InitDir = toolkit::App::Path();
    CommonDialog1.ShowOpen();

    const QString previous = KepUtvonal;
    KepUtvonal = CommonDialog1.FileName;
    if (!KepUtvonal.isEmpty()) {
        cmdNyomtatvanySave.setEnabled(true);
    }
    if (KepUtvonal != JpegPattern) {
        try {
            Image1.setPicture(toolkit::LoadPicture(KepUtvonal));
        } catch (const toolkit::Error&) {
            // A path just found unreadable is never kept for a later save.
            KepUtvonal = previous;
            throw;
        }
    }
}

} // namespace editor
