#pragma once

#include "model/Form.h"
#include "toolkit/picture/ShownCopies.h"

#include <QFutureWatcher>
#include <QString>

#include <optional>

namespace toolkit {
class Error;
}

namespace editor {

class Start;

// The paper and the scanned form under the fields: the paper options and the custom size, which size the
// picture at the screen scale, and the picture chosen from a file. Only the picture's path is kept; the
// file is never changed.
class PaperAndPicture {
public:
    explicit PaperAndPicture(Start& window);

    struct State {
        QString KepUtvonal; // path of the current background picture
    };
    const State& state() const { return state_; }
    // As choosing a picture or loading a template sets it; the picture shown does not change.
    void setPicturePath(const QString& path) { state_.KepUtvonal = path; }

    // Chooses a stored template's paper as loading it does: its option is chosen again even when it is
    // already chosen, which writes the option's sizes and sizes the picture; a custom size is then
    // written and applied as its OK button does. A size that cannot be shown is a failing step of the
    // load, skipped without the message the button's event would show. A paper option the window does
    // not know changes nothing.
    void chooseStoredPaper(const model::Paper& paper);

    void opA4_Click();
    void opA5_Click();
    void opEgyedi_Click();
    void cmdPapirMeret_Click();
    void cmdNyomtatvany_Click();
    // Shows the picture of the template just loaded (KepUtvonal), or the empty picture with a message. The
    // picture already shown stays when it comes from the same file, unchanged since it was read. A scan with no
    // copy kept at the size shown is decoded on a worker thread: the picture, its bytes read and its header
    // checked, is the window's at once (a print takes it), the picture area stays empty until the copy is
    // ready, and then shows it, unless another picture has taken its place meanwhile.
    void showTemplatePicture();
    // Waits for the copy of the picture for the screen still being decoded, and shows it; a scan that turns out
    // not to decode whole leaves the picture area empty with its message, as one found bad at once does.
    // Nothing when no decode is pending.
    void finishShownPicture();
    // Where a dialog for a form's file opens.
    QString pictureFolder() const;

private:
    // A picture file as it stood just before it was read: its path and its file's stamp, and whether the file
    // had settled then (a write within the tick of the one before can keep a file's stamp: an unsettled file
    // is read again, however alike its stamps).
    struct FileStamp {
        QString path;
        std::optional<toolkit::PictureFileStamp> file;
        bool settled = false;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    static FileStamp stampOf(const QString& picturePath);
    // The empty picture in the picture area, and the message why the template's picture is not shown.
    void showNoPicture(const toolkit::Error& error);

    Start& window_;
    State state_;
    FileStamp shownFile_; // the file of the picture shown, none for the empty picture
    QFutureWatcher<void> shownDecode_; // the decode of the shown picture's copy for the screen
    QString lastPictureFolder_; // folder of the last picture chosen in the dialog
};

} // namespace editor
