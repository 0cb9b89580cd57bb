// Two windows on one template file, as two copies of the program: when one has changed the template the
// other chose, the other's Modify or Delete asks whose version stands instead of writing over it, and
// each answer does what it says.
#include "tests/editor/ShownStart.h"
#include "tests/editor/TemplateWindow.h"

#include "editor/TemplateStore.h"
#include "model/TemplateFile.h"
#include "tests/model/TestRecords.h"

#include <QComboBox>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

using modeltest::makeRecord;

enum class OtherCopy { Modified, DeletedAndSavedAgain };
enum class ThisCopy { Modifies, Deletes };
enum class Answer { Load, GoOn, Cancel };

using ChangedCase = std::tuple<OtherCopy, ThisCopy, Answer>;

std::string caseName(const ::testing::TestParamInfo<ChangedCase>& info)
{
    const auto [other, self, answer] = info.param;
    std::string name = other == OtherCopy::Modified ? "OtherModified" : "OtherDeletedAndSavedAgain";
    name += self == ThisCopy::Modifies ? "_ThenModify" : "_ThenDelete";
    name += answer == Answer::Load ? "_Load" : answer == Answer::GoOn ? "_GoOn" : "_Cancel";
    return name;
}

constexpr float OtherLeft = 1600.0F;
constexpr float OwnLeft = 1700.0F;
const QString Chosen = QStringLiteral("Sablon 3 – őű");

class ChosenTemplate : public editortest::TemplateWindow {
protected:
    // Opens the list of `window` and clicks entry `item`; the window has no changes to ask about.
    static void chooseIn(editor::Start& window, int item)
    {
        // The row index starts at zero: row 2 is the third template, which the assertions after
        // the choice read as AktRekord 3. showPopup must open the list before clickOpenListRow can
        // click a row in it.
        auto* combo = static_cast<QComboBox*>(window.cmbNyomtatvanyok.widget());
        combo->showPopup();
        editortest::clickOpenListRow(*combo, item);
    }

    // The questions about a change meanwhile asked so far.
    std::vector<testsupport::ScriptedDialogs::Message> changeQuestions() const
    {
        // Only the two three-button sets count, so the yes/no confirmations scripted before each
        // click are not counted as questions about a change meanwhile.
        std::vector<testsupport::ScriptedDialogs::Message> asked;
        std::copy_if(dialogs_.messages().begin(), dialogs_.messages().end(), std::back_inserter(asked),
                     [](const auto& message) {
                         return message.style.buttons == toolkit::MessageButtons::LoadOverwriteCancel ||
                                message.style.buttons == toolkit::MessageButtons::LoadDeleteCancel;
                     });
        return asked;
    }

    // Moves the other window's first label to OtherLeft, so either path leaves a layout in the
    // file that this window does not hold. Modify needs one vbYes. The delete path needs a vbYes
    // for the deletion, then the name for the save, answered with Chosen. Each answer is queued
    // before its click, because the dialog runs inside the click.
    void changeInOtherWindow(editor::Start& other, OtherCopy how)
    {
        other.Label1(0).setLeft(OtherLeft);
        if (how == OtherCopy::Modified) {
            dialogs_.answerMessage(toolkit::vbYes);
            click(other.cmdModosit);
            return;
        }
        dialogs_.answerMessage(toolkit::vbYes);
        click(other.cmdNyomtatvanyDel);
        dialogs_.answerInput(Chosen);
        click(other.cmdNyomtatvanySave);
    }
};

class TemplateChangedMeanwhile : public ChosenTemplate, public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(TemplateChangedMeanwhile, AsksWhoseVersionStandsAndEachAnswerDoesWhatItSays)
{
    const auto [otherCopy, thisCopy, answer] = GetParam();
    writeTemplateFile(fileOf({withPicture(makeRecord(1)), withPicture(makeRecord(2)), withPicture(makeRecord(3))}));
    editor::Start& window = open();
    // A second Start on the same file stands for another copy of the program. Its list must be
    // filled before chooseIn can click a row.
    editor::Start other;
    other.Show();
    ASSERT_TRUE(other.awaitTemplateList());
    // Both windows now hold template 3 as it was written, before either changes it.
    choose(2);
    chooseIn(other, 2);
    ASSERT_EQ(window.templates().state().AktRekord, 3);
    ASSERT_EQ(other.templates().state().AktRekord, 3);

    changeInOtherWindow(other, otherCopy);
    const model::Nyomtatvany theirs = recordInFile(3);
    // After a delete and a save under the same name, the new record has the same name and Sorszam
    // 3. The question therefore cannot rest on the name or position alone.
    ASSERT_EQ(theirs.Sorszam, 3) << "the other window's template has the chosen name and Sorszam";
    ASSERT_FLOAT_EQ(theirs.Bal[0].screen(), OtherLeft);
    // Load and Cancel must leave exactly these bytes, written by the other window.
    const QByteArray theirFile = templateFileBytes();

