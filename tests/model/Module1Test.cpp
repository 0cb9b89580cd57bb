/*
 * Tests Module1's record buffer against a template file. Reading a record replaces the buffer, and
 * writing puts the buffer back at a record number. Listing returns the stored names, and find
 * looks a typed name up in a listing. The fixture supplies `file`, and setNames fills it with
 * records whose values come from makeRecord with seeds 1, 2, 3 in order, with only the names
 * given. Listing and finding leave the last record they read in `module.buffer`, so the buffer's
 * Sorszam tells which record was read last.
 */
#include "model/Error.h"
#include "model/Module1.h"
#include "model/Trim.h"

#include "TemplateFileFixture.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using testing::fileOf;
using testing::makeRecord;
using testing::writeFileBytes;

class Module1Test : public testing::TemplateFileFixture {
protected:
    // Ten spaces follow the last record, so the file is not a whole number of records, yet the
    // listing test below still expects exactly one name per record given.
    void setNames(std::initializer_list<const char16_t*> names)
    {
        QByteArray bytes;
        int seed = 1;
        for (const char16_t* name : names) {
            Nyomtatvany record = makeRecord(seed++);
            record.Nev.setText(QString::fromUtf16(name));
            const RecordBytes encoded = record.encode();
            bytes.append(encoded.data(), static_cast<qsizetype>(encoded.size()));
        }
        writeFileBytes(file.path(), bytes + QByteArray(10, ' '));
    }

    Module1 module;
};

TEST_F(Module1Test, ReadingReplacesTheWholeBuffer)
{
    writeFileBytes(file.path(), fileOf({1, 2}));
    module.buffer = makeRecord(5);
    module.readRecord(file, 2);
    EXPECT_EQ(module.buffer, makeRecord(2));
}

TEST_F(Module1Test, FieldsNotSetKeepWhatWasReadWhenWrittenBack)
{
    writeFileBytes(file.path(), fileOf({1, 2, 3}));
    module.readRecord(file, 2);
    // Only these two values change, so every other byte of record 2 must come back as it was read,
    // and records 1 and 3 must stay untouched.
    module.buffer.Xkorrekcio = 4;
    // 500 twips are stored as 5'000'000, which is 10000 per twip, as the expected record below
    // shows.
    module.buffer.Bal[0] = FixedPoint::fromTwips(500.0f);
    module.writeRecord(file, 2);

    Nyomtatvany expected = makeRecord(2);
    expected.Xkorrekcio = 4;
    expected.Bal[0] = FixedPoint{5'000'000};
    EXPECT_EQ(file.read(2), expected);
    EXPECT_EQ(file.read(2).Nev, makeRecord(2).Nev);
    EXPECT_EQ(file.read(2).Sorszam, 2);
    EXPECT_EQ(file.read(1), makeRecord(1));
    EXPECT_EQ(file.read(3), makeRecord(3));
}

TEST_F(Module1Test, ListsStoredNamesInFileOrderAndKeepsTheLastRecord)
{
    setNames({u"Csekk", u"  Kérvény  ", u"Árvíztűrő"});
    const QStringList names = module.listNames(file).names;
    ASSERT_EQ(names.size(), 3);
    // Names come back padded to 48 characters with their leading spaces kept: "Csekk" has 5
    // characters plus 43 spaces, "  Kérvény  " has 11 plus 37, and "Árvíztűrő" has 9 plus 39.
    EXPECT_EQ(names[0], QStringLiteral("Csekk") + QString(43, u' '));
    EXPECT_EQ(names[1], QStringLiteral("  Kérvény  ") + QString(37, u' '));
    EXPECT_EQ(names[2], QStringLiteral("Árvíztűrő") + QString(39, u' '));
    // Listing reads every record, so the buffer ends up holding the third one.
    EXPECT_EQ(module.buffer.Sorszam, 3);
}

