// Loading a template chosen from the list: every stored value comes back on the real widgets, hidden
// slots receive their texts, the paper and orientation options follow the record, a failing step is
// skipped without a message, and only a choice from the list loads.
#include "tests/editor/TemplateWindow.h"

#include "editor/FieldEditing.h"
#include "editor/FieldPlacement.h"
#include "editor/PaperAndPicture.h"
#include "editor/TemplateStore.h"
#include "model/Readout.h"
#include "model/Trim.h"
#include "tests/model/TestRecords.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace {

using modeltest::makeRecord;

// Everything a load sets or a template carries, as readable lines, so two states compare in one check.
std::vector<std::string> layoutOf(const editor::Start& w)
{
    std::vector<std::string> lines;
    const auto add = [&](const QString& name, const QString& value) { lines.push_back((name + '=' + value).toStdString()); };
    // Nine significant digits print any float so that it reads back unchanged, so a position that
    // differs only in its last bit still gives a different line and fails the comparison.
    const auto number = [](float value) { return QString::number(static_cast<double>(value), 'g', 9); };
    // Each slot adds four lines in the same order, so two snapshots line up entry by entry as long
    // as SlotCount is the same.
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        const QString slot = QString::number(i);
        add("Label1 " + slot, number(w.Label1(i).Left()) + ' ' + number(w.Label1(i).Top()) + ' ' +
                                  QString::number(w.Label1(i).Visible()) + ' ' + w.Label1(i).Caption());
        // The readout captions are compared as text, so a load that moves the labels but leaves
        // lbBal or lbTop stale shows up here.
        add("readouts " + slot, w.lbBal(i).Caption() + ' ' + w.lbTop(i).Caption());
        add("Text1 " + slot, QString::number(w.Text1(i).Visible()) + ' ' + number(w.Text1(i).Width()) + ' ' + w.Text1(i).Text());
        add("lbMezonev " + slot, QString::number(w.lbMezonev(i).Visible()) + ' ' + w.lbMezonev(i).Caption());
    }
    add("cmbMezoNum", w.cmbMezoNum.Text());
    add("cmbBetuTipus", w.cmbBetuTipus.Text());
    add("cmbBetuMeret", w.cmbBetuMeret.Text());
    add("txtXkorrekcio", w.txtXkorrekcio.Text());
    add("txtYkorrekcio", w.txtYkorrekcio.Text());
    // Both orientation options are recorded, which catches a load that selects one option without
    // clearing the other.
    add("opOrientacio", QString::number(w.opOrientacio(0).Value()) + ' ' + QString::number(w.opOrientacio(1).Value()));
    // cmdPapirMeret's enabled state sits on the paper line because it follows opEgyedi, as
    // ThePaperFollowsTheStoredChoice checks case by case.
    add("paper", QString::number(w.opA4.Value()) + ' ' + QString::number(w.opA5.Value()) + ' ' +
                     QString::number(w.opEgyedi.Value()) + ' ' + QString::number(w.cmdPapirMeret.Enabled()));
    add("size", w.txtSzeles.Text() + " x " + w.txtMagas.Text());
    add("Image1", number(w.Image1.Width()) + " x " + number(w.Image1.Height()) + " picture " +
                      QString::number(w.Image1.Picture().image().width()));
    // A load keeps the stored path's trailing spaces; TemplateLoad checks them where they matter.
    add("KepUtvonal", QString(w.paper().state().KepUtvonal).replace(QRegularExpression(QStringLiteral(" +$")), QString()));
    return lines;
}

// Line by line, so that a difference shows by itself.
void expectSameLayout(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    // The size is asserted first, so the loop below never reads past the end of the shorter
    // vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t line = 0; line < actual.size(); ++line) {
        // EXPECT rather than ASSERT, so every differing line is reported, not only the first.
        EXPECT_EQ(actual[line], expected[line]);
    }
}

// No members of its own; the tests use the TemplateWindow helpers such as open, choose, browse,
// saveAs and writeTemplateFile.
class TemplateLoad : public editortest::TemplateWindow {};

