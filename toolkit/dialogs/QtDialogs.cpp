/*
 * Implements the dialog layer with Qt widgets, each parented to the active window and run modally
 * with exec, then turns the widgets' final state into the layer's answer types. Cancel, Escape or
 * closing give an empty optional, an empty text, or the answer of the last message-box button. The
 * small custom boxes share OkCancelDialog, which stacks its contents top to bottom; content must
 * be added before run(), since run() appends the OK/Cancel buttons last. The measurements box
 * builds its own dialog because its accept buttons are the caller's, and it recomputes a summary
 * on every edit.
 */
#include "toolkit/dialogs/QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

// Exclamation becomes Qt's Warning icon; None falls out of the switch to NoIcon.
QMessageBox::Icon iconFor(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// An OK / Cancel dialog over the active window, its contents laid out top to bottom.
class OkCancelDialog : public QDialog {
public:
    // Parented to the active window so it sits over it; the vertical layout is installed on the
    // dialog at once so contents() and addPrompt work before run().
    explicit OkCancelDialog(const QString& title) : QDialog(QApplication::activeWindow())
    {
        setWindowTitle(title);
        layout_ = new QVBoxLayout(this);
    }
    // Widgets and layouts added here appear above the buttons that run() adds.
    QVBoxLayout& contents() { return *layout_; }
    // The dialog's question above its boxes, wrapped to the dialog's width.
    void addPrompt(const QString& prompt)
    {
        auto* label = new QLabel(prompt, this);
        label->setWordWrap(true);
        layout_->addWidget(label);
    }
    // Blocks in exec() and returns true only on OK, so Escape and closing count as Cancel.
    bool run()
    {
        // Created here rather than in the constructor so it lands below every content added
        // earlier.
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout_->addWidget(buttons);
        return exec() == QDialog::Accepted;
    }

private:
    // Installed through QVBoxLayout(this), so the dialog owns it and deletes it.
    QVBoxLayout* layout_;
};

} // namespace

