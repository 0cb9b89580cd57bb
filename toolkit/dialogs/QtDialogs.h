#pragma once

#include "toolkit/dialogs/Dialogs.h"

namespace toolkit {

// The real dialogs: QMessageBox, QInputDialog and QFileDialog over the active window.
class QtDialogs final : public Dialogs {
public:
    int messageBox(const QString& prompt, int flags, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, int maxLength) override;
    std::optional<QString> openFile(const OpenFileRequest& request) override;
};

} // namespace toolkit
