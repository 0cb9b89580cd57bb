// What a user types or chooses is neither lost nor silently changed by a save or a modify: the boxes
// take no more than a template keeps, texts the file cannot hold are asked about, numbers the record
// cannot keep as they read are refused, a cancelled picture dialog stores nothing, and leaving with
// changes not kept asks first.
#include "tests/editor/StartTestHook.h"
#include "tests/editor/TemplateWindow.h"

#include "model/Trim.h"

#include <QTest>

namespace {

class WorkKept : public editortest::TemplateWindow {
protected:
    // A window with one saved template "Csekk" holding a picture, loaded from the list.
    editor::Start& openWithLoadedTemplate()
    {
        editor::Start& window = open();
        browse(makePicture(QStringLiteral("csekk.jpg")));
        saveAs(QStringLiteral("Csekk"));
        choose(0);
        return window;
    }
};

TEST_F(WorkKept, ACancelledPictureDialogLeavesTheStoredPathAsItWas)
{
    editor::Start& window = openWithLoadedTemplate();
    const QByteArray before = templateFileBytes();
    dialogs_.answerOpenFile(std::nullopt);
    click(window.cmdNyomtatvany);
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdModosit);

    EXPECT_EQ(templateFileBytes(), before);
    EXPECT_EQ(model::trimSpaces(recordInFile(1).KepUtvonal.text()), folder_.filePath(QStringLiteral("csekk.jpg")));
    EXPECT_FALSE(window.Image1.Picture().isEmpty());
}

// Each box takes no more characters than its field of the template keeps.
TEST_F(WorkKept, BoxesTakeNoMoreThanTheTemplateKeeps)
{
    editor::Start& window = open();
    window.Text1(5).SetFocus();
    QTest::keyClicks(window.Text1(5).widget(), QString(75, QLatin1Char('a')));
    EXPECT_EQ(window.Text1(5).Text().size(), 60);
    EXPECT_EQ(window.Label1(5).Caption().size(), 60);
    window.Text1(23).setText(QString(520, QLatin1Char('b')));
    EXPECT_EQ(window.Text1(23).Text().size(), 500);
    EXPECT_EQ(window.txtMezonev(0).MaxLength(), 25);

    browse(makePicture(QStringLiteral("lap.jpg")));
    saveAs(QString(52, QLatin1Char('n')));
    ASSERT_EQ(dialogs_.inputs().size(), 1U);
    EXPECT_EQ(dialogs_.inputs()[0].maxLength, 48);
    EXPECT_EQ(dialogs_.inputs()[0].prompt, QStringLiteral("Kérem adja meg a nyomtatvány nevét (max. 48 karakter)."));
    EXPECT_EQ(namesInFile(), QStringList{QString(48, QLatin1Char('n'))});
}

// Texts Windows-1250 cannot hold, and a picture path past its field, are named in one question:
// "Nem" writes nothing, "Igen" stores them with "?" in place of what the file cannot hold. Enter answers
// "Nem": a path stored cut would not load the picture again.
TEST_F(WorkKept, TextsTheFileCannotHoldAreAskedAbout)
{
    editor::Start& window = open();
    browse(makePicture(QStringLiteral("lap.jpg")));
    window.Text1(5).setText(QStringLiteral("Muñoz → Kovács"));
    window.lbMezonev(30).setCaption(QStringLiteral("Név ✓"));
    const QByteArray before = templateFileBytes();

    dialogs_.answerMessage(toolkit::vbNo);
    saveAs(QStringLiteral("Csekk"));
    EXPECT_EQ(templateFileBytes(), before);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const QString question = dialogs_.messages()[0].prompt;
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::vbYesNo | toolkit::vbQuestion | toolkit::vbDefaultButton2);
    EXPECT_TRUE(question.contains(QStringLiteral("6. mező szövege")) && question.contains(QStringLiteral("„ñ→”")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("31. mező neve")) && question.contains(QStringLiteral("„✓”")))
        << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("útvonal")));

    dialogs_.answerMessage(toolkit::vbYes);
    saveAs(QStringLiteral("Csekk"));
    EXPECT_EQ(namesInFile(), QStringList{QStringLiteral("Csekk")});
    EXPECT_EQ(model::trimSpaces(recordInFile(1).Szoveg[5].text()), QStringLiteral("Mu?oz ? Kovács"));
    EXPECT_EQ(model::trimSpaces(recordInFile(1).Mezonev[30].text()), QStringLiteral("Név ?"));

    // A picture path past 250 characters is asked about the same way.
    window.Text1(5).setText(QStringLiteral("Kovács"));
    window.lbMezonev(30).setCaption(QStringLiteral("Név"));
    editor::StartTestHook::setPicturePath(window,
                                          QStringLiteral("/") + QString(260, QLatin1Char('k')) + QStringLiteral(".jpg"));
    const QByteArray one = templateFileBytes();
    saveAs(QStringLiteral("Hosszú"));
    EXPECT_EQ(templateFileBytes(), one);
    EXPECT_TRUE(dialogs_.messages().back().prompt.contains(QStringLiteral("háttérkép útvonala")));
    EXPECT_TRUE(dialogs_.messages().back().prompt.contains(QStringLiteral("csak az első 250")));
    EXPECT_EQ(dialogs_.messages().back().style.defaultButton, toolkit::vbDefaultButton2);
}

