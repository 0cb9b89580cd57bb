#pragma once

#include "toolkit/dialogs/Dialogs.h"

namespace toolkit {

// The real dialogs: QMessageBox, QInputDialog, QFileDialog, a small form of text boxes and QMenu,
// over the active window.
class QtDialogs final : public Dialogs {
public:
    int messageBox(const QString& prompt, int flags, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, int maxLength) override;
    std::optional<QString> openFile(const OpenFileRequest& request) override;
    std::optional<QStringList> textsBox(const TextsRequest& request) override;
    std::optional<int> popupMenu(const QStringList& items) override;
};

} // namespace toolkit