MessageAnswer QtDialogs::messageBox(const QString& prompt, MessageStyle style, const QString& title)
{
    // NoButton: every button is added below, so each pointer can be matched to its answer
    // afterwards.
    QMessageBox box(iconFor(style.icon), title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    // The buttons in the order the set names them, each with its answer; the last one also answers Escape
    // and closing.
    std::vector<std::pair<QPushButton*, MessageAnswer>> buttons;
    // Adds a button with custom text and role and records its answer; the & marks its Alt shortcut
    // letter.
    const auto add = [&](const QString& text, QMessageBox::ButtonRole role, MessageAnswer answer) {
        buttons.emplace_back(box.addButton(text, role), answer);
    };
    switch (style.buttons) {
    case MessageButtons::OkOnly: buttons.emplace_back(box.addButton(QMessageBox::Ok), vbOK); break;
    case MessageButtons::YesNo:
        buttons.emplace_back(box.addButton(QMessageBox::Yes), vbYes);
        buttons.emplace_back(box.addButton(QMessageBox::No), vbNo);
        break;
    case MessageButtons::SaveDiscardCancel:
        add(QStringLiteral("&Mentés"), QMessageBox::AcceptRole, MessageAnswer::Save);
        add(QStringLiteral("&Elvetés"), QMessageBox::DestructiveRole, MessageAnswer::Discard);
        add(QStringLiteral("Mégse"), QMessageBox::RejectRole, MessageAnswer::Cancel);
        break;
    case MessageButtons::LoadOverwriteCancel:
    // The two load sets share Betöltés and Mégse and differ only in the middle, destructive
    // button.
    case MessageButtons::LoadDeleteCancel:
        add(QStringLiteral("&Betöltés"), QMessageBox::AcceptRole, MessageAnswer::Load);
        if (style.buttons == MessageButtons::LoadOverwriteCancel) {
            add(QStringLiteral("&Felülírás"), QMessageBox::DestructiveRole, MessageAnswer::Overwrite);
        } else {
            add(QStringLiteral("&Törlés"), QMessageBox::DestructiveRole, MessageAnswer::Delete);
        }
        add(QStringLiteral("Mégse"), QMessageBox::RejectRole, MessageAnswer::Cancel);
        break;
    case MessageButtons::PrintAnywayCancel:
        add(QStringLiteral("&Nyomtatás mégis"), QMessageBox::AcceptRole, MessageAnswer::PrintAnyway);
        add(QStringLiteral("Mégse"), QMessageBox::RejectRole, MessageAnswer::Cancel);
        break;
    }
    // Every named set adds at least one button. The default counts from the first button and is
    // clamped to the last: vbDefaultButton3 with YesNo gives min(2, 1) = 1, so No.
    const auto defaultIndex = std::min(static_cast<std::size_t>(style.defaultButton), buttons.size() - 1);
    box.setDefaultButton(buttons[defaultIndex].first);
    // The last button answers Escape: Mégse in the three- and two-button sets with Mégse, No for
    // YesNo, the only button for OkOnly.
    box.setEscapeButton(buttons.back().first);
    box.exec();
    for (const auto& [button, answer] : buttons) {
        if (box.clickedButton() == button) {
            return answer;
        }
    }
    // When no recorded button matches the clicked one, the answer is the same as for Escape.
    return buttons.back().second;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, int maxLength)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // Zero or a negative length leaves the field unlimited; the dialog's own line edit is found
    // among its children to set the limit.
    if (maxLength > 0) {
        dialog.findChild<QLineEdit*>()->setMaxLength(maxLength);
    }
    // Cancel and close give an empty text, the same as OK on an empty field.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QString> QtDialogs::openFile(const OpenFileRequest& request)
{
    // An empty caption leaves the title to Qt; the request's filter becomes the name filter.
    QFileDialog dialog(QApplication::activeWindow(), QString(), request.initDir, request.filter);
    // Only a file that exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(request.fileName);
    // Cancel and an accept with no selection both report no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::saveFile(const SaveFileRequest& request)
{
    // Only the title, filter and file name are passed; no starting folder is given.
    QFileDialog dialog(QApplication::activeWindow(), request.title, QString(), request.filter);
    // AcceptSave with AnyFile accepts a name that does not exist yet; QFileDialog in save mode
    // asks before replacing an existing file.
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
    // A current of -1 leaves no row selected, so OK without a click returns nothing.
    list->setCurrentRow(request.current);
    dialog.contents().addWidget(list);
    QCheckBox* option = nullptr;
    if (!request.optionText.isEmpty()) {
        option = new QCheckBox(request.optionText, &dialog);
        option->setChecked(request.optionChecked);
        dialog.contents().addWidget(option);
    }
    // A double click selects its row and accepts at once.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    // OK with no row chosen counts as a cancel.
    if (!dialog.run() || list->currentRow() < 0) {
        return std::nullopt;
    }
    // Without a check box the option is reported unchecked.
    return ChoiceAnswer{list->currentRow(), option != nullptr && option->isChecked()};
}

std::optional<QStringList> QtDialogs::textsBox(const TextsRequest& request)
{
    OkCancelDialog dialog(request.title);
    dialog.addPrompt(request.prompt);
    auto* form = new QFormLayout;
    std::vector<QLineEdit*> boxes;
    // One box per caption; value(i) leaves a box empty when texts is shorter, and extra texts are
    // ignored.
    for (qsizetype i = 0; i < request.captions.size(); ++i) {
        boxes.push_back(new QLineEdit(request.texts.value(i), &dialog));
        form->addRow(request.captions.at(i), boxes.back());
    }
    dialog.contents().addLayout(form);
    if (!dialog.run()) {
        return std::nullopt;
    }
    QStringList texts;
    // Answers in caption order, one text per box.
    for (const QLineEdit* box : boxes) {
        texts << box->text();
    }
    return texts;
}

std::optional<QStringList> QtDialogs::settingsBox(const SettingsRequest& request)
{
    OkCancelDialog dialog(request.title);
    dialog.addPrompt(request.prompt);
    auto* form = new QFormLayout;
    std::vector<QWidget*> editors;
    for (const SettingRow& row : request.rows) {
        QWidget* editor = nullptr;
        switch (row.kind) {
        case SettingRow::Kind::Text:
            editor = new QLineEdit(row.value, &dialog);
            break;
        case SettingRow::Kind::Choice: {
            auto* choice = new QComboBox(&dialog);
            choice->addItems(row.items);
            // value holds the chosen index as text, e.g. "2" selects the third line; text that is
            // not a number reads as 0.
            choice->setCurrentIndex(row.value.toInt());
            editor = choice;
            break;
        }
        case SettingRow::Kind::Check: {
            auto* check = new QCheckBox(row.caption, &dialog);
            // Checked only for exactly "1"; any other value leaves it clear.
            check->setChecked(row.value == QLatin1String("1"));
            editor = check;
            break;
        }
        }
        // A check box shows its caption itself, so its form row gets an empty label.
        form->addRow(row.kind == SettingRow::Kind::Check ? QString() : row.caption, editor);
        // editors shares its indexes with request.rows, which showRows and the answer loop rely
        // on.
        editors.push_back(editor);
    }
    dialog.contents().addLayout(form);

    // Rows that belong to some choices of the first row show only while one of them is chosen.
    auto* first = request.rows.empty() ? nullptr : qobject_cast<QComboBox*>(editors.front());
    // Row 0 is never hidden. Row k shows unless the first row is a choice and k's non-empty
    // shownFor lacks its current index: shownFor {1, 3} shows the row while the first choice is on
    // its second or fourth line.
    const auto showRows = [&request, &editors, form, first] {
        for (std::size_t k = 1; k < request.rows.size(); ++k) {
            const std::vector<int>& shownFor = request.rows[k].shownFor;
            const bool shown = first == nullptr || shownFor.empty()
                               || std::find(shownFor.cbegin(), shownFor.cend(), first->currentIndex()) != shownFor.cend();
            // Hides or shows the label together with the editor.
            form->setRowVisible(editors[k], shown);
        }
    };
    // Only a choice as the first row can hide others; with text or a check box first, first is
    // null and every row shows.
    if (first != nullptr) {
        QObject::connect(first, &QComboBox::currentIndexChanged, &dialog, showRows);
    }
    // Applies the initial choice before the dialog appears.
    showRows();
    if (!dialog.run()) {
        return std::nullopt;
    }
    QStringList values;
    // Hidden rows are read too, so the answer has one value per row, in row order.
    for (QWidget* editor : editors) {
        if (const auto* text = qobject_cast<QLineEdit*>(editor)) {
            values << text->text();
        } else if (const auto* choice = qobject_cast<QComboBox*>(editor)) {
            values << QString::number(choice->currentIndex());
        } else if (const auto* check = qobject_cast<QCheckBox*>(editor)) {
            values << (check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return values;
}

std::optional<MeasurementsAnswer> QtDialogs::measurementsBox(const MeasurementsRequest& request)
{
    // A plain QDialog rather than OkCancelDialog, since the accept buttons are the caller's.
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(request.prompt, &dialog);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(request.xHeading, &dialog), 0, 1);
    grid->addWidget(new QLabel(request.yHeading, &dialog), 0, 2);
    std::vector<std::pair<QLineEdit*, QLineEdit*>> boxes;
    for (std::size_t k = 0; k < request.rows.size(); ++k) {
        const MeasuredRow& row = request.rows[k];
        const int line = static_cast<int>(k) + 1;
        auto* caption = new QLabel(row.caption, &dialog);
        auto* x = new QLineEdit(row.x, &dialog);
        auto* y = new QLineEdit(row.y, &dialog);
        // The caption's shortcut letter, if any, moves focus to the x box.
        caption->setBuddy(x);
        // The boxes have no labels of their own, so each is named by its caption plus its heading
        // for assistive tools.
        x->setAccessibleName(row.caption + QLatin1Char(' ') + request.xHeading);
        y->setAccessibleName(row.caption + QLatin1Char(' ') + request.yHeading);
        grid->addWidget(caption, line, 0);
        grid->addWidget(x, line, 1);
        grid->addWidget(y, line, 2);
        boxes.emplace_back(x, y);
    }
    layout->addLayout(grid);
    auto* summary = new QLabel(&dialog);
    summary->setWordWrap(true);
    // The summary can be selected and copied but not edited.
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary);

    // Copies the request rows and overwrites x and y with the boxes' current text, keeping the
    // captions; boxes and request.rows share indexes.
    const auto rowsNow = [&request, &boxes] {
        std::vector<MeasuredRow> rows = request.rows;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            rows[k].x = boxes[k].first->text();
            rows[k].y = boxes[k].second->text();
        }
        return rows;
    };
    // Without a summary function the label stays empty.
    const auto summarize = [&request, summary, &rowsNow] {
        if (request.summary) {
            summary->setText(request.summary(rowsNow()));
        }
    };
    // Any edit in any box recomputes the whole summary from all rows.
    for (const auto& [x, y] : boxes) {
        QObject::connect(x, &QLineEdit::textChanged, &dialog, summarize);
        QObject::connect(y, &QLineEdit::textChanged, &dialog, summarize);
    }
    // Fills the summary once for the initial texts.
    summarize();

    auto* buttons = new QDialogButtonBox(&dialog);
    // Stays -1 until one of the caller's buttons is clicked; the lambdas capture it and the dialog
    // by reference, which both outlive exec().
    int pressed = -1;
    for (qsizetype k = 0; k < request.buttons.size(); ++k) {
        QPushButton* button = buttons->addButton(request.buttons.at(k), QDialogButtonBox::AcceptRole);
        // Each button records its own index before accepting, so the answer tells which one closed
        // the dialog.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&pressed, &dialog, k] {
            pressed = static_cast<int>(k);
            dialog.accept();
        });
    }
    // Mégse is the only reject button; Escape and closing reject too.
    buttons->addButton(QStringLiteral("Mégse"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Only a press of one of the caller's buttons gives an answer.
    if (dialog.exec() != QDialog::Accepted || pressed < 0) {
        return std::nullopt;
    }
    // The rows are read once more after exec, so the answer holds the texts as the user left them.
    return MeasurementsAnswer{pressed, rowsNow()};
}

std::optional<int> QtDialogs::popupMenu(const QStringList& items)
{
    QMenu menu(QApplication::activeWindow());
    for (const QString& item : items) {
        menu.addAction(item);
    }
    // Blocks at the mouse pointer and returns null when the menu closes without a choice.
    const QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == nullptr) {
        return std::nullopt;
    }
    // The menu holds only the actions added in items order, so an action's position is its item's
    // index.
    return static_cast<int>(menu.actions().indexOf(chosen));
}

} // namespace toolkit
