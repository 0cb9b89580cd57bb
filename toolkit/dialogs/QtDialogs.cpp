#include "toolkit/dialogs/QtDialogs.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

#include <vector>

namespace toolkit {

namespace {

QMessageBox::Icon iconFor(int flags)
{
    switch (flags & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int QtDialogs::messageBox(const QString& prompt, int flags, const QString& title)
{
    QMessageBox box(iconFor(flags), title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    if ((flags & 0x7) == vbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return vbOK;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, int maxLength)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    if (maxLength > 0) {
        dialog.findChild<QLineEdit*>()->setMaxLength(maxLength);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QString> QtDialogs::openFile(const OpenFileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), request.initDir, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QStringList> QtDialogs::textsBox(const TextsRequest& request)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(request.prompt, &dialog));
    auto* form = new QFormLayout;
    layout->addLayout(form);
    std::vector<QLineEdit*> boxes;
    for (qsizetype i = 0; i < request.captions.size(); ++i) {
        auto* box = new QLineEdit(request.texts.value(i), &dialog);
        form->addRow(request.captions.at(i), box);
        boxes.push_back(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    QStringList texts;
    for (const QLineEdit* box : boxes) {
        texts << box->text();
    }
    return texts;
}

std::optional<int> QtDialogs::popupMenu(const QStringList& items)
{
    QMenu menu(QApplication::activeWindow());
    for (const QString& item : items) {
        menu.addAction(item);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == nullptr) {
        return std::nullopt;
    }
    return static_cast<int>(menu.actions().indexOf(chosen));
}

} // namespace toolkit