TEST_F(TemplateLoad, ASaveFollowedByALoadGivesBackEveryField)
{
    // One template is already on file, so the saved layout becomes record 2, and choose(0) has a
    // different layout to load between the save and the reload.
    writeTemplateFile(fileOf({withPicture(makeRecord(5))}));
    editor::Start& window = open();
    // A picture is browsed for because a save needs one; LeadingSpacesOfATextSurviveASaveAndALoad
    // also browses before saveAs.
    browse(makePicture(QStringLiteral("csekk.jpg"), 30, 50));
    window.cmbMezoNum.setText(QStringLiteral("30"));
    // Applies the count typed into cmbMezoNum, as a click on the list would.
    window.fields().cmbMezoNum_Click();
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        // Each slot gets its own fractional position, so a swapped slot or a lost fraction shows.
        // For example, slot 0 sits at 100.5 by 4000 and slot 1 at 137.5 by 3938.75.
        window.Label1(i).setLeft(100.5F + 37.0F * static_cast<float>(i));
        window.Label1(i).setTop(4000.0F - 61.25F * static_cast<float>(i));
        // Called after each move, so the readouts captured by layoutOf show the new position.
        window.placement().PozicioKiir(i);
        // The non-ASCII characters check that the texts are stored and read back without changing
        // their encoding.
        window.Text1(i).setText(QStringLiteral("szöveg %1 – ő").arg(i));
        window.lbMezonev(i).setCaption(QStringLiteral("Név %1:").arg(i));
    }
    // Slot 23 holds a CR LF text, which checks that a line break inside a text survives the file.
    window.Text1(23).setText(QStringLiteral("első sor\r\nmásodik sor"));
    window.cmbBetuTipus.setText(QStringLiteral("DejaVu Serif"));
    window.cmbBetuMeret.setText(QStringLiteral("10"));
    window.txtXkorrekcio.setText(QStringLiteral("-3"));
    window.txtYkorrekcio.setText(QStringLiteral("4"));
    // Portrait, a custom paper of 150 by 222, and cmdPapirMeret to apply the size: each differs
    // from what a fresh window shows.
    QTest::mouseClick(window.opOrientacio(0).widget(), Qt::LeftButton);
    QTest::mouseClick(window.opEgyedi.widget(), Qt::LeftButton);
    window.txtSzeles.setText(QStringLiteral("150"));
    window.txtMagas.setText(QStringLiteral("222"));
    click(window.cmdPapirMeret);
    // The snapshot is taken before the save, so it holds what was on screen and not anything the
    // save itself changed.
    const std::vector<std::string> saved = layoutOf(window);

    saveAs(QStringLiteral("Teljes"));
    choose(0);
    // Proves that loading the other template really changes the window; without it, a reload that
    // did nothing would still pass the final comparison.
    ASSERT_NE(layoutOf(window), saved) << "the other template should change the layout";
    choose(1);

    expectSameLayout(layoutOf(window), saved);
    // The path comes back padded with spaces to 250 characters; layoutOf strips that padding, so
    // the exact stored form is checked here.
    EXPECT_EQ(window.paper().state().KepUtvonal, folder_.filePath(QStringLiteral("csekk.jpg")).leftJustified(250));
    // List position 1 is record 2, because AktRekord counts records from one.
    EXPECT_EQ(window.templates().state().AktRekord, 2);
    EXPECT_TRUE(window.cmdModosit.Enabled());
    EXPECT_TRUE(window.cmdNyomtatvanyDel.Enabled());
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(TemplateLoad, ATemplateWithTenFieldsShowsTenAndStillFillsTheHiddenSlots)
{
    model::Nyomtatvany record = makeRecord(9);
    // With MezoNum at 10, slots 0 to 9 are shown and slots from 10 up are hidden.
    record.MezoNum = 10;
    // The text in hidden slot 12 has both its own leading spaces and trailing padding, so the
    // trimming rule can be checked on a slot that is not shown.
    record.Szoveg[12].setText(QStringLiteral("   rejtett szöveg  "));
    writeTemplateFile(fileOf({record}));
    editor::Start& window = open();
    // The hidden slot's position and readout are taken before the load; the test expects the load
    // to leave both unchanged.
    const float formerLeft = window.Label1(12).Left();
    const QString formerReadout = window.lbBal(12).Caption();

    choose(0);

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto slot = static_cast<std::size_t>(i);
        EXPECT_TRUE(window.Label1(i).Visible());
        EXPECT_TRUE(window.Text1(i).Visible());
        EXPECT_EQ(window.Label1(i).Left(), record.Bal[slot].screen());
        EXPECT_EQ(window.Label1(i).Top(), record.Top[slot].screen());
        // The readout is the screen position divided by 36.31 and passed through formatReadout,
        // which is the same expression the load has to reproduce.
        EXPECT_EQ(window.lbBal(i).Caption(), model::formatReadout(static_cast<double>(record.Bal[slot].screen()) / 36.31));
    }
    for (int i = 10; i < editor::Start::SlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(window.Label1(i).Visible());
        EXPECT_FALSE(window.Text1(i).Visible());
        EXPECT_FALSE(window.lbMezonev(i).Visible());
        // Hidden slots still receive their names, trimmed of spaces, so they are ready when the
        // count is raised.
        EXPECT_EQ(window.lbMezonev(i).Caption(), model::trimSpaces(record.Mezonev[static_cast<std::size_t>(i)].text()));
    }
    // Position and readout of the hidden slot keep their former values; only its text and name
    // change.
    EXPECT_EQ(window.Label1(12).Left(), formerLeft);
    EXPECT_EQ(window.lbBal(12).Caption(), formerReadout);
    // The record's padding goes; the text's own leading spaces stay.
    EXPECT_EQ(window.Text1(12).Text(), QStringLiteral("   rejtett szöveg"));
    EXPECT_EQ(window.Label1(12).Caption(), QStringLiteral("   rejtett szöveg"));
    EXPECT_EQ(window.cmbMezoNum.Text(), QStringLiteral("10"));

    // Raising the count later shows the hidden slots with the texts they received.
    window.cmbMezoNum.setText(QStringLiteral("13"));
    window.fields().cmbMezoNum_Click();
    EXPECT_TRUE(window.Text1(12).Visible());
    EXPECT_EQ(window.Text1(12).Text(), QStringLiteral("   rejtett szöveg"));
}

