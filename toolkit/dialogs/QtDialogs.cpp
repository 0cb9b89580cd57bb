#include "toolkit/dialogs/QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

// An OK / Cancel dialog over the active window, its contents laid out top to bottom.
class OkCancelDialog : public QDialog {
public:
    explicit OkCancelDialog(const QString& title) : QDialog(QApplication::activeWindow())
    {
        setWindowTitle(title);
        layout_ = new QVBoxLayout(this);
    }
    QVBoxLayout& contents() { return *layout_; }
    bool run()
    {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout_->addWidget(buttons);
        return exec() == QDialog::Accepted;
    }

private:
    QVBoxLayout* layout_;
};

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

QString QtDialogs::inputBox(const QString& prompt, const QString& title)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                               QString(), &accepted);
    return accepted ? text : QString();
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

std::optional<QString> QtDialogs::saveFile(const SaveFileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<ChoiceAnswer> QtDialogs::chooseItem(const ChoiceRequest& request)
{
    OkCancelDialog dialog(request.title);
    dialog.contents().addWidget(new QLabel(request.prompt, &dialog));
    auto* list = new QListWidget(&dialog);
    list->addItems(request.items);
    list->setCurrentRow(request.current);
    dialog.contents().addWidget(list);
    QCheckBox* option = nullptr;
    if (!request.optionText.isEmpty()) {
        option = new QCheckBox(request.optionText, &dialog);
        option->setChecked(request.optionChecked);
        dialog.contents().addWidget(option);
    }
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (!dialog.run() || list->currentRow() < 0) {
        return std::nullopt;
    }
    return ChoiceAnswer{list->currentRow(), option != nullptr && option->isChecked()};
}

std::optional<QStringList> QtDialogs::inputValues(const QString& prompt, const QString& title,
                                                  const QStringList& labels)
{
    OkCancelDialog dialog(title);
    auto* label = new QLabel(prompt, &dialog);
    label->setWordWrap(true);
    dialog.contents().addWidget(label);
    auto* form = new QFormLayout;
    std::vector<QLineEdit*> boxes;
    for (const QString& caption : labels) {
        boxes.push_back(new QLineEdit(&dialog));
        form->addRow(caption, boxes.back());
    }
    dialog.contents().addLayout(form);
    if (!dialog.run()) {
        return std::nullopt;
    }
    QStringList texts;
    for (const QLineEdit* box : boxes) {
        texts.append(box->text());
    }
    return texts;
}

} // namespace toolkit