TEST_F(Module1Test, ListingAnEmptyFileGivesNoNameAndKeepsTheBuffer)
{
    module.buffer = makeRecord(8);
    // Nothing is written to the fixture's file here, so no record is read and the buffer keeps
    // what was put in it.
    EXPECT_TRUE(module.listNames(file).names.isEmpty());
    EXPECT_EQ(module.buffer, makeRecord(8));
}

TEST_F(Module1Test, FindsTheFirstRecordWhoseTrimmedNameMatches)
{
    setNames({u"Csekk", u"  Kérvény", u"Kérvény  ", u"kérvény", u"Kervény"});
    struct Case {
        const char16_t* entry;
        int found;
        int sorszamInBuffer;
    };
    // The entry and the stored names are trimmed of spaces only, and then compared with case and
    // accents counting. "  Kérvény" (record 2) matches before "Kérvény  " (record 3) because the
    // first match wins. A tab is not trimmed. A miss returns 0 and leaves record 5 in the buffer,
    // so a miss reads through all five records.
    const Case cases[] = {
        {u"Kérvény", 2, 2},     {u"   Kérvény   ", 2, 2}, {u"kérvény", 4, 4}, {u"Kervény", 5, 5},
        {u"Csekk", 1, 1},       {u"KÉRVÉNY", 0, 5},       {u"", 0, 5},        {u"Csekk\t", 0, 5},
    };
    TemplateFile::Listing listed = file.list();
    for (const Case& c : cases) {
        // The buffer is cleared so that its Sorszam shows only what this call of find read.
        module.buffer = Nyomtatvany();
        const Module1::Found found = module.find(file, listed, c.entry);
        EXPECT_EQ(found.recordNumber, c.found) << QString::fromUtf16(c.entry).toStdString();
        EXPECT_FALSE(found.relisted) << QString::fromUtf16(c.entry).toStdString();
        EXPECT_EQ(module.buffer.Sorszam, c.sorszamInBuffer) << QString::fromUtf16(c.entry).toStdString();
    }
}

// Another copy of the program changed the file after it was listed: the name is looked up in the names
// read, the one record read, and when it no longer holds the name the names are read again.
TEST_F(Module1Test, FollowsAFileThatChangedSinceItWasListed)
{
    setNames({u"Csekk", u"Kérvény", u"Számla"});
    TemplateFile::Listing listed = file.list();

    struct Case {
        const char* what;
        std::initializer_list<const char16_t*> now;
        const char16_t* entry;
        int found;
        bool relisted;
    };
    const Case cases[] = {
        {"unchanged", {u"Csekk", u"Kérvény", u"Számla"}, u"Kérvény", 2, false},
        {"the first deleted", {u"Kérvény", u"Számla"}, u"Számla", 2, true},
        {"the chosen deleted", {u"Csekk", u"Számla"}, u"Kérvény", 0, true},
        {"a name added", {u"Csekk", u"Kérvény", u"Számla", u"Új"}, u"Új", 4, true},
        {"the file emptied", {}, u"Csekk", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same three names and a fresh listing, and then rewrites the
        // file behind that listing's back.
        setNames({u"Csekk", u"Kérvény", u"Számla"});
        listed = file.list();
        setNames(c.now);
        const Module1::Found found = module.find(file, listed, c.entry);
        EXPECT_EQ(found.recordNumber, c.found);
        EXPECT_EQ(found.relisted, c.relisted);
        // A found record must hold the entry's name once its padding is trimmed, even after the
        // file changed.
        if (found.recordNumber > 0) {
            EXPECT_EQ(trimSpaces(module.buffer.Nev.text()), QString::fromUtf16(c.entry));
        }
        // `listed` is updated in place, so in every case its name count matches the file as it is
        // now. When find relisted, its stamp is the file's current one.
        EXPECT_EQ(listed.names.size(), static_cast<qsizetype>(c.now.size()));
        if (found.relisted) {
            EXPECT_EQ(listed.stamp, file.stamp());
        }
    }
}

} // namespace
} // namespace model