// A text's own leading spaces move it right on the paper (an amount into its last boxes): they survive a
// save and a load, while a name is shown trimmed.
TEST_F(TemplateLoad, LeadingSpacesOfATextSurviveASaveAndALoad)
{
    editor::Start& window = open();
    // The save needs a picture, so one is browsed for before saveAs.
    browse(makePicture(QStringLiteral("csekk.jpg")));
    window.Text1(3).setText(QStringLiteral("    12 500"));
    window.Text1(23).setText(QStringLiteral("  első sor\r\n    második sor"));
    saveAs(QStringLiteral("Csekk"));
    // The widgets are overwritten after the save, so a load that left them alone would fail the
    // checks below.
    window.Text1(3).setText(QStringLiteral("más"));
    window.Text1(23).setText(QString());

    choose(0);
    EXPECT_EQ(window.Text1(3).Text(), QStringLiteral("    12 500"));
    EXPECT_EQ(window.Label1(3).Caption(), QStringLiteral("    12 500"));
    EXPECT_EQ(window.Text1(23).Text(), QStringLiteral("  első sor\r\n    második sor"));
    // Loading the template just saved leaves no unsaved change behind.
    EXPECT_FALSE(window.layoutChangedSinceSaved());
}

// After a template is loaded its layout can be saved under another name as a copy, without browsing for
// its picture again.
TEST_F(TemplateLoad, ALoadedTemplateCanBeSavedAsACopy)
{
    writeTemplateFile(fileOf({withPicture(makeRecord(4))}));
    editor::Start& window = open();
    // Save starts disabled, since no picture has been browsed for; loading a template with a
    // picture enables it.
    ASSERT_FALSE(window.cmdNyomtatvanySave.Enabled());
    choose(0);
    EXPECT_TRUE(window.cmdNyomtatvanySave.Enabled());

    saveAs(QStringLiteral("Másolat"));
    // The copy is appended after the original, listed under the name it was saved as.
    ASSERT_EQ(namesInFile(), (QStringList{model::trimSpaces(makeRecord(4).Nev.text()), QStringLiteral("Másolat")}));
    // The copy holds the layout on screen, as a modify of the original stores it; only the name and the
    // sequence number tell them apart.
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdModosit);
    model::Nyomtatvany copy = recordInFile(2);
    const model::Nyomtatvany original = recordInFile(1);
    // Nev and Sorszam are copied over from the original, so any other difference in the encoded
    // bytes fails the check.
    copy.Nev = original.Nev;
    copy.Sorszam = original.Sorszam;
    EXPECT_EQ(copy.encode(), original.encode());
}

