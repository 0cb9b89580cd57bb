// "Nyomtató kalibrálása..." on the real window, its printer standing for the queue "Irodai": the box asks for
// the numbered crosses of the printer's sheet, sums up the fit, keeps it as the printer's profile or removes
// it, comes back with what cannot make a profile, offers to set the corrections back to 0 as one undo step,
// and overwrites a faulty profiles file only when the user agrees.
#include "tests/editor/ProfileWindow.h"

#include "printing/PrinterProfilesFile.h"
#include "tests/support/CaseName.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QDir>
#include <QFile>

namespace {

using editortest::ProfileWindowFixture;
using printing::MeasuredCross;
using Measurements = testsupport::ScriptedDialogs::Measurements;

// Where the sheet's crosses landed, as a ruler reads them: 6,7 mm right of where they were sent, 7,2 mm down
// and 0,4 % long.
const std::vector<std::pair<QString, QString>> Typed = {
    {"26,7", "27,28"}, {"186,7", "27,28"}, {"106,7", "167,84"}, {"26,7", "268,24"}, {"186,7", "268,24"}};
// Each cross as stored, as the point sent and the point measured, row for row with Typed: x is
// sent + 6.7, and y is 1.004 × sent + 7.2, so 260 gives 261.04 + 7.2 = 268.24.
const std::vector<MeasuredCross> TypedCrosses = {{{20, 20}, {26.7, 27.28}},
                                                 {{180, 20}, {186.7, 27.28}},
                                                 {{100, 160}, {106.7, 167.84}},
                                                 {{20, 260}, {26.7, 268.24}},
                                                 {{180, 260}, {186.7, 268.24}}};

// Gives an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PrinterCalibration : public ProfileWindowFixture {
protected:
    // Emits the menu item's Click directly rather than opening the menu.
    void calibrate() { Q_EMIT start().mnuNyomtatoKalibralas->Click(); }

    // Each call reads a new PrinterProfilesFile, so it sees what the window last wrote to disk.
    std::optional<printing::PrinterProfile> stored() const { return printing::PrinterProfilesFile().profile(Queue); }
};

TEST_F(PrinterCalibration, AsksForTheNumberedCrossesOfThePrintersSheet)
{
    openShown();
    calibrate();
    // With no answer scripted, the box is shown once and nothing is saved.
    ASSERT_EQ(dialogs_.measurementsRequests().size(), 1U);
    const toolkit::MeasurementsRequest& request = dialogs_.measurementsRequests()[0];
    QStringList captions;
    for (const toolkit::MeasuredRow& row : request.rows) {
        captions << row.caption;
        // With no stored profile, every row opens blank.
        EXPECT_TRUE(row.x.isEmpty() && row.y.isEmpty());
    }
    EXPECT_EQ(captions, (QStringList{"1. kereszt (20/20):", "2. kereszt (180/20):", "3. kereszt (100/160):",
                                     "4. kereszt (20/260):", "5. kereszt (180/260):"}));
    EXPECT_TRUE(request.prompt.contains(QStringLiteral("„Irodai” nyomtató")));
    // Only the save button is offered, because no profile exists yet that could be deleted.
    EXPECT_EQ(request.buttons, QStringList{QStringLiteral("&Mentés")}) << "nothing to remove yet";
    // The summary shown with the box counts the crosses given so far, which is zero here.
    EXPECT_TRUE(dialogs_.measurementsSummaries()[0].shown.contains(QStringLiteral("most 0 van megadva")));
    EXPECT_FALSE(QFile::exists(config_.printerProfilesPath())) << "cancelled, nothing is kept";
}

