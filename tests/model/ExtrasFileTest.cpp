// The extras file beside the template file: what it reads into a form, what it keeps of what it does not
// know, the faults it refuses, and how it changes together with the template file.
#include "model/Error.h"
#include "model/ExtrasCodec.h"
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"

#include "FaultyFileSystem.h"
#include "TemplateFileFixture.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

#include <cerrno>

namespace {

using model::ExtrasDocument;
using model::ExtrasFile;
using model::Form;
using model::Nyomtatvany;
using model::TemplateFile;
using model::TemplateRef;
using modeltest::fileBytes;
using modeltest::fileOf;
using modeltest::makeRecord;
using modeltest::writeFileBytes;

// Every kind of setting, and keys this program does not know at each level.
const QByteArray Example = R"({
  "version": 1,
  "generator": { "name": "office script" },
  "templates": {
    "Csekk": {
      "sorszam": 12,
      "note": "yellow cheque",
      "fields": {
        "3":  { "boxes": { "count": 8, "pitch": 5.0 }, "align": "right", "colour": "blue" },
        "4":  { "boxes": { "count": 24, "pitch": 4.5, "groups": [8, 8, 8], "gap": 3.0 } },
        "5":  { "words_of": 3, "suffix": " forint", "capital": true },
        "6":  { "date": "today", "format": "yyyy.MM.dd." },
        "7":  { "align": "right", "width": 40.0 },
        "8":  { "copy_of": 1 },
        "9":  { "counter": { "next": 1001, "step": 1, "digits": 6 } },
        "10": { "fit": 35.0 }
      },
      "sheet": { "forms": 3, "step": [0.0, 99.0] }
    },
    "Other": { "sorszam": 2, "fields": { "1": { "fit": 20 } } }
  }
})";

// Parses bytes as JSON and takes the top-level object. Bytes that do not parse, or that hold an
// array, give an empty object, so a template with no entry reads back as an empty object in the
// checks below.
QJsonObject jsonOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

TEST(ExtrasDocumentTest, ReadsEverySettingIntoTheFormAndWritesTheSameEntryBackWithItsUnknownKeys)
{
    // The second argument is the file name the document puts into its error messages, as the fault
    // cases further down check.
    const ExtrasDocument document = ExtrasDocument::parse(Example, QStringLiteral("x.json"));
    Form form;
    // The name is passed with spaces around it and still matches the "Csekk" entry. 12 equals that
    // entry's sorszam, so the entry is applied rather than reported stale.
    ASSERT_EQ(document.applyTo(form, u"  Csekk ", 12), ExtrasDocument::Found::Applied);

    // Field keys in the file count from 1 while form.field counts from 0: key "3" lands in
    // field(2), "4" in field(3), and so on up to "10" in field(9).
    const model::FieldExtras& amount = form.field(2).extras;
    ASSERT_TRUE(amount.boxes);
    EXPECT_EQ(amount.boxes->count, 8);
    EXPECT_EQ(amount.align, model::Align::Right);
    // A key the program does not read, such as "colour", is still kept on the field, so it can be
    // written out again.
    EXPECT_EQ(amount.unknownKeys.value("colour").toString(), "blue");
    EXPECT_EQ(form.field(3).extras.boxes->groups, (std::vector<int>{8, 8, 8}));
    const auto* words = std::get_if<model::WordsOf>(&form.field(4).extras.source);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->field, 3);
    EXPECT_EQ(words->suffix, " forint");
    EXPECT_TRUE(words->capital);
    EXPECT_TRUE(std::holds_alternative<model::TodaysDate>(form.field(5).extras.source));
    EXPECT_EQ(form.field(6).extras.width, 40.0);
    EXPECT_EQ(std::get<model::CopyOf>(form.field(7).extras.source).field, 1);
    // The three numbers are the counter's next, step and digits from key "9": 1001, 1, 6.
    EXPECT_EQ(std::get<model::Counter>(form.field(8).extras.source), (model::Counter{1001, 1, 6}));
    EXPECT_EQ(form.field(9).extras.fit, 35.0);
    // The sheet holds the form count and both numbers of "step": 3, then 0.0 and 99.0.
    EXPECT_EQ(form.sheet, (model::Sheet{3, 0.0, 99.0}));
    // Key "1" has no settings in the example, so field(0) must carry none. The copy_of of key "8"
    // only refers to it.
    EXPECT_TRUE(form.field(0).extras.plain());

    // Building the entry from the form alone must give back the whole "Csekk" object, with the
    // unknown "note" and "colour" keys included. So whatever applyTo reads must travel with the
    // form.
    const QJsonObject original = jsonOf(Example)[u"templates"].toObject()[u"Csekk"].toObject();
    EXPECT_EQ(model::entryOf(form, 12), original);

    // Putting the entry back unchanged leaves every byte; changing it keeps the rest of the file.
    ExtrasDocument rewritten = document;
    // An unchanged put must reproduce the example byte for byte, including its spacing and line
    // breaks, not merely equal JSON.
    rewritten.put(u"Csekk", form, 12);
    EXPECT_EQ(rewritten.bytes(), Example);
    // Only key "10" (field(9)) changes, from 35 to 30. The generator, the "Other" entry and the
    // template-level note must come through the rewrite untouched.
    form.field(9).extras.fit = 30.0;
    rewritten.put(u"Csekk", form, 12);
    const QJsonObject after = jsonOf(rewritten.bytes());
    EXPECT_EQ(after[u"generator"], jsonOf(Example)[u"generator"]);
    EXPECT_EQ(after[u"templates"][u"Other"], jsonOf(Example)[u"templates"][u"Other"]);
    EXPECT_EQ(after[u"templates"][u"Csekk"][u"fields"][u"10"][u"fit"].toDouble(), 30.0);
    EXPECT_EQ(after[u"templates"][u"Csekk"][u"note"].toString(), "yellow cheque");
}

