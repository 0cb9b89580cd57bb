// Overwriting and deleting the template last chosen: the confirmations, the record rewritten in place,
// the others kept byte for byte, and nothing written when no template is chosen or the answer is No.
#include "tests/editor/TemplateWindow.h"

#include "editor/TemplateStore.h"
#include "model/Trim.h"
#include "tests/model/TestRecords.h"

#include <QDir>
#include <QFile>

namespace {

using modeltest::makeRecord;

// recordBytes gives one encoded record as fileOf writes it, for comparing slices of the template
// file.
class TemplateChange : public editortest::TemplateWindow {
protected:
    QByteArray recordBytes(int seed) const { return fileOf({makeRecord(seed)}); }
};

// Holds a pointer to the member button, so one test body drives both Modify and Delete; prompt and
// title are the exact texts the question must carry.
struct Operation {
    const char* name;
    toolkit::CommandButton editor::Start::*button;
    const char* prompt;
    const char* title;
};

const Operation kOperations[] = {
    {"modify", &editor::Start::cmdModosit, "Biztos módosítható a kijelölt nyomtatvány?\r\n\r\n", " Módosítás "},
    {"delete", &editor::Start::cmdNyomtatvanyDel, "Biztos törölhető a kijelölt nyomtatvány?\r\n\r\n", " Törlés "},
};

TEST_F(TemplateChange, NoLeavesTheFileByteForByteUnchanged)
{
    // Three records plus a 100-byte partial tail, so "unchanged" also covers the trailing
    // fragment.
    const QByteArray before = fileOf({makeRecord(1), makeRecord(2), makeRecord(3)}, QByteArray(100, 'x'));
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        writeTemplateFile(before);
        editor::Start& window = open();
        choose(1);
        // An unsaved change on screen, so any write would make the file differ.
        window.Label1(0).setLeft(999.0F);
        // The No answer is queued before the click that asks the question.
        dialogs_.answerMessage(toolkit::vbNo);

        click(window.*operation.button);

        EXPECT_EQ(templateFileBytes(), before);
        ASSERT_FALSE(dialogs_.messages().empty());
        const auto& question = dialogs_.messages().back();
        EXPECT_EQ(question.prompt, QString::fromUtf8(operation.prompt));
        EXPECT_EQ(question.title, QString::fromUtf8(operation.title));
        EXPECT_EQ(question.style, toolkit::vbYesNo | toolkit::vbQuestion);
        // A No keeps the choice and both buttons enabled.
        EXPECT_EQ(window.templates().state().AktRekord, 2);
        EXPECT_TRUE(window.cmdModosit.Enabled());
        EXPECT_TRUE(window.cmdNyomtatvanyDel.Enabled());
        EXPECT_EQ(listedTrimmed(), namesInFile());
        // No temporary or leftover files remain in the folder.
        EXPECT_TRUE(strayFiles().isEmpty());
    }
}

TEST_F(TemplateChange, ModifyRewritesTheLoadedTemplateInPlaceKeepingItsNameAndNumber)
{
    writeTemplateFile(fileOf({makeRecord(1), withPicture(makeRecord(2)), makeRecord(3)}));
    editor::Start& window = open();
    choose(1);
    window.Label1(0).setLeft(1234.0F);
    dialogs_.answerMessage(toolkit::vbYes);

    click(window.cmdModosit);

    const QByteArray after = templateFileBytes();
    // Three records of 5593 bytes each: the rewrite replaces record 2 in place and adds nothing.
    ASSERT_EQ(after.size(), 3 * 5593);
    EXPECT_EQ(after.left(5593), recordBytes(1));
    EXPECT_EQ(after.mid(2 * 5593), recordBytes(3));
    // Bal element 0 holds 1234 twips as a fixed-point number.
    EXPECT_EQ(after.mid(5593, 8), QByteArray::fromHex("204BBC0000000000"));
    const model::Nyomtatvany rewritten = recordInFile(2);
    // The name and sequence number come from the stored record, not from the screen.
    EXPECT_EQ(rewritten.Nev, makeRecord(2).Nev);
    EXPECT_EQ(rewritten.Sorszam, 2);
    EXPECT_EQ(listedTrimmed(), namesInFile());
    EXPECT_EQ(dialogs_.messages().size(), 1U);

    window.Label1(0).setLeft(50.0F);
    // Loading again shows the stored 1234, not the unsaved 50 on screen.
    choose(1);
    EXPECT_EQ(window.Label1(0).Left(), 1234.0F);
}