TEST_F(PrinterCalibration, SumsUpTheFitAndKeepsItAsThePrintersProfile)
{
    openShown();
    // Button 0 is "&Mentés", given the five rows of Typed.
    dialogs_.answerMeasurements(Measurements{0, Typed});
    calibrate();

    const QString summary = dialogs_.measurementsSummaries().at(0).answered;
    // The printable corner lands at 6,7 / 7,2 mm where the sheet says 5 / 8.
    for (const QString& told : {QStringLiteral("vízszintesen +1,70 mm, függőlegesen -0,80 mm"),
                                QStringLiteral("a felső szélétől 7,20 mm-re"),
                                QStringLiteral("Lépték: vízszintesen 100,00 %, függőlegesen 100,40 %."),
                                QStringLiteral("Elforgatás: 0,00° (ferdeség: 0,00°)."),
                                QStringLiteral("Legnagyobb eltérés: 0,00 mm")}) {
        EXPECT_TRUE(summary.contains(told)) << told.toStdString() << "\n" << summary.toStdString();
    }
    // A successful save raises no message box.
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(stored());
    // The comma decimals that were typed are stored as the exact numbers of TypedCrosses.
    EXPECT_EQ(stored()->crosses, TypedCrosses);
    EXPECT_TRUE(start().StatusText().contains(QStringLiteral("„Irodai” nyomtató profilja elmentve")));
    // The tooltip of the correction box learns of the new profile while the window stays open.
    EXPECT_TRUE(start().txtXkorrekcio.ToolTipText().contains(QStringLiteral("profilja érvényes")));
}

TEST_F(PrinterCalibration, OpensWithTheStoredCrossesAndTorlesRemovesThemWhenConfirmed)
{
    storeProfile(TypedCrosses);
    openShown();
    // Button 1 is "&Törlés". The confirmation that follows is answered No here and Yes further
    // down.
    dialogs_.answerMeasurements(Measurements{1, {}});
    dialogs_.answerMessage(toolkit::vbNo);
    calibrate();
    const toolkit::MeasurementsRequest& request = dialogs_.measurementsRequests().at(0);
    EXPECT_EQ(request.buttons, (QStringList{QStringLiteral("&Mentés"), QStringLiteral("&Törlés")}));
    ASSERT_EQ(request.rows.size(), 5U);
    // The stored third cross refills its row in the comma form in which it was typed.
    EXPECT_EQ(request.rows[2].x, QStringLiteral("106,7"));
    EXPECT_EQ(request.rows[2].y, QStringLiteral("167,84"));
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    // The one message is the delete confirmation, and No leaves the file alone.
    EXPECT_EQ(dialogs_.messages()[0].title, QStringLiteral(" Törlés "));
    EXPECT_TRUE(stored()) << "No keeps the profile";

    dialogs_.answerMeasurements(Measurements{1, {}});
    dialogs_.answerMessage(toolkit::vbYes);
    calibrate();
    EXPECT_FALSE(stored());
    EXPECT_TRUE(start().StatusText().contains(QStringLiteral("profilja törölve")));
    // Once the profile is gone, the tooltip is empty again, as it is with no profile at all.
    EXPECT_TRUE(start().txtXkorrekcio.ToolTipText().isEmpty());
}

// A cross kept in the profile that is not on this sheet keeps its row after the numbered ones.
TEST_F(PrinterCalibration, KeepsACrossOfTheProfileThatTheSheetDoesNotNumber)
{
    std::vector<MeasuredCross> crosses = TypedCrosses;
    // 60/40 is not one of the five numbered crosses. It follows the same shift and stretch: 60 +
    // 6.7 = 66.7 and 40 × 1.004 + 7.2 = 47.36.
    crosses.push_back({{60, 40}, {66.7, 47.36}});
    storeProfile(crosses);
    openShown();
    calibrate();
    const toolkit::MeasurementsRequest& request = dialogs_.measurementsRequests().at(0);
    ASSERT_EQ(request.rows.size(), 6U);
    // Its caption is built from its sent position and carries no number.
    EXPECT_EQ(request.rows[5].caption, QStringLiteral("60/40 kereszt:"));
    EXPECT_EQ(request.rows[5].y, QStringLiteral("47,36"));
}

// Three corners are enough (the centre and a corner's opposite lie too near one line with the first).
TEST_F(PrinterCalibration, SkipsBlankRows)
{
    openShown();
    // Row 3 holds only a space and an empty text, and row 5 is empty. Both are skipped as blank,
    // not told as half a row.
    dialogs_.answerMeasurements(Measurements{0, {Typed[0], Typed[1], {" ", ""}, Typed[3], {}}});
    calibrate();
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages()[0].prompt.toStdString();
    ASSERT_TRUE(stored());
    // The stored crosses keep their order with the blank rows dropped.
    EXPECT_EQ(stored()->crosses, (std::vector<MeasuredCross>{TypedCrosses[0], TypedCrosses[1], TypedCrosses[3]}));
    // Three crosses fix the fit exactly, so the summary says that a mistyped value cannot show.
    EXPECT_TRUE(dialogs_.measurementsSummaries()[0].answered.contains(QStringLiteral("Három keresztből az elírás nem látszik")));
}

