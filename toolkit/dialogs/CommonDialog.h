#pragma once

#include <QString>

namespace toolkit {

// The file-open dialog component of a window: set it up, ShowOpen, read FileName back.
class CommonDialog {
public:
    bool CancelError = false; // cancelling is not an error: FileName stays as it was
    QString Filter;
    QString FileName;
    QString InitDir;

    // Shows the modal open dialog; FileName becomes the chosen file's full path.
    void ShowOpen();
};

} // namespace toolkit
