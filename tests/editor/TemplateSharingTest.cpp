// The window sharing its template file with another copy of the program, and the file operations the
// user sees: saving under a name the file already holds asks first; Modify and Delete act on the chosen
// template wherever the other copy moved it, and refuse when it is gone; choosing and activation follow
// the other copy's changes; a file or folder the user may only read still lists and loads, and only the
// changes are refused; a template path that is no regular file is reported at start-up.
#include "tests/editor/TemplateWindow.h"
#include "tests/support/CaseName.h"

#include "editor/TemplateStore.h"
#include "model/TemplateFile.h"
#include "model/Trim.h"
#include "tests/model/TestRecords.h"
#include "tests/support/AsOrdinaryUser.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <sys/stat.h>

namespace {

using modeltest::makeRecord;

// A window over a template file that a second TemplateFile on the same path changes behind its
// back.
class TemplateSharing : public editortest::TemplateWindow {
protected:
    // The other copy of the program, working on the same file.
    model::TemplateFile otherCopy() const { return model::TemplateFile(templateFilePath()); }

    editor::Start& openOver(std::initializer_list<model::Nyomtatvany> records)
    {
        writeTemplateFile(fileOf(records));
        editor::Start& window = open();
        // The picture is chosen so that the save button is enabled for the saves these tests make.
        browse(makePicture(QStringLiteral("urlap.jpg")));
        return window;
    }

    // Only vbCritical messages count as errors, so questions and information boxes are left out.
    std::vector<testsupport::ScriptedDialogs::Message> errors() const
    {
        std::vector<testsupport::ScriptedDialogs::Message> shown;
        for (const auto& message : dialogs_.messages()) {
            if (message.style == toolkit::vbCritical) {
                shown.push_back(message);
            }
        }
        return shown;
    }
};

// Saving under a name the file holds asks; the names compare as the list shows them: trimmed, case as typed.
TEST_F(TemplateSharing, SavingUnderAnExistingNameAsksAndNoWritesNothing)
{
    const QByteArray before = fileOf({makeRecord(1), makeRecord(2)});
    // The second spelling adds spaces around the name; both must match the stored name after
    // trimming.
    for (const QString& typed : {QStringLiteral("Sablon 2 – őű"), QStringLiteral("   Sablon 2 – őű  ")}) {
        SCOPED_TRACE(typed.toStdString());
        // The window is reopened over the same two records on each pass, so the first pass's
        // question does not affect the second.
        editor::Start& window = openOver({makeRecord(1), makeRecord(2)});
        // A moved label gives the window a changed layout to save.
        window.Label1(0).setLeft(1234.0F);
        // No declines the overwrite, and the file must stay byte for byte as it was.
        dialogs_.answerMessage(toolkit::vbNo);

        saveAs(typed);

        EXPECT_EQ(templateFileBytes(), before);
        ASSERT_FALSE(dialogs_.messages().empty());
        const auto& question = dialogs_.messages().back();
        EXPECT_EQ(question.style, toolkit::vbYesNo | toolkit::vbQuestion);
        EXPECT_EQ(question.title, QStringLiteral(" Mentés "));
        // The name in the question is quoted trimmed, even when it was typed with spaces around
        // it.
        EXPECT_TRUE(question.prompt.contains(QStringLiteral("„Sablon 2 – őű”"))) << question.prompt.toStdString();
        EXPECT_EQ(listedTrimmed(), namesInFile());
    }
}

TEST_F(TemplateSharing, YesOverwritesThatTemplateInPlaceKeepingItsNameAndNumber)
{
    editor::Start& window = openOver({makeRecord(1), makeRecord(2), makeRecord(3)});
    window.Label1(0).setLeft(1234.0F);
    window.Text1(4).setText(QStringLiteral("új szöveg"));
    // The same layout saved under a new name shows what the overwritten record must hold.
    saveAs(QStringLiteral("Minta"));
    // Saving the same layout as "Minta" first produces the exact record an overwrite should write,
    // appended as record 4.
    const model::Nyomtatvany sample = recordInFile(4);
    dialogs_.answerMessage(toolkit::vbYes);

    saveAs(QStringLiteral("Sablon 2 – őű"));

    // The overwritten record takes the layout from sample but keeps template 2's name and number,
    // and it stays in place as record 2.
    model::Nyomtatvany expected = sample;
    expected.Nev = makeRecord(2).Nev;
    expected.Sorszam = makeRecord(2).Sorszam;
    EXPECT_EQ(templateFileBytes(), fileOf({makeRecord(1), expected, makeRecord(3), sample}));
    EXPECT_EQ(listed(), (QStringList{"Sablon 1 – őű", "Sablon 2 – őű", "Sablon 3 – őű", "Minta"}));
    EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QString());
    EXPECT_TRUE(errors().empty());
}