TEST_F(TemplateLoad, ThePaperFollowsTheStoredChoice)
{
    // Every case stores a size of 150 by 222, so only the custom choice may show it; the other
    // cases show 210 by 296 or 210 by 148.
    const struct {
        const char* what;
        std::int16_t papirMeret;
        const char* szeles;
        const char* magas;
        bool a4, a5, egyedi;
    } cases[] = {
        {"A4 ignores the stored size", 1, "210", "296", true, false, false},
        {"A5 ignores the stored size", 2, "210", "148", false, true, false},
        {"custom size", 3, "150", "222", false, false, true},
        {"unknown choice keeps the paper", 9, "210", "296", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model::Nyomtatvany record = withPicture(makeRecord(4));
        record.PapirMeret = c.papirMeret;
        record.Szeles = 150;
        record.Magas = 222;
        writeTemplateFile(fileOf({record}));
        // A new window is opened for each case, so no state carries over from the case before.
        editor::Start& window = open();

        choose(0);

        EXPECT_EQ(window.txtSzeles.Text(), QString::fromLatin1(c.szeles));
        EXPECT_EQ(window.txtMagas.Text(), QString::fromLatin1(c.magas));
        EXPECT_EQ(window.opA4.Value(), c.a4);
        EXPECT_EQ(window.opA5.Value(), c.a5);
        EXPECT_EQ(window.opEgyedi.Value(), c.egyedi);
        EXPECT_EQ(window.cmdPapirMeret.Enabled(), c.egyedi);
        if (c.egyedi) {
            // Exact float equality holds because the expected value is computed by the same
            // multiplication that sizes the picture.
            EXPECT_EQ(window.Image1.Width(), 150.0F * 36.31F);
            EXPECT_EQ(window.Image1.Height(), 222.0F * 36.31F);
        }
        EXPECT_TRUE(dialogs_.messages().empty());
    }
}

TEST_F(TemplateLoad, ACustomSizeThatCannotBeShownIsSkippedWithoutAMessage)
{
    model::Nyomtatvany record = withPicture(makeRecord(6));
    record.PapirMeret = 3;
    // A negative width cannot be shown; the test expects the load to go on past this step
    // silently.
    record.Szeles = -5;
    writeTemplateFile(fileOf({record}));
    editor::Start& window = open();
    const float formerWidth = window.Image1.Width();

    choose(0);

    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_TRUE(window.opEgyedi.Value());
    // The option and the text box still follow the record; only the picture area keeps its former
    // width.
    EXPECT_EQ(window.txtSzeles.Text(), QStringLiteral("-5"));
    EXPECT_EQ(window.Image1.Width(), formerWidth);
    // AktRekord is 1, which shows the load got through to choosing the template despite the
    // skipped step.
    EXPECT_EQ(window.templates().state().AktRekord, 1);
}

TEST_F(TemplateLoad, APortraitTemplateAfterALandscapeOneSelectsPortrait)
{
    model::Nyomtatvany landscape = makeRecord(1);
    // Orientacio -1 loads as landscape (option 0) and 0 as portrait (option 1), as the assertions
    // below show.
    landscape.Orientacio = -1;
    model::Nyomtatvany portrait = makeRecord(2);
    portrait.Orientacio = 0;
    writeTemplateFile(fileOf({landscape, portrait}));
    editor::Start& window = open();

    choose(0);
    ASSERT_TRUE(window.opOrientacio(0).Value());
    choose(1);

    // Loading portrait has to clear option 0 as well as set option 1.
    EXPECT_FALSE(window.opOrientacio(0).Value());
    EXPECT_TRUE(window.opOrientacio(1).Value());
}

// The previous template's scan is never shown under this template's fields: the picture area is
// empty and one message names the file; the stored path stays for a later modify.
TEST_F(TemplateLoad, AMissingPictureShowsTheEmptyPictureAndNamesTheFile)
{
    model::Nyomtatvany withPicture = makeRecord(1);
    // makePicture returns the path of the picture it creates, and that path goes into the record.
    withPicture.KepUtvonal.setText(makePicture(QStringLiteral("megvan.jpg"), 20, 30));
    model::Nyomtatvany pictureGone = makeRecord(2);
    pictureGone.KepUtvonal.setText(folder_.filePath(QStringLiteral("torolt.jpg")));
    writeTemplateFile(fileOf({withPicture, pictureGone}));
    editor::Start& window = open();

    choose(0);
    // The first template's 20-pixel-wide picture is on screen before the template with the missing
    // file is chosen.
    ASSERT_EQ(window.Image1.Picture().image().width(), 20);
    ASSERT_EQ(window.paper().state().KepUtvonal, withPicture.KepUtvonal.text());
    choose(1);

    EXPECT_TRUE(window.Image1.Picture().isEmpty());
    EXPECT_EQ(window.paper().state().KepUtvonal, pictureGone.KepUtvonal.text());
    // The path is kept exactly as stored, padded to 250 characters, so that a later modify writes
    // it back unchanged.
    EXPECT_EQ(window.paper().state().KepUtvonal.size(), 250) << "the path is kept with its trailing spaces";
    // The fields of the template still load even though its picture failed.
    EXPECT_EQ(window.Text1(0).Text(), model::trimSpaces(pictureGone.Szoveg[0].text()));
    EXPECT_EQ(window.templates().state().AktRekord, 2);
    // Exactly one message, and it names the missing file.
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(folder_.filePath(QStringLiteral("torolt.jpg"))));
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("nem található")));

    // Back again once the file is there: the picture shows.
    makePicture(QStringLiteral("torolt.jpg"), 30, 30);
    // The same template chosen again with the file now present shows the picture and adds no
    // message.
    choose(1);
    EXPECT_EQ(window.Image1.Picture().image().width(), 30);
    EXPECT_EQ(dialogs_.messages().size(), 1U);
}

