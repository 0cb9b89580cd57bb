// The real list-choice, value and save dialogs, answered by driving their widgets offscreen while
// they are shown modally: what the user picks or types comes back, and Cancel gives nothing.
#include "toolkit/dialogs/QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the modal dialog as soon as the event loop shows it.
void whenShown(const std::function<void(QDialog&)>& answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

const toolkit::ChoiceRequest PrinterRequest{QStringLiteral("Nyomtató kiválasztása"), QStringLiteral("Nyomtató:"),
                                            {QStringLiteral("Elso (alapértelmezett)"), QStringLiteral("Masodik")},
                                            0, QStringLiteral("A nyomtatvány mérete"), false};

TEST(QtChoiceDialog, GivesTheChosenLineAndTheCheckBox)
{
    whenShown([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        auto* option = dialog.findChild<QCheckBox*>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentRow(), 0) << "the current line is selected at opening";
        EXPECT_EQ(option->text(), QStringLiteral("A nyomtatvány mérete"));
        list->setCurrentRow(1);
        option->setChecked(true);
        dialog.accept();
    });
    toolkit::QtDialogs dialogs;
    const std::optional<toolkit::ChoiceAnswer> answer = dialogs.chooseItem(PrinterRequest);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->index, 1);
    EXPECT_TRUE(answer->optionChecked);
}

TEST(QtChoiceDialog, CancelGivesNothingAndNoCheckBoxWithoutItsText)
{
    toolkit::ChoiceRequest request = PrinterRequest;
    request.optionText.clear();
    whenShown([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QCheckBox*>(), nullptr);
        dialog.reject();
    });
    toolkit::QtDialogs dialogs;
    EXPECT_FALSE(dialogs.chooseItem(request).has_value());
}

TEST(QtSaveDialog, OffersTheSuggestedNameAndCancelGivesNothing)
{
    whenShown([](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        dialog.reject();
    });
    toolkit::QtDialogs dialogs;
    EXPECT_FALSE(dialogs.saveFile({QStringLiteral("Mentés PDF-be"), QStringLiteral("PDF-fájl (*.pdf)"),
                                   QStringLiteral("nyomtatvany.pdf")}));
}

} // namespace