TEST_F(TemplateSharing, ANameThatDiffersInCaseIsANewTemplateWithoutAQuestion)
{
    openOver({makeRecord(1)});
    saveAs(QStringLiteral("sablon 1 – őű"));
    EXPECT_TRUE(dialogs_.messages().empty());
    // The comparison is case-sensitive, so the lower-case name is appended as a second template.
    EXPECT_EQ(namesInFile(), (QStringList{"Sablon 1 – őű", "sablon 1 – őű"}));
}

// Copy A chose template 3; copy B deleted template 1. A's Modify changes the template A chose, now
// record 2, and A's Delete then deletes it, not another.
TEST_F(TemplateSharing, ModifyAndDeleteFollowTheChosenTemplateWhereAnotherCopyMovedIt)
{
    editor::Start& window = openOver({makeRecord(1), makeRecord(2), makeRecord(3), makeRecord(4)});
    // Entry 2 is record 3 until the other copy deletes record 1, which moves it to record 2.
    choose(2);
    ASSERT_EQ(window.templates().state().AktRekord, 3);
    otherCopy().remove(1);
    window.Label1(0).setLeft(1500.0F);
    // This Yes answers the modify question.
    dialogs_.answerMessage(toolkit::vbYes);

    click(window.cmdModosit);

    ASSERT_TRUE(errors().empty()) << errors()[0].prompt.toStdString();
    EXPECT_EQ(namesInFile(), (QStringList{"Sablon 2 – őű", "Sablon 3 – őű", "Sablon 4 – őű"}));
    // The modified record keeps its own number 3, even though it is now record 2.
    EXPECT_EQ(recordInFile(2).Sorszam, 3);
    EXPECT_FLOAT_EQ(recordInFile(2).Bal[0].screen(), 1500.0F);
    EXPECT_EQ(recordInFile(1), makeRecord(2));
    EXPECT_EQ(recordInFile(3), makeRecord(4));
    // AktRekord follows the chosen template to its new record number.
    EXPECT_EQ(window.templates().state().AktRekord, 2);
    EXPECT_EQ(listedTrimmed(), namesInFile()) << "the list did not follow the other copy's deletion";

    // A second Yes answers the delete question.
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdNyomtatvanyDel);

    // Only the chosen template, "Sablon 3", is deleted; templates 2 and 4 remain, in that order.
    EXPECT_EQ(templateFileBytes(), fileOf({makeRecord(2), makeRecord(4)}));
    EXPECT_EQ(listedTrimmed(), namesInFile());
    // After a delete, no record is chosen any more.
    EXPECT_EQ(window.templates().state().AktRekord, 0);
}

TEST_F(TemplateSharing, AChosenTemplateThatAnotherCopyDeletedIsReportedAndNothingChanges)
{
    // Pointers to members let one body run the same steps for Modify and then for Delete.
    for (auto button : {&editor::Start::cmdModosit, &editor::Start::cmdNyomtatvanyDel}) {
        editor::Start& window = openOver({makeRecord(1), makeRecord(2), makeRecord(3)});
        // Entry 1 is template 2, which the other copy then deletes, so the chosen template is
        // gone.
        choose(1);
        otherCopy().remove(2);
        const QByteArray before = templateFileBytes();
        // Errors are counted from here on, because earlier passes left their messages in dialogs_.
        const auto shownBefore = errors().size();
        dialogs_.answerMessage(toolkit::vbYes);

        click(window.*button);

        EXPECT_EQ(templateFileBytes(), before);
        ASSERT_EQ(errors().size(), shownBefore + 1);
        // The refusal names both the missing template and the file's path.
        EXPECT_TRUE(errors().back().prompt.contains(QStringLiteral("Sablon 2 – őű"))) << errors().back().prompt.toStdString();
        EXPECT_TRUE(errors().back().prompt.contains(templateFilePath()));
        EXPECT_EQ(listedTrimmed(), namesInFile());
    }
}