TEST_F(TemplateLoad, AnEmptyPicturePathGivesTheEmptyPicture)
{
    model::Nyomtatvany noPicture = makeRecord(3);
    noPicture.KepUtvonal.setText(QString());
    writeTemplateFile(fileOf({noPicture}));
    editor::Start& window = open();
    // A picture is shown before the load, so a picture wrongly left over from before would fail
    // the emptiness check.
    browse(makePicture(QStringLiteral("elotte.jpg")));
    ASSERT_FALSE(window.Image1.Picture().isEmpty());

    choose(0);

    EXPECT_TRUE(window.Image1.Picture().isEmpty());
    // The only message is the question about the picture browsed for and not saved: none about a picture.
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    // The SaveDiscardCancel question comes from the picture browsed for and not saved.
    EXPECT_EQ(dialogs_.messages()[0].style.buttons, toolkit::MessageButtons::SaveDiscardCancel);
}

TEST_F(TemplateLoad, LoadingTwiceGivesTheSameStateAsOnce)
{
    model::Nyomtatvany record = makeRecord(8);
    record.KepUtvonal.setText(makePicture(QStringLiteral("ketszer.jpg")));
    writeTemplateFile(fileOf({makeRecord(1), record}));
    editor::Start& window = open();
    choose(1);
    const std::vector<std::string> once = layoutOf(window);

    // Choosing the same entry again must change nothing on screen.
    choose(1);

    expectSameLayout(layoutOf(window), once);
    EXPECT_EQ(window.templates().state().AktRekord, 2);
    // The file bytes are unchanged, since loading only reads the file.
    EXPECT_EQ(templateFileBytes(), fileOf({makeRecord(1), record}));
}

