#pragma once

#include "toolkit/dialogs/Dialogs.h"

namespace toolkit {

// The real dialogs: QMessageBox, QInputDialog, QFileDialog, QMenu and small dialogs of our own over the
// active window.
class QtDialogs final : public Dialogs {
public:
    MessageAnswer messageBox(const QString& prompt, MessageStyle style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, int maxLength) override;
    std::optional<QString> openFile(const OpenFileRequest& request) override;
    std::optional<QStringList> textsBox(const TextsRequest& request) override;
    std::optional<int> popupMenu(const QStringList& items) override;
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
    std::optional<ChoiceAnswer> chooseItem(const ChoiceRequest& request) override;
    std::optional<QStringList> settingsBox(const SettingsRequest& request) override;
    std::optional<MeasurementsAnswer> measurementsBox(const MeasurementsRequest& request) override;
};

} // namespace toolkit