TEST_F(PrinterCalibration, NamesTheCrossProbablyMistyped)
{
    openShown();
    std::vector<std::pair<QString, QString>> typed = Typed;
    // Cross 4 is typed 2 mm high, as 266,24 where the shift and stretch give 268,24.
    typed[3].second = QStringLiteral("266,24");
    dialogs_.answerMeasurements(Measurements{-1, typed});
    calibrate();
    const QString summary = dialogs_.measurementsSummaries().at(0).answered;
    // Only the summary of the typed rows is checked, and it names cross 4.
    EXPECT_TRUE(summary.contains(QStringLiteral("A(z) 4. kereszt értéke valószínűleg elírás"))) << summary.toStdString();
}

// One table row: the case's name, the rows as typed, and a piece of the message that is expected.
struct UnusableCase {
    const char* name;
    std::vector<std::pair<QString, QString>> typed;
    const char* told;
};

class UnusableMeasurements : public PrinterCalibration, public ::testing::WithParamInterface<UnusableCase> {};

// What cannot make a profile is told, and the box comes back with the rows as typed; Mégse then keeps nothing.
TEST_P(UnusableMeasurements, AreToldAndTheBoxComesBackAsTyped)
{
    openShown();
    dialogs_.answerMeasurements(Measurements{0, GetParam().typed});
    calibrate();
    // One message tells the fault and that nothing was saved, and then the box is asked for again.
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QString::fromUtf8(GetParam().told)))
        << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("A profilt nem mentettem.")));
    ASSERT_EQ(dialogs_.measurementsRequests().size(), 2U);
    const std::vector<toolkit::MeasuredRow>& again = dialogs_.measurementsRequests()[1].rows;
    // The box that comes back must repeat each typed row verbatim, including blanks and the point
    // in 186.7.
    for (std::size_t k = 0; k < GetParam().typed.size(); ++k) {
        EXPECT_EQ(again[k].x, GetParam().typed[k].first) << k;
        EXPECT_EQ(again[k].y, GetParam().typed[k].second) << k;
    }
    // No profiles file is created.
    EXPECT_FALSE(QFile::exists(config_.printerProfilesPath()));
}

// HalfARow lacks the vertical of cross 2. NotMillimetres uses a point instead of a comma.
// TwoCrosses gives too few crosses. NearlyInALine uses crosses sent at 20/20, 100/160 and 180/260,
// whose slopes from the first are 1.75 and 1.5. TenPercentLong types the lower crosses at 295 mm,
// which stretches the vertical by about (295 − 27.28) / 240 ≈ 1.12.
INSTANTIATE_TEST_SUITE_P(
    Table, UnusableMeasurements,
    ::testing::Values(
        UnusableCase{"HalfARow", {Typed[0], {"186,7", ""}, Typed[2], Typed[3]}, "A(z) 2. kereszt sorából hiányzik a függőleges"},
        UnusableCase{"NotMillimetres", {Typed[0], {"186.7", "27,28"}, Typed[2]}, "A(z) 2. kereszt sorában nem milliméter áll: „186.7”"},
        UnusableCase{"TwoCrosses", {Typed[0], Typed[1]}, "most 2 van megadva"},
        UnusableCase{"NearlyInALine", {Typed[0], {}, Typed[2], {}, Typed[4]}, "egy vonalra esnek"},
        UnusableCase{"TenPercentLong", {Typed[0], Typed[1], Typed[2], {"26,7", "295"}, {"186,7", "295"}}, "függőleges irányban"}),
    testsupport::CaseName());

