// Start-up of the main window on the real widgets: the template list, the slots' layout, the
// lists, the readouts and what a template file that cannot be opened does.
#include "tests/editor/StartFixture.h"

#include "editor/FieldPlacement.h"
#include "editor/PaperAndPicture.h"
#include "editor/Scale.h"
#include "editor/TemplateStore.h"
#include "toolkit/app/App.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

namespace {

using editortest::StartFixture;

// Reads the sample template file from the test data folder; an unreadable file gives an empty
// array, which the size check in the first test then catches.
QByteArray sampleFile()
{
    QFile file(QStringLiteral(BREVARO_TEST_DATA "/Nyomtatvanyok-sample.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The expected values of the sample's records; a missing or unparsable file gives an empty object,
// so every lookup comes back empty.
QJsonObject sampleValues()
{
    QFile file(QStringLiteral(BREVARO_TEST_DATA "/Nyomtatvanyok-sample.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

class Startup : public StartFixture {};

TEST_F(Startup, ListsEveryWholeRecordByItsStoredNameAndLeavesTheFileAsItWas)
{
    const QByteArray sample = sampleFile();
    // Three whole records of 5593 bytes and 100 bytes left over, which must not become a fourth
    // item.
    ASSERT_EQ(sample.size(), 3 * 5593 + 100);
    writeTemplateFile(sample);

    editor::Start& window = open();

    ASSERT_FALSE(window.startupFailed());
    const toolkit::ComboBox& list = window.cmbNyomtatvanyok;
    ASSERT_EQ(list.ListCount(), 3);
    const QJsonArray records = sampleValues()[QStringLiteral("records")].toArray();
    for (int item = 0; item < 3; ++item) {
        // Item k is record k + 1, its name exactly as stored, trailing spaces included.
        EXPECT_EQ(list.List(item), records[item][QStringLiteral("Nev")].toString()) << item;
        EXPECT_EQ(list.List(item).size(), 48) << item;
    }
    EXPECT_EQ(list.Text(), QString());
    // Comparing the bytes after start-up shows that listing the templates only read the file.
    EXPECT_EQ(templateFileBytes(), sample);
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(Startup, AMissingTemplateFileIsCreatedEmptyWithoutAMessage)
{
    editor::Start& window = open();

    EXPECT_FALSE(window.startupFailed());
    EXPECT_TRUE(QFile::exists(templateFilePath()));
    EXPECT_EQ(QFileInfo(templateFilePath()).size(), 0);
    EXPECT_EQ(window.cmbNyomtatvanyok.ListCount(), 0);
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(Startup, ATemplateFileThatCannotBeOpenedIsReportedAndEndsStartup)
{
    // A folder in the template file's place can be neither opened nor created as a file, even by root.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Nyomtatvanyok.dat")));

    editor::Start& window = open();

    EXPECT_TRUE(window.startupFailed());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(templateFilePath())) << dialogs_.messages()[0].prompt.toStdString();
    // Only the directory remains, so the failed start-up created no file beside it.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Nyomtatvanyok.dat")});
}

TEST_F(Startup, LaysTheSlotsOutInTwoColumns)
{
    editor::Start& window = open();

    // Expected twips of the name label, the text box and the field label of one slot, and the
    // readout captions in millimetres.
    struct Slot {
        int index;
        float nameLeft, nameTop, textLeft, textTop, fieldLeft, fieldTop;
        const char* readoutLeft;
        const char* readoutTop;
    };
    // The readouts are the labels' places in millimetres (twips / 36.31), so a field typed without a
    // drag prints where it is shown: the second column 55,1 mm from the edge, not 5.
    const Slot cases[] = {
        {0, 60, 1290, 1800, 1260, 175, 175, "4,8", "4,8"},
        {1, 60, 1575, 1800, 1545, 175, 350, "4,8", "9,6"},
        {22, 60, 7560, 1800, 7530, 175, 4025, "4,8", "110,9"},
        {23, 60, 7845, 1800, 7815, 175, 4200, "4,8", "115,7"},
        {24, 5550, 1290, 7290, 1260, 2000, 350, "55,1", "9,6"},
        {46, 5550, 7560, 7290, 7530, 2000, 4200, "55,1", "115,7"},
    };
    // Name labels and text boxes step 285 twips a row, and slot k + 24 stands beside slot k, so
    // slot 46 shares slot 22's 7560. Field labels sit at (row + 1) * 175, with the second column
    // one row lower: slot 0 at 175, slot 23 at 4200, slot 24 at 350.
    for (const Slot& slot : cases) {
        SCOPED_TRACE(slot.index);
        EXPECT_EQ(window.lbMezonev(slot.index).Left(), slot.nameLeft);
        EXPECT_EQ(window.lbMezonev(slot.index).Top(), slot.nameTop);
        EXPECT_EQ(window.lbMezonev(slot.index).Caption(), QStringLiteral("Mezőnév %1:").arg(slot.index + 1));
        EXPECT_EQ(window.Text1(slot.index).Left(), slot.textLeft);
        EXPECT_EQ(window.Text1(slot.index).Top(), slot.textTop);
        EXPECT_EQ(window.Label1(slot.index).Left(), slot.fieldLeft);
        EXPECT_EQ(window.Label1(slot.index).Top(), slot.fieldTop);
        // Worked: a field left of 2000 twips / 36.31 = 55.08 shows as 55,1 under the Hungarian
        // comma; a top of 4200 / 36.31 = 115.67 shows as 115,7.
        EXPECT_EQ(window.lbBal(slot.index).Caption(), QString::fromUtf8(slot.readoutLeft));
        EXPECT_EQ(window.lbTop(slot.index).Caption(), QString::fromUtf8(slot.readoutTop));
    }
    EXPECT_EQ(window.lbMezonev(46).Caption(), QStringLiteral("Mezőnév 47:"));
    // Every slot starts empty and visible, not only the sampled ones.
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        EXPECT_EQ(window.Text1(i).Text(), QString()) << i;
        EXPECT_EQ(window.Label1(i).Caption(), QString()) << i;
        EXPECT_TRUE(window.Text1(i).Visible()) << i;
        EXPECT_TRUE(window.Label1(i).Visible()) << i;
    }
    // The widths stay as designed until a field count is chosen.
    EXPECT_EQ(window.Text1(0).Width(), 7965.0F);
    EXPECT_EQ(window.Text1(1).Width(), 3705.0F);
    EXPECT_EQ(window.Text1(23).Width(), 7995.0F);
    EXPECT_EQ(window.Text1(23).Height(), 1065.0F);
    EXPECT_EQ(window.Text1(24).Width(), 2500.0F);
}

TEST_F(Startup, ReadoutsFollowTheUsersDecimalSeparator)
{
    // Set before open so the window starts under a US locale; TearDown still restores the locale
    // saved in SetUp.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    editor::Start& window = open();

    EXPECT_EQ(window.lbTop(0).Caption(), QStringLiteral("4.8"));
    EXPECT_EQ(window.lbTop(23).Caption(), QStringLiteral("115.7"));
    EXPECT_EQ(window.lbBal(24).Caption(), QStringLiteral("55.1"));
}

// The readouts are made only when asked for as labels; one asked for lies where it always has: in the hidden
// frame, one row of 165 twips to a slot, the multi-line slot's pair hidden on the window beside the picture.
TEST_F(Startup, ReadoutsAskedForLieInTheirDesignedPlaces)
{
    editor::Start& window = open();
    for (int i = 0; i < editor::Start::SlotCount; ++i) {
        EXPECT_FALSE(window.lbBal.made(i)) << i;
        EXPECT_FALSE(window.lbTop.made(i)) << i;
    }

    struct Readout {
        // A pointer to a Start member picks lbBal or lbTop, so one table covers both readout
        // columns.
        toolkit::LabelsOnDemand editor::Start::*column;
        int slot;
        float left, top, width;
        bool inHiddenFrame;
        const char* toolTip;
    };
    const char* fromLeft = "A szöveg távolsága a nyomtatvány bal szélétől.";
    const char* fromTop = "A szöveg távolsága a nyomtatvány tetejétől.";
    // In the frame, rows step 165 twips from 255: slot 22 at 255 + 22 * 165 = 3885. Slot 23's pair
    // is placed on the window instead, so the slots after it move up a row: slot 24 at 255 + 23 *
    // 165 = 4050 and slot 46 at 7680.
    const Readout cases[] = {
        {&editor::Start::lbBal, 0, 120, 255, 465, true, fromLeft},
        {&editor::Start::lbTop, 0, 660, 255, 525, true, fromTop},
        {&editor::Start::lbBal, 1, 120, 420, 465, true, ""},
        {&editor::Start::lbTop, 22, 660, 3885, 525, true, ""},
        {&editor::Start::lbBal, 23, 8910, 9330, 465, false, ""},
        {&editor::Start::lbTop, 23, 9420, 9300, 525, false, ""},
        {&editor::Start::lbBal, 24, 120, 4050, 465, true, fromLeft},
        {&editor::Start::lbTop, 46, 660, 7680, 525, true, fromTop},
    };
    for (const Readout& readout : cases) {
        toolkit::LabelsOnDemand& column = window.*readout.column;
        SCOPED_TRACE(QStringLiteral("slot %1, %2").arg(readout.slot).arg(readout.left).toStdString());
        // caption() is read while the label may not exist yet; calling the column then makes the
        // label, and its caption must agree.
        const QString caption = column.caption(readout.slot);
        const toolkit::Label& label = column(readout.slot);
        EXPECT_EQ(label.Caption(), caption);
        EXPECT_EQ(label.Left(), readout.left);
        EXPECT_EQ(label.Top(), readout.top);
        EXPECT_EQ(label.Width(), readout.width);
        EXPECT_EQ(label.Height(), 255.0F);
        EXPECT_EQ(label.ToolTipText(), QString::fromUtf8(readout.toolTip));
        // Frame readouts belong to Frame4 and report Visible there, yet their widgets are not on
        // screen because the frame is hidden; slot 23's pair belongs to the client area and
        // reports Visible false.
        EXPECT_EQ(label.widget()->parentWidget(), readout.inHiddenFrame ? window.Frame4.inside() : window.client());
        EXPECT_EQ(label.Visible(), readout.inHiddenFrame);
        EXPECT_FALSE(label.widget()->isVisible());
    }
    // Asked for once, a readout goes on following its field.
    window.Label1(0).setLeft(1000.0F);
    window.placement().PozicioKiir(0);
    EXPECT_EQ(window.lbBal(0).Caption(), QStringLiteral("27,5"));
}

TEST_F(Startup, FillsTheSizeCountAndFontListsWithoutChoosingAnItem)
{
    editor::Start& window = open();

    const toolkit::ComboBox& sizes = window.cmbBetuMeret;
    ASSERT_EQ(sizes.ListCount(), 8);
    for (int item = 0; item < 8; ++item) {
        // Item k is 4 + 2k, so the eight sizes run 4, 6, ... 18.
        EXPECT_EQ(sizes.List(item), QString::number(4 + 2 * item));
    }
    EXPECT_EQ(sizes.Text(), QStringLiteral("12"));

    const toolkit::ComboBox& counts = window.cmbMezoNum;
    ASSERT_EQ(counts.ListCount(), 47);
    for (int item = 0; item < 47; ++item) {
        EXPECT_EQ(counts.List(item), QString::number(item + 1));
    }
    // Counts run from 1 to 47, and 47, the number of the last slot's label, is shown.
    EXPECT_EQ(counts.Text(), QStringLiteral("47"));

    const toolkit::ComboBox& fonts = window.cmbBetuTipus;
    EXPECT_EQ(fonts.Text(), QStringLiteral("Times New Roman"));
    // Each neighbouring pair of font names must be in case-insensitive order; a list with fewer
    // than two fonts passes without a check.
    for (int item = 1; item < fonts.ListCount(); ++item) {
        EXPECT_LE(QString::compare(fonts.List(item - 1), fonts.List(item), Qt::CaseInsensitive), 0) << item;
    }
    // The field labels show the font that prints, 12 points of "Times New Roman", at its screen size.
    EXPECT_EQ(window.Label1(0).FontSize(), static_cast<float>(editor::screenPoints(12.0)));
    EXPECT_EQ(window.Label1(0).FontName(), QStringLiteral("Times New Roman"));
}

TEST_F(Startup, SetsTheInitialStatesOfTheSettings)
{
    editor::Start& window = open();

    EXPECT_TRUE(window.opA4.Value());
    EXPECT_FALSE(window.opA5.Value());
    EXPECT_FALSE(window.opEgyedi.Value());
    EXPECT_EQ(window.txtSzeles.Text(), QStringLiteral("210"));
    EXPECT_EQ(window.txtMagas.Text(), QStringLiteral("296"));
    EXPECT_FALSE(window.cmdPapirMeret.Enabled());
    EXPECT_FALSE(window.opOrientacio(0).Value());
    EXPECT_TRUE(window.opOrientacio(1).Value());
    for (const toolkit::TextBox* box : {&window.txtXkorrekcio, &window.txtYkorrekcio, &window.txtXKepKorrekcio,
                                        &window.txtYKepKorrekcio}) {
        EXPECT_EQ(box->Text(), QStringLiteral("0"));
    }
    EXPECT_EQ(window.chkLogo.Value(), 0);
    EXPECT_FALSE(window.cmdNyomtatvanySave.Enabled());
    EXPECT_FALSE(window.cmdModosit.Enabled());
    EXPECT_FALSE(window.cmdNyomtatvanyDel.Enabled());
    EXPECT_FALSE(window.txtMezonev(0).Visible());
    // No picture path and record 0 is the state that StartTestHook::forgetChosenTemplate returns
    // the window to.
    EXPECT_EQ(window.paper().state().KepUtvonal, QString());
    EXPECT_EQ(window.templates().state().AktRekord, 0);
    EXPECT_EQ(window.Image1.Width(), 7626.0F);
    EXPECT_EQ(window.Image1.Height(), 10785.0F);
    EXPECT_TRUE(window.Image1.Stretch());
    EXPECT_TRUE(window.Image1.Picture().isEmpty());
    EXPECT_EQ(window.Caption(), QStringLiteral("Brevaro"));
}

// The background comes scaled by the build; on the screen it must be the drawn picture scaled to its place
// as the picture control scales any picture, pixel for pixel.
TEST_F(Startup, ShowsTheBackgroundAsTheDrawnPictureScaledToItsPlace)
{
    editor::Start& window = open();

    const QImage drawn(QStringLiteral(BREVARO_ASSETS "/background.png"));
    ASSERT_FALSE(drawn.isNull());
    const QSize place = window.Image2.widget()->size();
    // Pinning the place at 665 x 719 pixels also pins the size of the picture control.
    EXPECT_EQ(place, QSize(665, 719));
    const QImage shown = window.Image2.screenCopy().toImage().convertToFormat(QImage::Format_RGB32);
    // Both sides are converted to RGB32 so that a pixel-format difference cannot fail an equal
    // picture. The expected side is a smooth scale that ignores the aspect ratio.
    EXPECT_EQ(shown, drawn.convertToFormat(QImage::Format_RGB32).scaled(place, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TEST_F(Startup, CentresTheWindowAtItsNewOuterHeight)
{
    editor::Start& window = open();

    // 11760 twips is the outer height, and the centring below is checked against it: Left and Top
    // are half the leftover screen width and height.
    EXPECT_EQ(window.Height(), 11760.0F);
    EXPECT_EQ(window.Left(), (toolkit::Screen::Width() - window.Width()) / 2.0F);
    EXPECT_EQ(window.Top(), (toolkit::Screen::Height() - window.Height()) / 2.0F);
}

TEST_F(Startup, TheTabKeyVisitsTheControlsInTheDesignedOrder)
{
    editor::Start& window = open();
    // The window is made active so that the Tab presses below move the focus.
    QApplication::setActiveWindow(window.window());

    std::vector<const toolkit::Control*> expected{&window.cmbNyomtatvanyok, &window.cmdPrint, &window.cmbBetuMeret};
    // Only text boxes 0 to 23 come between the size list and the font list in the tab order.
    for (int i = 0; i <= 23; ++i) {
        expected.push_back(&window.Text1(i));
    }
    // The disabled "OK", save, delete and modify buttons and the hidden name editor are skipped.
    expected.insert(expected.end(), {&window.cmbBetuTipus, &window.txtXkorrekcio, &window.txtYkorrekcio,
                                     &window.cmbMezoNum, &window.opA4});
    window.cmbNyomtatvanyok.SetFocus();
    // Each step checks the focus and then presses Tab on whichever widget holds it, so a failure
    // names the first step where the order departs; the last press is not checked.
    for (std::size_t step = 0; step < expected.size(); ++step) {
        EXPECT_TRUE(expected[step]->hasFocus()) << "step " << step;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

} // namespace