TEST_F(TemplateChange, ModifyAfterASaveStillWritesTheLoadedTemplate)
{
    writeTemplateFile(fileOf({makeRecord(1), makeRecord(2)}));
    editor::Start& window = open();
    browse(makePicture(QStringLiteral("kep.jpg")));
    // The save that follows appends B as record 3, while record 1 stays the chosen one.
    choose(0);
    saveAs(QStringLiteral("B"));
    // B's bytes are kept, so that Modify can be shown to leave them alone.
    const QByteArray savedB = templateFileBytes().mid(2 * 5593);
    window.txtXkorrekcio.setText(QStringLiteral("7"));
    dialogs_.answerMessage(toolkit::vbYes);

    click(window.cmdModosit);

    const model::Nyomtatvany a = recordInFile(1);
    EXPECT_EQ(a.Xkorrekcio, 7);
    EXPECT_EQ(a.Nev, makeRecord(1).Nev);
    EXPECT_EQ(templateFileBytes().mid(5593, 5593), recordBytes(2));
    // Neither record 2 nor the newly saved B is touched.
    EXPECT_EQ(templateFileBytes().mid(2 * 5593), savedB);
}

TEST_F(TemplateChange, ModifyAfterTypingAnotherNameStillWritesTheLoadedTemplate)
{
    writeTemplateFile(fileOf({makeRecord(1), makeRecord(2)}));
    editor::Start& window = open();
    choose(0);
    // Typing another template's name into the list does not change which record Modify writes.
    window.cmbNyomtatvanyok.setText(listed().at(1));
    window.txtYkorrekcio.setText(QStringLiteral("-6"));
    dialogs_.answerMessage(toolkit::vbYes);

    click(window.cmdModosit);

    EXPECT_EQ(recordInFile(1).Ykorrekcio, -6);
    EXPECT_EQ(templateFileBytes().mid(5593), recordBytes(2));
}

TEST_F(TemplateChange, ModifyStoresThePicturePathAsHeldAlsoWhenThePictureFailedToLoad)
{
    model::Nyomtatvany record = makeRecord(1);
    record.KepUtvonal.setText(folder_.filePath(QStringLiteral("nincs-meg.jpg")));
    writeTemplateFile(fileOf({record}));
    editor::Start& window = open();
    choose(0);
    dialogs_.answerMessage(toolkit::vbYes);

    click(window.cmdModosit);

    // The path from the record is written back unchanged even though its picture never loaded.
    EXPECT_EQ(recordInFile(1).KepUtvonal, record.KepUtvonal);
}

// Modify and Delete find no chosen template before any load and after a deletion: their buttons are
// disabled, and pressed from code they write nothing.
TEST_F(TemplateChange, WithoutAChosenTemplateModifyAndDeleteWriteNothing)
{
    for (const bool afterDeletion : {false, true}) {
        for (const Operation& operation : kOperations) {
            SCOPED_TRACE(std::string(operation.name) + (afterDeletion ? " after a deletion" : " before a load"));
            writeTemplateFile(fileOf({makeRecord(1), makeRecord(2), makeRecord(3)}));
            editor::Start& window = open();
            // Deleting record 1 clears the choice, which is the second case without a chosen
            // template.
            if (afterDeletion) {
                choose(0);
                dialogs_.answerMessage(toolkit::vbYes);
                click(window.cmdNyomtatvanyDel);
                ASSERT_EQ(namesInFile().size(), 2);
            }
            const QByteArray before = templateFileBytes();
            const auto messagesBefore = dialogs_.messages().size();
            toolkit::CommandButton& button = window.*operation.button;
            // The disabled button's click below triggers nothing, so the message count stays the
            // same.
            EXPECT_FALSE(button.Enabled());

            click(button);
            EXPECT_EQ(dialogs_.messages().size(), messagesBefore);
            // Delete asks before it looks at the choice; Modify stops before asking.
            const bool asks = operation.button == &editor::Start::cmdNyomtatvanyDel;
            if (asks) {
                dialogs_.answerMessage(toolkit::vbYes);
            }
            // setValue(true) presses the button from code whether or not it is enabled, so the
            // handler's own check on the choice is what stops the write.
            button.setValue(true);

            EXPECT_EQ(templateFileBytes(), before);
            EXPECT_EQ(window.templates().state().AktRekord, 0);
            EXPECT_FALSE(window.cmdModosit.Enabled());
            EXPECT_FALSE(window.cmdNyomtatvanyDel.Enabled());
            EXPECT_EQ(listedTrimmed(), namesInFile());
            // Delete adds its question, and Modify adds none.
            ASSERT_EQ(dialogs_.messages().size(), messagesBefore + (asks ? 1U : 0U));
            if (asks) {
                EXPECT_EQ(dialogs_.messages().back().prompt, QString::fromUtf8(operation.prompt));
            }
        }
    }
}

