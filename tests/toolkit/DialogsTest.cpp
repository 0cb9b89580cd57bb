/*
 * Tests the dialog layer through ScriptedDialogs, which records each request and gives back
 * scripted answers. While a ScriptedDialogs lives, toolkit::dialogs() refers to it, and the
 * earlier layer returns once it is gone. MsgBox, InputBox and CommonDialog are checked against the
 * recorded prompts, styles, titles and folders. One test uses the real QtDialogs: a zero-delay
 * timer types into the modal input dialog and accepts it.
 */
#include "tests/support/CaseName.h"
#include "tests/support/ScriptedDialogs.h"

#include "toolkit/dialogs/CommonDialog.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/QtDialogs.h"
#include "toolkit/events/Error.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testsupport::ScriptedDialogs;

struct MessageCase {
    const char* name;
    toolkit::MessageStyle style;
    QString title;
    // Empty means no answer is scripted; the case then expects MsgBox's own result: vbNo for a
    // Yes/No question, vbOK for OK-only.
    std::optional<toolkit::MessageAnswer> scripted;
    toolkit::MessageAnswer answer;
    // The title recorded by the dialog; an empty given title shows as "Brevaro".
    QString shownTitle;
};

class MsgBoxTest : public ::testing::TestWithParam<MessageCase> {};

// A message box answers with the button pressed; its title is the program's unless one is given.
TEST_P(MsgBoxTest, AnswersAndTitles)
{
    const MessageCase& c = GetParam();
    ScriptedDialogs dialogs;
    if (c.scripted) {
        dialogs.answerMessage(*c.scripted);
    }
    EXPECT_EQ(toolkit::MsgBox(QStringLiteral("Biztosan törli?"), c.style, c.title), c.answer);
    // Each MsgBox call records exactly one message.
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].prompt, QStringLiteral("Biztosan törli?"));
    EXPECT_EQ(dialogs.messages()[0].style, c.style);
    EXPECT_EQ(dialogs.messages()[0].title, c.shownTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MsgBoxTest,
    ::testing::Values(MessageCase{"QuestionYes", toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Törlés "),
                                  toolkit::vbYes, toolkit::vbYes, QStringLiteral(" Törlés ")},
                      MessageCase{"QuestionNo", toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Módosítás "),
                                  toolkit::vbNo, toolkit::vbNo, QStringLiteral(" Módosítás ")},
                      MessageCase{"QuestionUnanswered", toolkit::vbYesNo | toolkit::vbQuestion, QString(), std::nullopt,
                                  toolkit::vbNo, QStringLiteral("Brevaro")},
                      MessageCase{"OkDefaultTitle", {}, QString(), std::nullopt, toolkit::vbOK, QStringLiteral("Brevaro")},
                      MessageCase{"OkAnswered", toolkit::vbOKOnly, QString(), toolkit::vbOK, toolkit::vbOK,
                                  QStringLiteral("Brevaro")}),
    testsupport::CaseName());

TEST(MsgBoxTest, DefaultArgumentsGiveOkAloneWithTheProgramTitle)
{
    ScriptedDialogs dialogs;
    // With no style and no title given, the call is recorded as vbOKOnly with the program's title.
    EXPECT_EQ(toolkit::MsgBox(QStringLiteral("System Information Is Unavailable At This Time")), toolkit::vbOK);
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].style, toolkit::vbOKOnly);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Brevaro"));
}

// The input box gives the typed text, or an empty text on Cancel.
TEST(InputBoxTest, GivesTheTypedTextOrEmpty)
{
    ScriptedDialogs dialogs;
    // Only one answer is scripted, so the second, unscripted call returns an empty text, as Cancel
    // would.
    dialogs.answerInput(QStringLiteral("Csekk"));
    EXPECT_EQ(toolkit::InputBox(QStringLiteral("A nyomtatvány neve:"), QStringLiteral("Mentés")),
              QStringLiteral("Csekk"));
    EXPECT_EQ(toolkit::InputBox(QStringLiteral("A nyomtatvány neve:")), QString());
    ASSERT_EQ(dialogs.inputs().size(), 2U);
    EXPECT_EQ(dialogs.inputs()[0].title, QStringLiteral("Mentés"));
    EXPECT_EQ(dialogs.inputs()[1].title, QStringLiteral("Brevaro"));
    EXPECT_EQ(dialogs.inputs()[1].prompt, QStringLiteral("A nyomtatvány neve:"));
}

// The real input box's edit field stops at its limit, whatever is typed.
TEST(InputBoxTest, RealEditFieldStopsAtItsLimit)
{
    toolkit::QtDialogs real;
    // The timer fires inside the dialog's own event loop, once inputBox has opened it, which is
    // when the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // Types 60 characters against the limit of 48 passed below, so 48 x's are expected.
        QTest::keyClicks(field, QString(60, QLatin1Char('x')));
        dialog->accept();
    });
    EXPECT_EQ(real.inputBox(QStringLiteral("Név (max. 48 karakter):"), QStringLiteral("Mentés"), 48),
              QString(48, QLatin1Char('x')));
}

// The scripted layer is in place only while it lives; the one before it comes back.
TEST(DialogLayerTest, ScriptedLayerIsRestoredAfterUse)
{
    toolkit::Dialogs* before = &toolkit::dialogs();
    {
        ScriptedDialogs dialogs;
        EXPECT_NE(&toolkit::dialogs(), before);
    }
    EXPECT_EQ(&toolkit::dialogs(), before);
}

class CommonDialogTest : public ::testing::Test {
protected:
    CommonDialogTest()
    {
        // Each test starts with a filter, a start folder and an earlier choice in FileName.
        dialog.Filter = QStringLiteral("*.jpg");
        dialog.InitDir = QStringLiteral("/home/user/scans");
        dialog.FileName = QStringLiteral("/home/user/scans/old.jpg");
    }

    // Declared before the dialog, so the scripted layer is in place when the dialog is made and is
    // removed last.
    ScriptedDialogs dialogs;
    toolkit::CommonDialog dialog;
};

// Choosing a file sets FileName; the dialog was asked with the filter, the name and the folder.
TEST_F(CommonDialogTest, AChoiceSetsFileName)
{
    dialogs.answerOpenFile(QStringLiteral("/home/user/scans/csekk.jpg"));
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/user/scans/csekk.jpg"));
    ASSERT_EQ(dialogs.openRequests().size(), 1U);
    EXPECT_EQ(dialogs.openRequests()[0].filter, QStringLiteral("*.jpg"));
    EXPECT_EQ(dialogs.openRequests()[0].fileName, QStringLiteral("/home/user/scans/old.jpg"));
    EXPECT_EQ(dialogs.openRequests()[0].initDir, QStringLiteral("/home/user/scans"));
}

TEST_F(CommonDialogTest, CancelLeavesFileNameAsItWas)
{
    // Nullopt stands for Cancel: with CancelError left unset, ShowOpen returns normally and
    // FileName is untouched.
    dialogs.answerOpenFile(std::nullopt);
    EXPECT_NO_THROW(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/user/scans/old.jpg"));
}

TEST_F(CommonDialogTest, CancelIsAnErrorWhenAskedFor)
{
    // With CancelError set, Cancel makes ShowOpen throw toolkit::Error; FileName still keeps its
    // earlier value.
    dialog.CancelError = true;
    dialogs.answerOpenFile(std::nullopt);
    EXPECT_THROW(dialog.ShowOpen(), toolkit::Error);
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/user/scans/old.jpg"));
}

} // namespace
