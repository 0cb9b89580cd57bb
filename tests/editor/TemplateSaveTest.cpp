// Saving the layout as a new template: the record appended, its sequence number, names and texts cut
// to their fields, and values that do not fit stopping the save with the file untouched.
#include "tests/editor/TemplateWindow.h"

#include "editor/TemplateStore.h"
#include "model/Error.h"
#include "tests/model/TestRecords.h"

#include <QFile>

namespace {

using modeltest::makeRecord;

// Each test gets a fresh window over a template file written just before it opens.
class TemplateSave : public editortest::TemplateWindow {
protected:
    // The window over a template file holding `bytes`, with a picture browsed for so that saving is possible.
    editor::Start& openReadyToSave(const QByteArray& bytes = {})
    {
        // With the default empty bytes, the window starts over an existing but empty template
        // file.
        writeTemplateFile(bytes);
        editor::Start& window = open();
        // Saving needs a picture, so one is made in the program folder and chosen through the
        // scripted open-file dialog.
        browse(makePicture(QStringLiteral("urlap.jpg")));
        return window;
    }
};

// Whether the template file is removed after start-up, so that the save finds no file at all.
class FirstSave : public TemplateSave, public ::testing::WithParamInterface<bool> {};

// The parameter is false for an empty file and true for a file deleted after start-up. Either way
// the first save writes record 1 numbered 1.
TEST_P(FirstSave, WritesRecordOneWithSequenceNumberOne)
{
    editor::Start& window = openReadyToSave();
    if (GetParam()) {
        // The file is removed only after the window has opened, so the save itself has to create
        // it.
        ASSERT_TRUE(QFile::remove(templateFilePath()));
    }

    saveAs(QStringLiteral("Csekk"));

    // A file holding one record is 5593 bytes, the same record size the other tests multiply by.
    ASSERT_EQ(templateFileBytes().size(), 5593);
    const model::Nyomtatvany saved = recordInFile(1);
    EXPECT_EQ(saved.Sorszam, 1);
    // The stored name is padded with spaces to 48 characters.
    EXPECT_EQ(saved.Nev.text(), QStringLiteral("Csekk").leftJustified(48));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Csekk")});
    // After a save the combo's typed text is empty, while its list holds the new name.
    EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QString());
    EXPECT_TRUE(dialogs_.messages().empty());
    // Exactly one input dialog, the name prompt, is shown; no message box appears.
    ASSERT_EQ(dialogs_.inputs().size(), 1U);
    EXPECT_EQ(dialogs_.inputs()[0].prompt, QStringLiteral("Kérem adja meg a nyomtatvány nevét (max. 48 karakter)."));
    EXPECT_EQ(dialogs_.inputs()[0].title, QStringLiteral("Nyomtatvány mentése!"));
}