// Counts the paints each watched widget gets.
class PaintCount : public QObject {
public:
    std::map<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Counts per watched object; the map's operator[] starts each new entry at zero.
            ++paints[watched];
        }
        // The base filter returns false, so paint events still reach the labels and the counting
        // changes nothing.
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(TemplateLoad, AChoiceRepaintsEveryFieldLabelOnTheWindowOnce)
{
    // The two records place every slot 150 units apart from each other, and every field is visible
    // with no picture, so each label has to move and repaint on the second choice.
    const auto placed = [](int seed, int shift) {
        model::Nyomtatvany record = makeRecord(seed);
        record.MezoNum = static_cast<std::int16_t>(editor::Start::SlotCount);
        record.KepUtvonal.setText(QString());
        for (std::size_t i = 0; i < model::layout::kSlots; ++i) {
            record.Bal[i] = model::Twips::fromScreen(static_cast<float>(300 + shift));
            record.Top[i] = model::Twips::fromScreen(static_cast<float>(300 + 200 * static_cast<int>(i) + shift));
        }
        return record;
    };
    writeTemplateFile(fileOf({placed(1, 0), placed(2, 150)}));
    editor::Start& window = open();
    // Paints are delivered only to an exposed window, so the test waits for that before counting.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    choose(0);
    // Paints left over from opening the window and from the first load are flushed before the
    // filter is installed.
    QCoreApplication::processEvents();
    PaintCount counted;
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        window.Label1(i).widget()->installEventFilter(&counted);
    }

    window.cmbNyomtatvanyok.setText(model::trimSpaces(placed(2, 150).Nev.text()));
    // The handler is called directly, with no event processing in between, so any paint counted
    // here would have been forced during the load itself.
    window.templates().cmbNyomtatvanyok_Click();
    EXPECT_TRUE(counted.paints.empty()) << "nothing paints while the template is being shown";
    // Processing pending events delivers the paints queued by the load.
    QCoreApplication::processEvents();

    ASSERT_EQ(window.templates().state().AktRekord, 2);
    EXPECT_TRUE(window.Frame1.widget()->updatesEnabled());
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        EXPECT_TRUE(window.Label1(i).widget()->updatesEnabled()) << i;
        // Exactly one paint per label: none lost, and none repeated while the layout was being
        // set.
        EXPECT_EQ(counted.paints[window.Label1(i).widget()], 1) << i;
    }
}

TEST_F(TemplateLoad, NamesAlikeAreBothListedAndEitherFindsTheFirst)
{
    model::Nyomtatvany first = makeRecord(1);
    first.Nev.setText(QStringLiteral("Csekk"));
    model::Nyomtatvany second = makeRecord(2);
    // The two names differ only by leading spaces, so trimmed they are the same.
    second.Nev.setText(QStringLiteral("  Csekk"));
    writeTemplateFile(fileOf({makeRecord(3), first, second}));
    editor::Start& window = open();
    // Both alike names are listed as entries of their own.
    ASSERT_EQ(window.cmbNyomtatvanyok.ListCount(), 3);

    for (const int item : {2, 1}) {
        SCOPED_TRACE(item);
        choose(item);
        // List items 1 and 2 both load record 2: the lookup goes by the trimmed name and stops at
        // the first match.
        EXPECT_EQ(window.templates().state().AktRekord, 2);
        EXPECT_EQ(window.Text1(0).Text(), model::trimSpaces(first.Szoveg[0].text()));
    }
}