TEST_F(TemplateSharing, ChoosingFromAListThatAnotherCopyChangedLoadsTheChosenName)
{
    editor::Start& window = openOver({makeRecord(1), makeRecord(2), makeRecord(3)});
    // The other copy deletes record 1 after the list was filled, so the list shown is out of date.
    otherCopy().remove(1);

    // The entry clicked was "Sablon 3", and the window loads that template by name from its new
    // place.
    choose(2); // "Sablon 3", now record 2

    EXPECT_EQ(window.templates().state().AktRekord, 2);
    EXPECT_EQ(window.templates().recordBuffer().buffer, makeRecord(3));
    // The loaded field name comes from template 3, not from whatever now sits at the old record
    // position.
    EXPECT_EQ(window.lbMezonev(0).Caption(), QStringLiteral("Név 1/3"));
    EXPECT_EQ(listedTrimmed(), namesInFile());
}

TEST_F(TemplateSharing, ActivationListsAgainWhatAnotherCopyChangedKeepingTheLayout)
{
    editor::Start& window = openOver({makeRecord(1), makeRecord(2)});
    // The text typed in the combo and a moved label must both survive activation.
    window.cmbNyomtatvanyok.setText(QStringLiteral("gépelt"));
    window.Label1(0).setLeft(777.0F);
    model::Nyomtatvany added = makeRecord(5);
    // The other copy adds a template behind the window's back, and activation must list it.
    otherCopy().appendNew(added);

    Q_EMIT window.Activate();

    // The refreshed list matches the file, now three names long.
    EXPECT_EQ(listedTrimmed(), namesInFile());
    EXPECT_EQ(listed().size(), 3);
    EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QStringLiteral("gépelt"));
    EXPECT_FLOAT_EQ(window.Label1(0).Left(), 777.0F);
}

TEST_F(TemplateSharing, AfterASaveTheListGainsOneEntryOrFollowsAnotherCopysChange)
{
    editor::Start& window = openOver({makeRecord(1), makeRecord(2)});
    saveAs(QStringLiteral("Első"));
    EXPECT_EQ(listed(), (QStringList{"Sablon 1 – őű", "Sablon 2 – őű", "Első"}));

    // The other copy's deletion happens between the two saves; after the second save the list
    // follows the file, not just the one name added.
    otherCopy().remove(1);
    saveAs(QStringLiteral("Második"));
    EXPECT_EQ(listed(), (QStringList{"Sablon 2 – őű", "Első", "Második"}));
    EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QString());
}

// One read-only setup: chmod modes for the file and the folder, and whether the file is there at
// all.
struct ReadOnlyCase {
    const char* name;
    mode_t fileMode;
    mode_t folderMode;
    bool fileExists;
};