TEST(ExtrasDocumentTest, AnEntryWithAnotherSorszamIsStaleAndNotApplied)
{
    const ExtrasDocument document = ExtrasDocument::parse(Example, QStringLiteral("x.json"));
    Form form;
    // Sorszam 13 differs from the entry's 12, so the result is Stale. A name with no entry gives
    // None. In both cases the form must stay default-built.
    EXPECT_EQ(document.applyTo(form, u"Csekk", 13), ExtrasDocument::Found::Stale);
    EXPECT_EQ(document.applyTo(form, u"Nincs ilyen", 1), ExtrasDocument::Found::None);
    EXPECT_EQ(form, Form{});
}

TEST(ExtrasDocumentTest, AFileThatIsNotValidIsRefusedNamingTheFileAndTheFault)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* named;
    };
    // Puts the given settings under field key "4" of an otherwise valid document. Each case can
    // then isolate one fault in field settings; "words_of":4 is thus a field pointing at itself.
    const auto field = [](const char* settings) {
        return QByteArray(R"({"version":1,"templates":{"T":{"sorszam":1,"fields":{"4":)") + settings + "}}}}";
    };
    // Each case pairs bytes with a fragment the message must contain. For example, groups 8+8+7
    // sum to 23 against a count of 24, and both numbers must appear. Field key 48 is refused, one
    // past 47.
    const Case cases[] = {
        {"not JSON", "{\"version\": 1,", "nem JSON"},
        {"an array", "[1, 2]", "nem JSON-objektum"},
        {"another version", R"({"version":2,"templates":{}})", "„version”"},
        {"templates not an object", R"({"version":1,"templates":[]})", "„templates”"},
        {"no sorszam", R"({"version":1,"templates":{"T":{"fields":{}}}})", "„sorszam”"},
        {"a field number past 47", R"({"version":1,"templates":{"T":{"sorszam":1,"fields":{"48":{}}}}})", "„48”"},
        {"a count that is text", field(R"({"boxes":{"count":"8","pitch":5}})"), "„count”"},
        {"groups that do not add up", field(R"({"boxes":{"count":24,"pitch":4.5,"groups":[8,8,7]}})"),
         "a csoportok összege (23) nem egyezik a dobozok számával (24)"},
        {"a zero pitch", field(R"({"boxes":{"count":8,"pitch":0}})"), "„pitch”"},
        {"an unknown alignment", field(R"({"align":"justify","width":10})"), "„justify”"},
        {"right without a width", field(R"({"align":"right"})"), "„width”"},
        {"words of itself", field(R"({"words_of":4})"), "önmagára"},
        {"two sources", field(R"({"copy_of":1,"date":"today"})"), "csak egy forrása"},
        {"a date that is not today", field(R"({"date":"tomorrow"})"), "„today”"},
        {"a negative counter", field(R"({"counter":{"next":-1}})"), "„next”"},
        {"a sheet of one number", R"({"version":1,"templates":{"T":{"sorszam":1,"sheet":{"forms":3,"step":[99]}}}})",
         "„step”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The path given here must appear in every message, besides the fragment named by the
            // case.
            ExtrasDocument::parse(c.bytes, QStringLiteral("/irodai/Nyomtatvanyok.json"));
            ADD_FAILURE() << "accepted";
        } catch (const model::Error& error) {
            EXPECT_TRUE(error.message().contains("/irodai/Nyomtatvanyok.json")) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.named))) << error.message().toStdString();
        }
    }
}