// Saving or modifying with a paper size, a correction or a field count the record cannot keep as it
// reads, or a correction that puts every text off the sheet, is refused with the box named; the file is
// not touched.
TEST_F(WorkKept, NumbersTheRecordCannotKeepStopSaveAndModify)
{
    editor::Start& window = openWithLoadedTemplate();
    const QByteArray before = templateFileBytes();
    const struct {
        toolkit::Control* box;
        const char* named;
        std::vector<const char*> refused;
    } boxes[] = {
        {&window.txtXkorrekcio, "Vízszintes korrekció” (szöveg)", {"1,5", "abc", "", "99999", "30000"}},
        {&window.txtYkorrekcio, "Függőleges korrekció” (szöveg)", {"1,5", "abc", "", "99999", "-30000"}},
        {&window.txtSzeles, "Szélesség", {"abc", "", "１２０", "12,5", "2.5"}},
        {&window.txtMagas, "Magasság", {"abc", "", "１２０", "12,5", "2.5"}},
        {&window.cmbMezoNum, "Mezők száma", {"0", "48", "abc", "", "1,5", "99999"}},
    };
    for (const auto& box : boxes) {
        const QString kept = box.box == &window.cmbMezoNum ? window.cmbMezoNum.Text()
                                                           : static_cast<toolkit::TextBox*>(box.box)->Text();
        for (const char* text : box.refused) {
            SCOPED_TRACE(std::string(box.named) + " " + text);
            if (box.box == &window.cmbMezoNum) {
                window.cmbMezoNum.setText(QString::fromUtf8(text));
            } else {
                static_cast<toolkit::TextBox*>(box.box)->setText(QString::fromUtf8(text));
            }
            for (toolkit::CommandButton* button : {&window.cmdNyomtatvanySave, &window.cmdModosit}) {
                const std::size_t shown = dialogs_.messages().size();
                dialogs_.answerInput(QStringLiteral("Új"));
                dialogs_.answerMessage(toolkit::vbYes); // the modify question
                click(*button);
                EXPECT_EQ(templateFileBytes(), before);
                ASSERT_GT(dialogs_.messages().size(), shown);
                const QString message = dialogs_.messages().back().prompt;
                EXPECT_TRUE(message.contains(QString::fromUtf8(box.named)) &&
                            message.contains(QStringLiteral("„%1”").arg(QString::fromUtf8(text))))
                    << message.toStdString();
            }
        }
        if (box.box == &window.cmbMezoNum) {
            window.cmbMezoNum.setText(kept);
        } else {
            static_cast<toolkit::TextBox*>(box.box)->setText(kept);
        }
    }

    // Whole numbers are stored as before.
    window.txtXkorrekcio.setText(QStringLiteral("-2"));
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdModosit);
    EXPECT_EQ(recordInFile(1).Xkorrekcio, -2);
}

// Leaving asks only when the layout, a text or the picture changed since the last load or save: "Mégse"
// stays, "Elvetés" leaves without the changes, "Mentés" keeps them in the template on screen and leaves.
TEST_F(WorkKept, LeavingWithChangesNotSavedAsksFirst)
{
    editor::Start& window = openWithLoadedTemplate();
    window.mnuEnd_Click();
    EXPECT_FALSE(window.window()->isVisible()) << "nothing changed since the load: no question";
    EXPECT_TRUE(dialogs_.messages().empty());

    window.Show();
    window.Text1(3).setText(QStringLiteral("új szöveg"));
    dialogs_.answerMessage(toolkit::vbCancel);
    window.mnuEnd_Click();
    EXPECT_TRUE(window.window()->isVisible());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::MessageButtons::SaveDiscardCancel | toolkit::vbQuestion);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("nincsenek elmentve")));

    // The window's close box asks the same.
    dialogs_.answerMessage(toolkit::vbCancel);
    window.window()->close();
    EXPECT_TRUE(window.window()->isVisible());

    // Kept by a modify: no question any more.
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdModosit);
    const std::size_t asked = dialogs_.messages().size();
    window.Label1(2).setLeft(999.0F);
    dialogs_.answerMessage(toolkit::MessageAnswer::Discard);
    window.mnuEnd_Click();
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_EQ(dialogs_.messages().size(), asked + 1);
    EXPECT_NE(recordInFile(1).Bal[2].screen(), 999.0F) << "let go, not stored";
}

TEST_F(WorkKept, SavingOnLeavingKeepsTheChangesInTheTemplateOnScreen)
{
    editor::Start& window = openWithLoadedTemplate();
    window.Text1(3).setText(QStringLiteral("kilépés előtt"));
    dialogs_.answerMessage(toolkit::MessageAnswer::Save);
    window.mnuEnd_Click();
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_EQ(model::trimTrailingSpaces(recordInFile(1).Szoveg[3].text()), QStringLiteral("kilépés előtt"));
}

// After a save, a modify and a delete the status line says what happened.
TEST_F(WorkKept, TheStatusLineSaysWhatHappened)
{
    editor::Start& window = openWithLoadedTemplate();
    EXPECT_EQ(window.StatusText(), QStringLiteral("A(z) „Csekk” nyomtatvány mentve."));
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdModosit);
    EXPECT_EQ(window.StatusText(), QStringLiteral("A(z) „Csekk” nyomtatvány módosítva."));
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdNyomtatvanyDel);
    EXPECT_EQ(window.StatusText(), QStringLiteral("A(z) „Csekk” nyomtatvány törölve."));
    EXPECT_TRUE(namesInFile().isEmpty());
}

} // namespace