    window.Label1(0).setLeft(OwnLeft);
    // The first answer confirms this window's Modify or Delete; the second answers the question.
    // GoOn becomes Overwrite for Modify and Delete for Delete, the middle button of each set.
    dialogs_.answerMessage(toolkit::vbYes);
    dialogs_.answerMessage(answer == Answer::Load   ? toolkit::MessageAnswer::Load
                           : answer == Answer::Cancel ? toolkit::MessageAnswer::Cancel
                           : thisCopy == ThisCopy::Modifies ? toolkit::MessageAnswer::Overwrite
                                                            : toolkit::MessageAnswer::Delete);
    click(thisCopy == ThisCopy::Modifies ? window.cmdModosit : window.cmdNyomtatvanyDel);

    const auto asked = changeQuestions();
    // Exactly one question: asking twice, or not at all, both fail here.
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_TRUE(asked[0].prompt.startsWith(
        QStringLiteral("A(z) „Sablon 3 – őű” nyomtatványt egy másik példány közben megváltoztatta.")))
        << asked[0].prompt.toStdString();
    EXPECT_EQ(asked[0].style.buttons, thisCopy == ThisCopy::Modifies ? toolkit::MessageButtons::LoadOverwriteCancel
                                                                     : toolkit::MessageButtons::LoadDeleteCancel);
    // The third button is Cancel in both LoadOverwriteCancel and LoadDeleteCancel.
    EXPECT_EQ(asked[0].style.defaultButton, toolkit::vbDefaultButton3) << "Enter must change nothing";

    switch (answer) {
    case Answer::Load:
        EXPECT_EQ(templateFileBytes(), theirFile);
        // Load shows the other window's position and drops this window's unsaved move, yet keeps
        // template 3 chosen.
        EXPECT_FLOAT_EQ(window.Label1(0).Left(), OtherLeft);
        EXPECT_FALSE(window.layoutChangedSinceSaved());
        EXPECT_EQ(window.templates().state().AktRekord, 3);
        EXPECT_EQ(window.cmbNyomtatvanyok.Text(), Chosen);
        break;
    case Answer::GoOn:
        if (thisCopy == ThisCopy::Modifies) {
            EXPECT_EQ(namesInFile(), (QStringList{"Sablon 1 – őű", "Sablon 2 – őű", Chosen}));
            EXPECT_FLOAT_EQ(recordInFile(3).Bal[0].screen(), OwnLeft);
            EXPECT_EQ(recordInFile(3).Sorszam, 3);
            EXPECT_FALSE(window.layoutChangedSinceSaved());
        } else {
            // Delete after GoOn removes record 3, whichever version it held, and ends the choice.
            EXPECT_EQ(namesInFile(), (QStringList{"Sablon 1 – őű", "Sablon 2 – őű"}));
            EXPECT_EQ(window.templates().state().AktRekord, 0);
        }
        break;
    case Answer::Cancel:
        EXPECT_EQ(templateFileBytes(), theirFile);
        EXPECT_FLOAT_EQ(window.Label1(0).Left(), OwnLeft);
        EXPECT_TRUE(window.layoutChangedSinceSaved());
        break;
    }

    // Once this window has the version in the file, loaded or written, its next Modify goes over it
    // without a question.
    if (answer != Answer::Cancel && window.templates().state().AktRekord != 0) {
        // Runs only while a template is still chosen, so it is skipped after GoOn with Delete. The
        // question count staying at 1 shows that no new question was asked.
        window.Label1(0).setLeft(1800.0F);
        dialogs_.answerMessage(toolkit::vbYes);
        click(window.cmdModosit);
        EXPECT_EQ(changeQuestions().size(), 1U);
        EXPECT_FLOAT_EQ(recordInFile(3).Bal[0].screen(), 1800.0F);
    }
}

// Combine yields 2 × 2 × 3 = 12 cases, each named by caseName.
INSTANTIATE_TEST_SUITE_P(Table, TemplateChangedMeanwhile,
                         ::testing::Combine(::testing::Values(OtherCopy::Modified, OtherCopy::DeletedAndSavedAgain),
                                            ::testing::Values(ThisCopy::Modifies, ThisCopy::Deletes),
                                            ::testing::Values(Answer::Load, Answer::GoOn, Answer::Cancel)),
                         caseName);

// A save that overwrites the chosen template by its name is this window's own change: Modify goes over it.
TEST_F(ChosenTemplate, SavingOverTheChosenTemplateByNameIsNoChangeMeanwhile)
{
    writeTemplateFile(fileOf({withPicture(makeRecord(1)), withPicture(makeRecord(2))}));
    editor::Start& window = open();
    choose(1);
    window.Label1(0).setLeft(OtherLeft);
    dialogs_.answerMessage(toolkit::vbYes);
    // Saving template 1 under the second template's name writes record 2; the vbYes answers the
    // question about the taken name. The Modify after it writes record 2 too, so that record stays
    // the chosen one.
    saveAs(QStringLiteral("Sablon 2 – őű"));
    ASSERT_FLOAT_EQ(recordInFile(2).Bal[0].screen(), OtherLeft);

    window.Label1(0).setLeft(OwnLeft);
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdModosit);

    // The window's own save is the version it knows, so its Modify asks nothing.
    EXPECT_TRUE(changeQuestions().empty());
    EXPECT_FLOAT_EQ(recordInFile(2).Bal[0].screen(), OwnLeft);
}

} // namespace