TEST_F(TemplateLoad, ChoosingWithTheArrowKeysLoadsToo)
{
    writeTemplateFile(fileOf({makeRecord(1), makeRecord(2)}));
    editor::Start& window = open();
    QWidget* list = window.cmbNyomtatvanyok.widget();
    window.cmbNyomtatvanyok.SetFocus();

    // The first Down selects entry 0 and loads record 1 at once, with no click.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window.templates().state().AktRekord, 1);
    QTest::keyClick(list, Qt::Key_Down);

    EXPECT_EQ(window.templates().state().AktRekord, 2);
    EXPECT_EQ(window.Text1(0).Text(), model::trimSpaces(makeRecord(2).Szoveg[0].text()));
    EXPECT_TRUE(window.cmdNyomtatvanyDel.Enabled());
}

TEST_F(TemplateLoad, TypingIntoTheListLoadsNothing)
{
    model::Nyomtatvany record = makeRecord(1);
    record.Nev.setText(QStringLiteral("Csekk"));
    writeTemplateFile(fileOf({record}));
    editor::Start& window = open();
    const std::vector<std::string> before = layoutOf(window);
    QWidget* list = window.cmbNyomtatvanyok.widget();
    window.cmbNyomtatvanyok.SetFocus();

    // The typed text exactly matches an existing name, yet neither typing nor Return loads it.
    QTest::keyClicks(list, QStringLiteral("Csekk"));
    QTest::keyClick(list, Qt::Key_Return);
    // Focus is moved away as well, so that leaving the list is shown to load nothing too.
    window.Text1(0).SetFocus();

    EXPECT_EQ(window.templates().state().AktRekord, 0);
    EXPECT_FALSE(window.cmdModosit.Enabled());
    EXPECT_FALSE(window.cmdNyomtatvanyDel.Enabled());
    expectSameLayout(layoutOf(window), before);
}

// The record number a choice keeps is 16 bits wide; a template past 32767 loads but is not chosen,
// so neither Modify nor Delete can reach another template through a wrapped number.
TEST_F(TemplateLoad, ATemplatePastTheLastNameableRecordLoadsWithoutBeingChosen)
{
    model::Nyomtatvany first = makeRecord(1);
    first.Nev.setText(QStringLiteral("Első"));
    model::Nyomtatvany far = makeRecord(2);
    far.Nev.setText(QStringLiteral("Távoli"));
    // Zero-filled records in between, written sparsely: 32768 records in all.
    constexpr qint64 Records = 32768;
    writeTemplateFile(fileOf({first}));
    {
        QFile file(templateFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Growing the file with resize fills the new bytes with zeros; this places the next write
        // at the start of record 32768.
        ASSERT_TRUE(file.resize((Records - 1) * 5593));
        ASSERT_TRUE(file.seek((Records - 1) * 5593));
        const model::RecordBytes bytes = far.encode();
        // The far template is written as the last record, in full.
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), 5593);
    }
    editor::Start& window = open();
    window.cmbNyomtatvanyok.setText(QStringLiteral("Első"));
    window.templates().cmbNyomtatvanyok_Click();
    // Record 1 is chosen normally, which shows a later AktRekord of 0 comes from the far record
    // itself.
    ASSERT_EQ(window.templates().state().AktRekord, 1);

    window.cmbNyomtatvanyok.setText(QStringLiteral("Távoli"));
    window.templates().cmbNyomtatvanyok_Click();

    EXPECT_EQ(window.Text1(0).Text(), model::trimSpaces(far.Szoveg[0].text()));
    // The far template's text loads, yet AktRekord drops to 0 and Delete is disabled, so no
    // operation can act on a wrapped record number.
    EXPECT_EQ(window.templates().state().AktRekord, 0);
    EXPECT_FALSE(window.cmdNyomtatvanyDel.Enabled());
}

} // namespace