TEST(ExtrasPathTest, TheExtrasFileHasTheTemplateFilesBaseName)
{
    // Only the file name's last suffix is replaced, whatever its case. A dot in a folder name
    // ("/a.b/") is not taken for a suffix, and a name with no suffix gets ".json" appended.
    EXPECT_EQ(model::extrasPathOf("/a/Nyomtatvanyok.dat"), "/a/Nyomtatvanyok.json");
    EXPECT_EQ(model::extrasPathOf("/a/minta.DAT"), "/a/minta.json");
    EXPECT_EQ(model::extrasPathOf("/a.b/sablonok"), "/a.b/sablonok.json");
}

// A form with one setting, as the window would store it.
Form formWithBoxes(int seed)
{
    // Starts from the plain form of a test record and adds boxes and right alignment on field(2),
    // which is key "3" in the extras file.
    Form form = model::formOf(makeRecord(seed));
    form.field(2).extras.boxes = model::Boxes{8, 5.0, {}, 0.0};
    form.field(2).extras.align = model::Align::Right;
    return form;
}

class ExtrasWithTemplates : public modeltest::TemplateFileFixture {
protected:
    QString extrasPath() const { return folder.filePath("Nyomtatvanyok.json"); }
    // Reads the extras file from disk on every call, so each check sees what the last change
    // actually wrote.
    QJsonObject entryOf(const QString& name) const { return jsonOf(fileBytes(extrasPath()))[u"templates"][name].toObject(); }
};

TEST_F(ExtrasWithTemplates, SaveModifyAndDeleteCarryTheEntryWithTheTemplate)
{
    // Two records exist already, so the appended template becomes record 3. Its entry must
    // therefore carry sorszam 3, not the record's seed 5.
    writeFileBytes(file.path(), fileOf({1, 2}));
    const ExtrasFile extras(file);
    Form form = formWithBoxes(5);
    form.name = "Csekk";
    Nyomtatvany record = model::recordOf(form);
    record.Nev.setText(u"Csekk");

    // The extras change is handed to appendNew together with the record. The entry is thus written
    // as part of the same save, under the Sorszam the new record receives.
    file.appendNew(record, extras.changeWith(form));
    EXPECT_EQ(entryOf("Csekk")[u"sorszam"].toInt(), 3) << "saved under the Sorszam the template got";
    EXPECT_EQ(entryOf("Csekk")[u"fields"][u"3"][u"align"].toString(), "right");

    // Each change goes over the record as this copy last wrote it.
    TemplateRef chosen = TemplateRef::of(3, record);
    // Switching to left alignment removes the "align" key from field "3" rather than storing a
    // value, as the check below shows.
    form.field(2).extras.align = model::Align::Left;
    Nyomtatvany changed = model::recordOf(form);
    chosen = TemplateRef::of(file.rewrite(chosen, changed, extras.changeWith(form)).recordNumber, changed);
    EXPECT_FALSE(entryOf("Csekk")[u"fields"][u"3"].toObject().contains("align"));

    Form plain = model::formOf(makeRecord(5));
    Nyomtatvany plainRecord = model::recordOf(plain);
    // A form with no settings at all removes the template's entry entirely.
    chosen = TemplateRef::of(file.rewrite(chosen, plainRecord, extras.changeWith(plain)).recordNumber, plainRecord);
    EXPECT_TRUE(entryOf("Csekk").isEmpty()) << "a template without settings keeps no entry";

    // The settings are restored before the delete, so the removal has a real entry to take out.
    // Passing an empty form removes it, and the record count falls from 3 back to 2.
    chosen = TemplateRef::of(file.rewrite(chosen, changed, extras.changeWith(form)).recordNumber, changed);
    file.remove(chosen, extras.changeWith(Form{}));
    EXPECT_TRUE(entryOf("Csekk").isEmpty());
    EXPECT_EQ(file.recordCount(), 2);
}

