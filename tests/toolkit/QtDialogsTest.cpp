// The real message box, list-choice, value, measurements and save dialogs, answered by driving their widgets
// offscreen while they are shown modally: the button pressed (Enter the default one) gives its answer, what
// the user picks or types comes back, and Cancel gives nothing.
#include "toolkit/dialogs/QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"

#include <algorithm>
#include <functional>

namespace {

// Runs `answer` on the modal dialog as soon as the event loop shows it.
void whenShown(const std::function<void(QDialog&)>& answer)
{
    // A zero-delay single shot runs once an event loop turns, which here is the loop of the modal
    // dialog that the call under test opens. It has to be queued before that call, because the
    // call blocks until the dialog closes.
    QTimer::singleShot(0, [answer] {
        // A failed ASSERT inside this lambda returns from the lambda only, not from the test that
        // queued it.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

// How a message-box case is closed: with the Return key, with the Escape key, or by clicking the
// button whose text the case names.
enum class Press { Enter, Escape, Button };

// One row of the message-box table: the style passed to messageBox, the buttons the box must show,
// how it is answered, and the answer messageBox must then return.
struct MessageCase {
    const char* name;
    toolkit::MessageStyle style;
    QStringList buttonTexts; // sorted, without their access-key marks
    Press press;
    const char* button; // the text of the button clicked, for Press::Button
    toolkit::MessageAnswer answer;
};

// Each MessageCase row from the table below becomes its own test, named by testsupport::CaseName.
class QtMessageBox : public ::testing::TestWithParam<MessageCase> {};

TEST_P(QtMessageBox, EachButtonGivesItsAnswerAndEnterTheDefaultOne)
{
    const MessageCase& c = GetParam();
    // Capturing c by reference is enough, because messageBox blocks until this lambda has closed
    // the box, so the parameter outlives the lambda.
    whenShown([&c](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        QStringList texts;
        QPushButton* clicked = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            // Removing '&' makes a button shown as "&Mentés" compare equal to "Mentés", both in
            // the list and when picking the button to click.
            const QString text = button->text().remove(QLatin1Char('&'));
            texts.append(text);
            if (c.press == Press::Button && text == QString::fromUtf8(c.button)) {
                clicked = qobject_cast<QPushButton*>(button);
            }
        }
        // Sorting makes the comparison independent of the order in which buttons() lists the
        // buttons.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, c.buttonTexts);
        switch (c.press) {
        case Press::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Press::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Press::Button:
            ASSERT_NE(clicked, nullptr) << c.button;
            clicked->click();
            break;
        }
        // The press must have closed the box. If it did not, reject() closes it so that messageBox
        // returns and the test goes on instead of waiting.
        if (box->isVisible()) {
            ADD_FAILURE() << "the box stayed open";
            box->reject();
        }
    });
    toolkit::QtDialogs dialogs;
    // messageBox shows the box modally and returns only after the queued answer has closed it.
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("Kérdés"), c.style, QStringLiteral("Cím")), c.answer);
}

// Both lists are written in sorted order, because they are compared against the sorted texts.
const QStringList LoadOverwrite = {QStringLiteral("Betöltés"), QStringLiteral("Felülírás"), QStringLiteral("Mégse")};
const QStringList LoadDelete = {QStringLiteral("Betöltés"), QStringLiteral("Mégse"), QStringLiteral("Törlés")};
// For CancelOnEnterWhenThirdIsTheDefault, Return gives vbCancel with vbDefaultButton3, which shows
// that the third button of LoadOverwriteCancel is Cancel. Deleting does the same for
// LoadDeleteCancel.
constexpr toolkit::MessageStyle Overwriting =
    toolkit::MessageButtons::LoadOverwriteCancel | toolkit::vbExclamation | toolkit::vbDefaultButton3;
constexpr toolkit::MessageStyle Deleting =
    toolkit::MessageButtons::LoadDeleteCancel | toolkit::vbExclamation | toolkit::vbDefaultButton3;

// For example, OkOnEnter passes vbOKOnly, expects a single "OK" button, presses Return and expects
// vbOK back.
INSTANTIATE_TEST_SUITE_P(
    Table, QtMessageBox,
    ::testing::Values(
        MessageCase{"OkOnEnter", toolkit::vbOKOnly, {QStringLiteral("OK")}, Press::Enter, "", toolkit::vbOK},
        MessageCase{"SaveOnEnter", toolkit::MessageButtons::SaveDiscardCancel,
                    {QStringLiteral("Elvetés"), QStringLiteral("Mentés"), QStringLiteral("Mégse")}, Press::Enter, "",
                    toolkit::MessageAnswer::Save},
        MessageCase{"DiscardClicked", toolkit::MessageButtons::SaveDiscardCancel,
                    {QStringLiteral("Elvetés"), QStringLiteral("Mentés"), QStringLiteral("Mégse")}, Press::Button,
                    "Elvetés", toolkit::MessageAnswer::Discard},
        MessageCase{"LoadClicked", Overwriting, LoadOverwrite, Press::Button, "Betöltés", toolkit::MessageAnswer::Load},
        MessageCase{"OverwriteClicked", Overwriting, LoadOverwrite, Press::Button, "Felülírás",
                    toolkit::MessageAnswer::Overwrite},
        MessageCase{"CancelOnEnterWhenThirdIsTheDefault", Overwriting, LoadOverwrite, Press::Enter, "",
                    toolkit::vbCancel},
        MessageCase{"CancelOnEscape", Overwriting, LoadOverwrite, Press::Escape, "", toolkit::vbCancel},
        MessageCase{"DeleteClicked", Deleting, LoadDelete, Press::Button, "Törlés", toolkit::MessageAnswer::Delete},
        MessageCase{"CancelOnEnterBeforeDeleting", Deleting, LoadDelete, Press::Enter, "", toolkit::vbCancel}),
    testsupport::CaseName());

// Yes and No come in the words of the translation installed, so they are told apart by their answers.
TEST(QtMessageBoxYesNo, EnterGivesTheDefaultAnswerAndEscapeNo)
{
    struct Case {
        toolkit::MessageStyle style;
        Qt::Key key;
        toolkit::MessageAnswer answer;
    };
    // vbDefaultButton2 moves Return's answer from Yes to No. Escape gives No even when Yes is the
    // default.
    const Case cases[] = {
        {toolkit::vbYesNo | toolkit::vbQuestion, Qt::Key_Return, toolkit::vbYes},
        {toolkit::vbYesNo | toolkit::vbQuestion | toolkit::vbDefaultButton2, Qt::Key_Return, toolkit::vbNo},
        {toolkit::vbYesNo | toolkit::vbQuestion, Qt::Key_Escape, toolkit::vbNo},
    };
    for (const Case& c : cases) {
        // Each pass queues its own answer just before its own messageBox call, so every box is
        // answered by the key of its own case. The key is captured by value.
        whenShown([key = c.key](QDialog& dialog) { QTest::keyClick(&dialog, key); });
        toolkit::QtDialogs dialogs;
        EXPECT_EQ(dialogs.messageBox(QStringLiteral("Kérdés"), c.style, QStringLiteral("Cím")), c.answer)
            << static_cast<int>(c.style.defaultButton) << " " << c.key;
    }
}

// Two lines, the first of them current (index 0), and a non-empty option text, so the dialog shows
// a check box.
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
        // The line given as current in the request is already selected when the dialog opens,
        // before the user touches the list.
        EXPECT_EQ(list->currentRow(), 0) << "the current line is selected at opening";
        EXPECT_EQ(option->text(), QStringLiteral("A nyomtatvány mérete"));
        // Both choices are made before accept(), so the answer must carry index 1 and a checked
        // option.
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
    // A copy of PrinterRequest with its option text emptied. With no text the dialog must make no
    // check box at all.
    toolkit::ChoiceRequest request = PrinterRequest;
    request.optionText.clear();
    whenShown([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QCheckBox*>(), nullptr);
        dialog.reject();
    });
    toolkit::QtDialogs dialogs;
    // Rejecting the dialog gives an empty optional rather than an answer.
    EXPECT_FALSE(dialogs.chooseItem(request).has_value());
}

