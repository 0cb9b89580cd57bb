#pragma once

#include "model/Form.h"

#include <QDateTime>
#include <QString>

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
    // picture already shown stays when it comes from the same file, unchanged since it was read.
    void showTemplatePicture();
    // Where a dialog for a form's file opens.
    QString pictureFolder() const;

private:
    // A picture file as it stood when it was read: its path, size and time of change.
    struct FileStamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    static FileStamp stampOf(const QString& picturePath);

    Start& window_;
    State state_;
    FileStamp shownFile_; // the file of the picture shown, none for the empty picture
    QString lastPictureFolder_; // folder of the last picture chosen in the dialog
};

} // namespace editor