// Corrections found by trial without the profile would move the texts twice: after a save the window offers
// to set them to 0, as one step that undo takes back.
TEST_F(PrinterCalibration, OffersToSetTheCorrectionsBackToZeroAsOneUndoStep)
{
    editor::Start& window = openShown();
    // Corrections of 2 and −1 mm stand in the boxes before calibrating.
    retype(window.txtXkorrekcio, QStringLiteral("2"));
    retype(window.txtYkorrekcio, QStringLiteral("-1"));
    dialogs_.answerMeasurements(Measurements{0, Typed});
    // Yes answers the question about the corrections that follows the save.
    dialogs_.answerMessage(toolkit::vbYes);
    calibrate();
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    // A yes/no question, and the only message raised by this save.
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::vbYesNo | toolkit::vbQuestion);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("vízszintesen 2 mm, függőlegesen -1 mm")))
        << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(window.txtXkorrekcio.Text(), QStringLiteral("0"));
    EXPECT_EQ(window.txtYkorrekcio.Text(), QStringLiteral("0"));
    // A single undo brings both boxes back, so zeroing them was recorded as one step.
    window.history.undo();
    EXPECT_EQ(window.txtXkorrekcio.Text(), QStringLiteral("2"));
    EXPECT_EQ(window.txtYkorrekcio.Text(), QStringLiteral("-1"));

    dialogs_.answerMeasurements(Measurements{0, Typed});
    // The second save is answered No, and the boxes keep 2 and −1.
    dialogs_.answerMessage(toolkit::vbNo);
    calibrate();
    EXPECT_EQ(window.txtXkorrekcio.Text(), QStringLiteral("2")) << "No leaves them";

    retype(window.txtXkorrekcio, QStringLiteral("0"));
    retype(window.txtYkorrekcio, QStringLiteral("0"));
    // The message count before the third save, so that the save can be shown to add none.
    const std::size_t asked = dialogs_.messages().size();
    dialogs_.answerMeasurements(Measurements{0, Typed});
    calibrate();
    EXPECT_EQ(dialogs_.messages().size(), asked) << "corrections at 0 ask nothing";
}

TEST_F(PrinterCalibration, OverwritesAFaultyProfilesFileOnlyWhenTheUserAgrees)
{
    const QByteArray faulty = "[Masik]\ncrosses=\"20 20 24 25; 180 20 184 25; 20 260 24 265\"\n\n[Harmadik\n";
    // The settings folder may not exist yet, so it is made before the faulty file is written.
    QDir().mkpath(QFileInfo(config_.printerProfilesPath()).path());
    {
        QFile file(config_.printerProfilesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(faulty);
    }
    openShown();
    dialogs_.answerMeasurements(Measurements{0, Typed});
    dialogs_.answerMessage(toolkit::vbNo);
    calibrate();
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const auto& question = dialogs_.messages()[0];
    // The second button is the default, so pressing Enter gives No.
    EXPECT_EQ(question.style, toolkit::vbYesNo | toolkit::vbExclamation | toolkit::vbDefaultButton2);
    EXPECT_TRUE(question.prompt.contains(QStringLiteral("„%1” nyomtatóprofil-fájl 4. sora").arg(config_.printerProfilesPath())))
        << question.prompt.toStdString();
    // After No, the file is byte-for-byte untouched.
    EXPECT_EQ(bytesOf(config_.printerProfilesPath()), faulty);

    dialogs_.answerMeasurements(Measurements{0, Typed});
    dialogs_.answerMessage(toolkit::vbYes);
    calibrate();
    const printing::PrinterProfilesFile file;
    // After Yes, the rewritten file reads back without fault, holding this queue's profile and the
    // readable "Masik" profile with its three crosses.
    EXPECT_TRUE(file.fault().isEmpty());
    EXPECT_EQ(file.profile(Queue)->crosses, TypedCrosses);
    EXPECT_EQ(file.profile(QStringLiteral("Masik"))->crosses.size(), 3U);
}

TEST_F(PrinterCalibration, WithoutAQueueThereIsNothingToCalibrate)
{
    // The sheet's plain target takes the place of the fixture's queue target, so there is no queue
    // to name. The returned target is kept alive until the test ends.
    std::unique_ptr<toolkit::PrinterTarget> queued = toolkit::setPrinterTarget(sheet_.target());
    openShown();
    calibrate();
    // The measurements box never opens, and one message says there is nothing to calibrate.
    EXPECT_TRUE(dialogs_.measurementsRequests().empty());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("Nincs nyomtató, amelyet kalibrálni lehetne")));
}

} // namespace