class ReadOnlyTemplates : public TemplateSharing, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyTemplates, StartListAndLoadOnlyTheChangesAreRefusedNamingTheFile)
{
    const ReadOnlyCase& c = GetParam();
    // In the missing-file case no template file is written.
    if (c.fileExists) {
        writeTemplateFile(fileOf({makeRecord(1), makeRecord(2)}));
    }
    const QString picture = makePicture(QStringLiteral("urlap.jpg"));
    const QByteArray before = templateFileBytes();
    const QByteArray folderName = QFile::encodeName(folder_.path());
    // chmod takes a byte path, so both paths are encoded the way QFile encodes file names.
    const QByteArray fileName = QFile::encodeName(templateFilePath());
    if (c.fileExists) {
        ASSERT_EQ(::chmod(fileName.constData(), c.fileMode), 0);
    }
    // The folder's mode is set last, because a folder left without write permission still lets the
    // file's mode be changed.
    ASSERT_EQ(::chmod(folderName.constData(), c.folderMode), 0);
    {
        // The window is opened and used only while this object is in scope.
        const testsupport::AsOrdinaryUser user;
        editor::Start& window = open();
        EXPECT_FALSE(window.startupFailed());
        EXPECT_TRUE(errors().empty());
        EXPECT_EQ(listedTrimmed(), c.fileExists ? (QStringList{"Sablon 1 – őű", "Sablon 2 – őű"}) : QStringList());
        if (c.fileExists) {
            choose(1);
            EXPECT_EQ(window.templates().state().AktRekord, 2);
            EXPECT_EQ(window.lbMezonev(0).Caption(), QStringLiteral("Név 1/2"));
        }
        browse(picture);

        // This save must be refused, because the file or the folder may only be read.
        saveAs(QStringLiteral("Új"));
        if (c.fileExists) {
            dialogs_.answerMessage(toolkit::vbYes);
            click(window.cmdModosit);
            dialogs_.answerMessage(toolkit::vbYes);
            click(window.cmdNyomtatvanyDel);
        }

        const auto shown = errors();
        // With a file there are three refusals (save, modify and delete); without one there is
        // only the save's.
        ASSERT_EQ(shown.size(), c.fileExists ? 3U : 1U);
        for (const auto& message : shown) {
            EXPECT_TRUE(message.prompt.contains(templateFilePath())) << message.prompt.toStdString();
            EXPECT_TRUE(message.prompt.contains(QStringLiteral("nem módosítható"))) << message.prompt.toStdString();
        }
    }
    ::chmod(folderName.constData(), 0700);
    EXPECT_EQ(templateFileBytes(), before);
    // No refused change may create, remove or change the template file.
    EXPECT_EQ(QFile::exists(templateFilePath()), c.fileExists);
}

INSTANTIATE_TEST_SUITE_P(
    FileOrFolder, ReadOnlyTemplates,
    ::testing::Values(ReadOnlyCase{"ReadOnlyFile", 0444, 0777, true},
                      ReadOnlyCase{"ReadOnlyFolder", 0666, 0555, true},
                      ReadOnlyCase{"MissingFileInReadOnlyFolder", 0, 0555, false}),
    testsupport::CaseName());

TEST_F(TemplateSharing, AHugeFileStartsListingItsFirstNamesAndSaysSo)
{
    writeTemplateFile(fileOf({makeRecord(1)}));
    QFile huge(templateFilePath());
    // The single record is followed by bytes up to kMostListed + 10 records of 5593 bytes each.
    ASSERT_TRUE(huge.resize(static_cast<qint64>(model::TemplateFile::kMostListed + 10) * 5593));

    editor::Start& window = open();

    EXPECT_FALSE(window.startupFailed());
    // The combo stops at kMostListed entries, and start-up does not fail.
    EXPECT_EQ(window.cmbNyomtatvanyok.ListCount(), model::TemplateFile::kMostListed);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::vbInformation);
    // An information box, not an error, names the number checked here.
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("65546"))) << dialogs_.messages()[0].prompt.toStdString();
}

TEST_F(TemplateSharing, ATemplatePathThatIsNoRegularFileIsReportedAtStartupWithoutWaiting)
{
    const QString path = templateFilePath();
    // A FIFO, a link to /dev/zero and a folder: opening the first for reading blocks until a
    // writer appears, and reading the second never ends, so the window must reject each path
    // before it reads from it.
    const auto makeFifo = [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); };
    const auto linkDevice = [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); };
    const auto makeFolder = [&] { ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Nyomtatvanyok.dat"))); };
    for (const std::function<void()>& make : {std::function<void()>(makeFifo), std::function<void()>(linkDevice),
                                               std::function<void()>(makeFolder)}) {
        // Clears the previous pass's entry, a folder or a plain file system entry, before the next
        // kind is made.
        QDir(path).removeRecursively();
        QFile::remove(path);
        make();
        // Errors from earlier passes are counted so that each pass looks only at its own.
        const auto shownBefore = errors().size();

        editor::Start& window = open();

        // Each kind fails start-up with one error that names the path.
        EXPECT_TRUE(window.startupFailed());
        ASSERT_EQ(errors().size(), shownBefore + 1);
        EXPECT_TRUE(errors().back().prompt.contains(QStringLiteral("nem nyitható meg"))) << errors().back().prompt.toStdString();
        EXPECT_TRUE(errors().back().prompt.contains(path));
    }
}

} // namespace