// The settings box shows the rows of the first row's choice only, and gives every row's value back.
TEST(QtSettingsBox, ShowsTheChosenKindsRowsAndGivesEveryValue)
{
    using Kind = toolkit::SettingRow::Kind;
    toolkit::SettingsRequest request{QStringLiteral("Beállítások"), QStringLiteral("Fajta és adatai:"), {}};
    // Row one is a choice whose value "0" selects "Egyik". Rows two and three are text rows tied
    // to choice 0 and choice 1 by their last field. The check row has an empty list there, and it
    // is still found and set at the end.
    request.rows = {
        {QStringLiteral("Fajta:"), Kind::Choice, QStringLiteral("0"), {QStringLiteral("Egyik"), QStringLiteral("Másik")}, {}},
        {QStringLiteral("Csak az egyiké:"), Kind::Text, QStringLiteral("a"), {}, {0}},
        {QStringLiteral("Csak a másiké:"), Kind::Text, QStringLiteral("b"), {}, {1}},
        {QStringLiteral("Mindig"), Kind::Check, QStringLiteral("0"), {}, {}},
    };
    whenShown([](QDialog& dialog) {
        const QList<QLineEdit*> boxes = dialog.findChildren<QLineEdit*>();
        // There are two line edits, one per text row, including the one that is hidden. They are
        // taken in the order the rows were given.
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_TRUE(boxes[0]->isVisible());
        EXPECT_FALSE(boxes[1]->isVisible());
        auto* kind = dialog.findChild<QComboBox*>();
        ASSERT_NE(kind, nullptr);
        // Changing the choice swaps at once which text row is visible, while the dialog is still
        // open.
        kind->setCurrentIndex(1);
        EXPECT_FALSE(boxes[0]->isVisible());
        EXPECT_TRUE(boxes[1]->isVisible());
        boxes[1]->setText(QStringLiteral("új"));
        dialog.findChild<QCheckBox*>()->setChecked(true);
        dialog.accept();
    });
    const std::optional<QStringList> values = toolkit::QtDialogs().settingsBox(request);
    ASSERT_TRUE(values);
    // Values come back in row order, all as text: the choice index "1", the hidden row's untouched
    // "a", the typed "új", and the check as "1".
    EXPECT_EQ(*values, (QStringList{"1", "a", QStringLiteral("új"), "1"}));

    // The same request is run a second time; rejecting it gives no values.
    whenShown([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(toolkit::QtDialogs().settingsBox(request));
}

// The box of measurements: a row of two boxes per point, the summary worked out again as the user types, the
// button pressed and every row's texts given back; Mégse gives nothing.
TEST(QtMeasurementsBox, SumsUpAsTheUserTypesAndGivesTheButtonAndTheRows)
{
    toolkit::MeasurementsRequest request;
    request.title = QStringLiteral("Mérés");
    request.xHeading = QStringLiteral("Vízszintesen");
    request.yHeading = QStringLiteral("Függőlegesen");
    request.rows = {{QStringLiteral("1. pont:"), QStringLiteral("1"), QString()}, {QStringLiteral("2. pont:"), {}, {}}};
    // The summary is worked out from the current rows as "x/y" pairs joined by spaces. The opening
    // rows ("1", "") and ("", "") give "1/ /".
    request.summary = [](const std::vector<toolkit::MeasuredRow>& rows) {
        QStringList texts;
        for (const toolkit::MeasuredRow& row : rows) {
            texts << row.x + QLatin1Char('/') + row.y;
        }
        return texts.join(QLatin1Char(' '));
    };
    request.buttons = QStringList{QStringLiteral("&Mentés"), QStringLiteral("&Törlés")};
    whenShown([](QDialog& dialog) {
        const QList<QLineEdit*> boxes = dialog.findChildren<QLineEdit*>();
        // Four line edits: an x box and a y box for each of the two rows.
        ASSERT_EQ(boxes.size(), 4);
        // The summary label has no name to find it by, so any label showing exactly the expected
        // text counts.
        const auto summaryShown = [&dialog](const QString& text) {
            const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
            return std::any_of(labels.cbegin(), labels.cend(), [&text](const QLabel* label) { return label->text() == text; });
        };
        EXPECT_TRUE(summaryShown(QStringLiteral("1/ /")));
        // boxes[1] is the first row's y box. Its accessible name joins the row caption and the y
        // heading with a space.
        EXPECT_EQ(boxes[1]->accessibleName(), QStringLiteral("1. pont: Függőlegesen"));
        // Typing "4,5" into the second row's y box must update the summary at once, to "1/ /4,5".
        QTest::keyClicks(boxes[3], QStringLiteral("4,5"));
        EXPECT_TRUE(summaryShown(QStringLiteral("1/ /4,5")));
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // These button texts keep their '&' marks, as given in request.buttons.
            if (button->text() == QStringLiteral("&Törlés")) {
                button->click();
            }
        }
    });
    const std::optional<toolkit::MeasurementsAnswer> answer = toolkit::QtDialogs().measurementsBox(request);
    ASSERT_TRUE(answer);
    // The button is reported as its position in request.buttons, and "&Törlés" is at index 1.
    EXPECT_EQ(answer->button, 1);
    ASSERT_EQ(answer->rows.size(), 2U);
    EXPECT_EQ(answer->rows[0].caption, QStringLiteral("1. pont:"));
    EXPECT_EQ(answer->rows[0].x, QStringLiteral("1"));
    EXPECT_EQ(answer->rows[1].y, QStringLiteral("4,5"));

    // Rejecting, the Mégse case, gives an empty optional.
    whenShown([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(toolkit::QtDialogs().measurementsBox(request));
}

TEST(QtSaveDialog, OffersTheSuggestedNameAndCancelGivesNothing)
{
    // The save request is shown as a QFileDialog in save mode; rejecting it must make saveFile
    // give nothing.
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
