// The name editor: a click on a field's name opens it over the name; Enter commits, Escape and
// leaving it keep the old name.
#include "tests/editor/ShownStart.h"
#include "tests/support/CaseName.h"

#include "editor/FieldEditing.h"

#include <QTest>

#include <functional>

namespace {

using editortest::ShownStartFixture;

class FieldNames : public ShownStartFixture {
protected:
    // Sends a plain left click to the slot's name label, which is what opens the name editor.
    void clickName(int slot) { QTest::mouseClick(start().lbMezonev(slot).widget(), Qt::LeftButton); }
    // The same editor, txtMezonev(0), serves every slot: the tests below expect it to be moved
    // over whichever name was clicked.
    QWidget* editorWidget() { return start().txtMezonev(0).widget(); }
};

// Slot 30 is used so that the editor is shown to move away from its own slot; it must take the
// label's exact place and geometry.
TEST_F(FieldNames, AClickOnANameOpensTheEditorOverItWithTheNameSelected)
{
    editor::Start& window = openShown();

    clickName(30);

    const toolkit::TextBox& nameEditor = window.txtMezonev(0);
    EXPECT_TRUE(nameEditor.Visible());
    EXPECT_TRUE(nameEditor.widget()->isVisible());
    EXPECT_EQ(nameEditor.Left(), window.lbMezonev(30).Left());
    EXPECT_EQ(nameEditor.Top(), window.lbMezonev(30).Top());
    EXPECT_EQ(nameEditor.widget()->geometry(), window.lbMezonev(30).widget()->geometry());
    // Default names count from 1, so slot 30 reads "Mezőnév 31:".
    EXPECT_EQ(nameEditor.Text(), QStringLiteral("Mezőnév 31:"));
    EXPECT_EQ(nameEditor.SelStart(), 0);
    // The whole name is selected, so the first keystroke replaces it instead of adding to it.
    EXPECT_EQ(nameEditor.SelLength(), QStringLiteral("Mezőnév 31:").size());
    EXPECT_TRUE(nameEditor.hasFocus());
    // AktMezo records which slot the open editor belongs to; Enter later writes to that slot.
    EXPECT_EQ(window.fields().state().AktMezo, 30);
}

struct CommitCase {
    const char* name;
    const char* typed; // typed over the selected name; empty: the name is deleted
    // The caption the label must show after Enter.
    const char* committed;
};

class CommitName : public FieldNames, public ::testing::WithParamInterface<CommitCase> {};

// Enter stores the editor's text as the name, with a ":" at its end.
TEST_P(CommitName, EnterStoresTheTextEndingInAColon)
{
    editor::Start& window = openShown();
    clickName(0);

    const QString typed = QString::fromUtf8(GetParam().typed);
    // Since the whole name starts out selected, Backspace clears it entirely; that empty text then
    // commits as ":".
    if (typed.isEmpty()) {
        QTest::keyClick(editorWidget(), Qt::Key_Backspace);
    } else {
        editortest::typeText(editorWidget(), typed);
    }
    QTest::keyClick(editorWidget(), Qt::Key_Return);

    EXPECT_EQ(window.lbMezonev(0).Caption(), QString::fromUtf8(GetParam().committed));
    EXPECT_FALSE(window.txtMezonev(0).Visible());
    EXPECT_FALSE(window.txtMezonev(0).widget()->isVisible());
    // Slot 1 is checked to show that a commit touches only the slot being edited.
    EXPECT_EQ(window.lbMezonev(1).Caption(), QStringLiteral("Mezőnév 2:"));
}

// A ":" is added only when the text does not already end in one, so "Név: vége" gains a second
// colon while "Mezőnév 1:" stays as typed.
INSTANTIATE_TEST_SUITE_P(Texts, CommitName,
                         ::testing::Values(CommitCase{"WithoutColon", "Mezőnév 1", "Mezőnév 1:"},
                                           CommitCase{"WithColon", "Mezőnév 1:", "Mezőnév 1:"},
                                           CommitCase{"Empty", "", ":"},
                                           CommitCase{"ColonInside", "Név: vége", "Név: vége:"}),
                         testsupport::CaseName());

struct LeaveCase {
    const char* name;
    // Takes the editor away by some means other than Enter; each case must leave the old name in
    // place.
    std::function<void(editor::Start&)> leave;
};

class LeaveEditor : public FieldNames, public ::testing::WithParamInterface<LeaveCase> {};

// Escape, or a click on another control that takes the focus, closes the editor and drops the edit.
TEST_P(LeaveEditor, TheOldNameStays)
{
    editor::Start& window = openShown();
    clickName(4);
    editortest::typeText(editorWidget(), QStringLiteral("eldobott"));

    // Runs after text has been typed, so a kept name proves that the typed text was dropped.
    GetParam().leave(window);

    EXPECT_FALSE(window.txtMezonev(0).Visible());
    EXPECT_EQ(window.lbMezonev(4).Caption(), QStringLiteral("Mezőnév 5:"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveEditor,
    ::testing::Values(
        LeaveCase{"Escape", [](editor::Start& w) { QTest::keyClick(w.txtMezonev(0).widget(), Qt::Key_Escape); }},
        LeaveCase{"ClickOnATextBox",
                  [](editor::Start& w) { QTest::mouseClick(w.Text1(9).widget(), Qt::LeftButton); }},
        LeaveCase{"Tab", [](editor::Start& w) { QTest::keyClick(w.txtMezonev(0).widget(), Qt::Key_Tab); }}),
    testsupport::CaseName());

// A click on another name while the editor is open moves it there; the first edit is dropped.
TEST_F(FieldNames, AClickOnAnotherNameMovesTheEditor)
{
    editor::Start& window = openShown();
    clickName(2);
    editortest::typeText(editorWidget(), QStringLiteral("eldobott"));

    // The second click reopens the editor on slot 7 with slot 7's own name; "eldobott" is never
    // written to slot 2.
    clickName(7);

    const toolkit::TextBox& nameEditor = window.txtMezonev(0);
    EXPECT_TRUE(nameEditor.Visible());
    EXPECT_EQ(nameEditor.Top(), window.lbMezonev(7).Top());
    EXPECT_EQ(nameEditor.Text(), QStringLiteral("Mezőnév 8:"));
    EXPECT_EQ(nameEditor.SelLength(), QStringLiteral("Mezőnév 8:").size());
    EXPECT_EQ(window.fields().state().AktMezo, 7);

    // Replaces the newly selected name, so the commit yields "Hetedik:" for slot 7 only.
    editortest::typeText(editorWidget(), QStringLiteral("Hetedik"));
    QTest::keyClick(editorWidget(), Qt::Key_Return);
    EXPECT_EQ(window.lbMezonev(7).Caption(), QStringLiteral("Hetedik:"));
    EXPECT_EQ(window.lbMezonev(2).Caption(), QStringLiteral("Mezőnév 3:"));
}

} // namespace