// Names the two cases "Empty" and "Missing" after the bool parameter.
INSTANTIATE_TEST_SUITE_P(EmptyOrMissingFile, FirstSave, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Missing" : "Empty"; });

TEST_F(TemplateSave, TheSequenceNumberFollowsTheLastRecord)
{
    // Records numbered 12 and then 7, followed by 100 stray bytes that do not make up a whole
    // record.
    openReadyToSave(fileOf({makeRecord(12), makeRecord(7)}, QByteArray(100, 'x')));

    saveAs(QStringLiteral("Új"));

    // The new number is one more than the last record's number (7 + 1 = 8), not one more than the
    // largest (12). The new record is record 3 because the partial bytes are not counted.
    EXPECT_EQ(recordInFile(3).Sorszam, 8);
    // The partial record at the end is written over.
    EXPECT_EQ(templateFileBytes().size(), 3 * 5593);
    EXPECT_EQ(listedTrimmed(), namesInFile());
    EXPECT_EQ(listed().last(), QStringLiteral("Új"));
}

TEST_F(TemplateSave, AfterTheLastTemplateIsDeletedItsNumberIsUsedAgain)
{
    // Three templates; the last one, number 3, is deleted before the save.
    editor::Start& window = openReadyToSave(fileOf({makeRecord(1), makeRecord(2), makeRecord(3)}));
    // List entry 2 is the third template, and AktRekord counts from 1.
    choose(2);
    ASSERT_EQ(window.templates().state().AktRekord, 3);
    // Queued before the click, this Yes answers the delete question.
    dialogs_.answerMessage(toolkit::vbYes);
    click(window.cmdNyomtatvanyDel);
    ASSERT_EQ(namesInFile().size(), 2);

    saveAs(QStringLiteral("Utána"));

    // With record 3 gone, the last number is 2, so the new record gets 3 again.
    EXPECT_EQ(recordInFile(3).Sorszam, 3);
}

TEST_F(TemplateSave, NamesAreStoredAsTypedCutTo48AndListedTrimmed)
{
    // 47 characters, a space, then 4 more: the stored 48 end in the space, which the list drops.
    const QString start47 = QStringLiteral("Árvíztűrő ").repeated(5).left(46) + QStringLiteral("Z");
    // start47 is "Árvíztűrő " × 5 (50 characters) cut to 46, plus "Z" = 47. Adding " ABCD" gives
    // 52, and the first 48 end in the space.
    const QString longName = start47 + QStringLiteral(" ABCD");
    ASSERT_EQ(longName.size(), 52);
    const struct {
        const char* what;
        QString typed;
        QString stored;
        QString listed;
    } cases[] = {
        {"52 characters", longName, longName.left(48), start47},
        {"three spaces", QStringLiteral("   "), QString(48, QLatin1Char(' ')), QString()},
        {"leading spaces", QStringLiteral("  Balra"), QStringLiteral("  Balra").leftJustified(48), QStringLiteral("Balra")},
    };
    openReadyToSave();
    // Each save appends, so the case's record number equals the count of saves so far.
    int record = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        saveAs(c.typed);
        ++record;
        EXPECT_EQ(recordInFile(record).Nev.text(), c.stored);
        // The list gains exactly one entry per save, and the new name comes last.
        ASSERT_EQ(listed().size(), record);
        EXPECT_EQ(listed().last(), c.listed);
    }
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(TemplateSave, FieldTextsAreCutToTheirFields)
{
    editor::Start& window = openReadyToSave();
    const QString text75 = QStringLiteral("Árvíztűrő tükörfúrógép ").repeated(4).left(75);
    // "sor\r\n" is 5 characters, so 104 repeats make 520, 20 more than the long text keeps.
    const QString text520 = QStringLiteral("sor\r\n").repeated(104);
    window.Text1(5).setText(text75);
    // Slot 23 is the field whose text is stored in HosszuSzoveg.
    window.Text1(23).setText(text520);

    saveAs(QStringLiteral("Hosszú"));

    const model::Nyomtatvany saved = recordInFile(1);
    EXPECT_EQ(saved.Szoveg[5].text(), text75.left(60));
    EXPECT_EQ(saved.HosszuSzoveg.text(), text520.left(500));
    // Slot 23's element of the short texts holds the start of the same text.
    EXPECT_EQ(saved.Szoveg[23].text(), text520.left(60));
}

TEST_F(TemplateSave, CancellingTheNameDialogWritesNothing)
{
    const QByteArray before = fileOf({makeRecord(4)});
    openReadyToSave(before);

    // An empty answer to the name dialog acts as a cancel.
    saveAs(QString());

    // The file keeps every byte: there is no empty record and no partial write.
    EXPECT_EQ(templateFileBytes(), before);
    EXPECT_EQ(listedTrimmed(), namesInFile());
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(TemplateSave, SavingLeavesTheChosenTemplateAndTheButtonsAsTheyWere)
{
    editor::Start& window = openReadyToSave(fileOf({makeRecord(1), makeRecord(2)}));
    // Template 2 is chosen, so the test can check that the save does not switch to the record it
    // appends.
    choose(1);

    saveAs(QStringLiteral("Másik"));

    EXPECT_EQ(window.templates().state().AktRekord, 2);
    EXPECT_TRUE(window.cmdModosit.Enabled());
    EXPECT_TRUE(window.cmdNyomtatvanyDel.Enabled());
    EXPECT_TRUE(window.cmdNyomtatvanySave.Enabled());
    EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QString());
    // The record buffer holds what was just saved as record 3, while AktRekord still points at 2.
    EXPECT_EQ(window.templates().recordBuffer().buffer, recordInFile(3));
}

TEST_F(TemplateSave, ASequenceNumberPast32767IsReportedAndNothingIsWritten)
{
    // The last record already has 32767, so the next number, 32768, does not fit in the 16-bit
    // field.
    const QByteArray before = fileOf({makeRecord(32767)});
    openReadyToSave(before);

    saveAs(QStringLiteral("Túl sok"));

    EXPECT_EQ(templateFileBytes(), before);
    EXPECT_EQ(listedTrimmed(), namesInFile());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("Sorszam"))) << dialogs_.messages()[0].prompt.toStdString();
    // The message names both the field and the number that did not fit.
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("32768")));
    // No temporary file from the refused save may be left in the folder.
    EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(' ').toStdString();
}

} // namespace