TEST_F(ExtrasWithTemplates, ATemplateWithoutSettingsWritesNoExtrasFile)
{
    const ExtrasFile extras(file);
    const Form plain = model::formOf(makeRecord(4));
    Nyomtatvany record = model::recordOf(plain);
    // With no settings to store, the template is appended and no extras file is created at all.
    file.appendNew(record, extras.changeWith(plain));
    EXPECT_FALSE(QFile::exists(extrasPath()));
    EXPECT_EQ(file.recordCount(), 1);
}

TEST_F(ExtrasWithTemplates, AnInvalidFileIsNeverOverwrittenAndRefusesOnlySettingsItCannotKeep)
{
    // The extras file on disk is not valid JSON.
    const QByteArray broken = "{ not json";
    writeFileBytes(extrasPath(), broken);
    writeFileBytes(file.path(), fileOf({1}));
    const ExtrasFile extras(file);

    const Form withBoxes = formWithBoxes(2);
    Nyomtatvany record = model::recordOf(withBoxes);
    // A save that needs settings stored must fail with a message naming the extras file. The
    // template file must keep only its one record.
    try {
        file.appendNew(record, extras.changeWith(withBoxes));
        ADD_FAILURE() << "settings stored into a file that cannot be read";
    } catch (const model::Error& error) {
        EXPECT_TRUE(error.message().contains(extrasPath())) << error.message().toStdString();
    }
    EXPECT_EQ(fileBytes(file.path()), fileOf({1}));

    const Form plain = model::formOf(makeRecord(2));
    Nyomtatvany plainRecord = model::recordOf(plain);
    // A save without settings does not need the extras file. It succeeds, and the broken bytes
    // stay exactly as they were.
    file.appendNew(plainRecord, extras.changeWith(plain));
    EXPECT_EQ(file.recordCount(), 2);
    EXPECT_EQ(fileBytes(extrasPath()), broken);
}

TEST_F(ExtrasWithTemplates, AFaultWhileWritingLeavesBothFilesAsTheyWere)
{
    writeFileBytes(file.path(), fileOf({1}));
    writeFileBytes(extrasPath(), Example);
    // The extras file is replaced first (one write, one sync); then the template file's journal is written
    // and synced, and the record written in place and synced.
    struct Fault {
        modeltest::Call call;
        int nth;
        const char* what;
    };
    // Counts start at 1 per kind. The extras file's write and sync come first (write 1, fsync 1),
    // then the journal's (write 2, fsync 2), then the record's (write 3, fsync 3). Every fault
    // therefore hits after the extras file was replaced, and both files must still end as they
    // began.
    const Fault faults[] = {
        {modeltest::Call::Fsync, 2, "syncing the journal"},
        {modeltest::Call::Write, 3, "writing the record"},
        {modeltest::Call::Fsync, 3, "syncing the record"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // A fresh fault layer per case restarts the call counts. The template file and the extras
        // file share it, so their calls are counted in one sequence.
        modeltest::FaultyFileSystem faulty;
        faulty.failNth(fault.call, fault.nth, ENOSPC);
        const TemplateFile shared(file.path(), faulty);
        const ExtrasFile extras(shared, faulty);
        Form form = formWithBoxes(7);
        Nyomtatvany record = model::recordOf(form);
        EXPECT_THROW(shared.appendNew(record, extras.changeWith(form)), model::Error);
        // Each refused save leaves both files at their starting bytes, so the next case starts
        // from the same state.
        EXPECT_EQ(fileBytes(file.path()), fileOf({1}));
        EXPECT_EQ(fileBytes(extrasPath()), Example);
    }
}

TEST_F(ExtrasWithTemplates, ChangingAnEntryAloneKeepsEverythingElse)
{
    writeFileBytes(extrasPath(), Example);
    const ExtrasFile extras(file);
    // changeEntry edits the stored entry through a form. Field(8) is key "9", whose counter's next
    // goes from 1001 to 1004, and the unknown note survives.
    extras.changeEntry(u"Csekk", 12, [](Form& form) { std::get<model::Counter>(form.field(8).extras.source).next += 3; });
    EXPECT_EQ(entryOf("Csekk")[u"fields"][u"9"][u"counter"][u"next"].toInt(), 1004);
    EXPECT_EQ(entryOf("Csekk")[u"note"].toString(), "yellow cheque");

    const QByteArray before = fileBytes(extrasPath());
    // Sorszam 11 does not match the entry's 12, so the change is not applied and the file stays
    // byte for byte the same.
    extras.changeEntry(u"Csekk", 11, [](Form& form) { form.sheet.reset(); });
    EXPECT_EQ(fileBytes(extrasPath()), before) << "a stale entry is left alone";
}

} // namespace