TEST_F(TemplateChange, DeletingRecordTwoOfFourKeepsTheOthersByteForByte)
{
    const QByteArray partial(100, 'x');
    // Each scenario runs once with whole records and once with a 100-byte partial record after
    // them.
    for (const QByteArray& tail : {QByteArray(), partial}) {
        SCOPED_TRACE(tail.isEmpty() ? "whole records" : "and a partial record, dropped");
        writeTemplateFile(fileOf({makeRecord(1), makeRecord(2), makeRecord(3), makeRecord(4)}, tail));
        editor::Start& window = open();
        choose(1);
        dialogs_.answerMessage(toolkit::vbYes);

        click(window.cmdNyomtatvanyDel);

        // The file that remains holds the three other records only; the partial tail is not kept.
        EXPECT_EQ(templateFileBytes(), fileOf({makeRecord(1), makeRecord(3), makeRecord(4)}));
        EXPECT_EQ(listed(), (QStringList{model::trimSpaces(makeRecord(1).Nev.text()),
                                         model::trimSpaces(makeRecord(3).Nev.text()),
                                         model::trimSpaces(makeRecord(4).Nev.text())}));
        // The list's text is cleared along with the choice.
        EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QString());
        EXPECT_EQ(window.templates().state().AktRekord, 0);
        EXPECT_FALSE(window.cmdModosit.Enabled());
        EXPECT_FALSE(window.cmdNyomtatvanyDel.Enabled());
        EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(' ').toStdString();
    }
}

TEST_F(TemplateChange, AFileNamedXxxInTheCurrentFolderPlaysNoPart)
{
    const QString previous = QDir::currentPath();
    // Makes the folder current, so a file named xxx would be in the way of any use of a relative
    // name.
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    writeTemplateFile(fileOf({makeRecord(1), makeRecord(2)}));
    const QByteArray stray = recordBytes(9);
    {
        QFile xxx(folder_.filePath(QStringLiteral("xxx")));
        ASSERT_TRUE(xxx.open(QIODevice::WriteOnly));
        xxx.write(stray);
    }
    editor::Start& window = open();
    choose(0);
    dialogs_.answerMessage(toolkit::vbYes);

    click(window.cmdNyomtatvanyDel);
    // The current folder is restored right after the deletion, before the checks that may stop the
    // test.
    QDir::setCurrent(previous);

    // Only record 2 remains, and xxx keeps its bytes.
    EXPECT_EQ(templateFileBytes(), recordBytes(2));
    QFile xxx(folder_.filePath(QStringLiteral("xxx")));
    ASSERT_TRUE(xxx.open(QIODevice::ReadOnly));
    EXPECT_EQ(xxx.readAll(), stray);
}

TEST_F(TemplateChange, DeletingTheOnlyTemplateLeavesAnEmptyFileAndList)
{
    writeTemplateFile(recordBytes(5));
    editor::Start& window = open();
    choose(0);
    dialogs_.answerMessage(toolkit::vbYes);

    click(window.cmdNyomtatvanyDel);

    // The file stays in place with no bytes in it, and the list is empty.
    EXPECT_TRUE(QFile::exists(templateFilePath()));
    EXPECT_EQ(templateFileBytes(), QByteArray());
    EXPECT_EQ(window.cmbNyomtatvanyok.ListCount(), 0);
}

TEST_F(TemplateChange, OfTwoNamesAlikeEitherEntryDeletesTheFirst)
{
    model::Nyomtatvany first = makeRecord(1);
    first.Nev.setText(QStringLiteral("Azonos"));
    model::Nyomtatvany second = makeRecord(2);
    // The name of the second template has trailing spaces, so trimmed it is the same as the first.
    second.Nev.setText(QStringLiteral("Azonos  "));
    writeTemplateFile(fileOf({first, second}));
    editor::Start& window = open();
    choose(1);
    dialogs_.answerMessage(toolkit::vbYes);

    click(window.cmdNyomtatvanyDel);

    // Choosing the second entry still deletes the first record, since both names trim to "Azonos"
    // and the first match is taken.
    EXPECT_EQ(templateFileBytes(), fileOf({second}));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Azonos")});
}

} // namespace
