/*
 * Tests RecordBuffer over a template file that the fixture provides as `file`. listNames reads
 * every whole record's stored name, in file order, and leaves the last record read in `buffer`.
 * find looks a name up in a listing taken earlier, reads that one record into `buffer`, and lists
 * the file again when the file has changed since, updating the caller's listing and its stamp.
 * setNames builds each test file from encoded records.
 */
#include "model/Error.h"
#include "model/RecordBuffer.h"
#include "model/Trim.h"

#include "TemplateFileFixture.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

using model::Nyomtatvany;
using model::RecordBuffer;
using model::RecordBytes;
using model::TemplateFile;
using model::trimSpaces;
using modeltest::fileOf;
using modeltest::makeRecord;
using modeltest::writeFileBytes;

class RecordBufferTest : public modeltest::TemplateFileFixture {
protected:
    // Each name gets its own record, seeded 1, 2, 3 and so on, and the records are concatenated.
    // Ten trailing spaces form a partial record, which must not appear among the listed names.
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

    RecordBuffer recordBuffer;
};

TEST_F(RecordBufferTest, ListsStoredNamesInFileOrderAndKeepsTheLastRecord)
{
    setNames({u"Csekk", u"  Kérvény  ", u"Árvíztűrő"});
    // Names come back untrimmed and padded to 48 characters: "Csekk" is 5 characters plus 43
    // spaces, and "Árvíztűrő" is 9 plus 39.
    const QStringList names = recordBuffer.listNames(file).names;
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], QStringLiteral("Csekk") + QString(43, u' '));
    EXPECT_EQ(names[1], QStringLiteral("  Kérvény  ") + QString(37, u' '));
    EXPECT_EQ(names[2], QStringLiteral("Árvíztűrő") + QString(39, u' '));
    // A Sorszam of 3 is that of the third and last record read.
    EXPECT_EQ(recordBuffer.buffer.Sorszam, 3);
}

TEST_F(RecordBufferTest, ListingAnEmptyFileGivesNoNameAndKeepsTheBuffer)
{
    recordBuffer.buffer = makeRecord(8);
    EXPECT_TRUE(recordBuffer.listNames(file).names.isEmpty());
    // With no records, the buffer keeps what it held before.
    EXPECT_EQ(recordBuffer.buffer, makeRecord(8));
}

TEST_F(RecordBufferTest, FindsTheFirstRecordWhoseTrimmedNameMatches)
{
    // These names differ only in surrounding spaces, letter case or one accent.
    setNames({u"Csekk", u"  Kérvény", u"Kérvény  ", u"kérvény", u"Kervény"});
    struct Case {
        const char16_t* entry;
        int found;
        int sorszamInBuffer;
    };
    // Only spaces are trimmed, on both sides. "  Kérvény" (record 2) and "Kérvény  " (record 3)
    // both match, and the first one wins. Matching is case-sensitive and a tab is not trimmed, so
    // these cases find 0. When nothing matches, the buffer ends on record 5, the last one read.
    const Case cases[] = {
        {u"Kérvény", 2, 2},     {u"   Kérvény   ", 2, 2}, {u"kérvény", 4, 4}, {u"Kervény", 5, 5},
        {u"Csekk", 1, 1},       {u"KÉRVÉNY", 0, 5},       {u"", 0, 5},        {u"Csekk\t", 0, 5},
    };
    // The file is not changed after this listing, so no lookup should need to list it again.
    TemplateFile::Listing listed = file.list();
    for (const Case& c : cases) {
        // The buffer is reset so that its Sorszam shows which record this find read last.
        recordBuffer.buffer = Nyomtatvany();
        const RecordBuffer::Found found = recordBuffer.find(file, listed, c.entry);
        EXPECT_EQ(found.recordNumber, c.found) << QString::fromUtf16(c.entry).toStdString();
        EXPECT_FALSE(found.relisted) << QString::fromUtf16(c.entry).toStdString();
        EXPECT_EQ(recordBuffer.buffer.Sorszam, c.sorszamInBuffer) << QString::fromUtf16(c.entry).toStdString();
    }
}

// Another copy of the program changed the file after it was listed: the name is looked up in the names
// read, the one record read, and when it no longer holds the name the names are read again.
TEST_F(RecordBufferTest, FollowsAFileThatChangedSinceItWasListed)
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
        // Every case starts from the same three names and a fresh listing, then the file is
        // rewritten behind that listing.
        setNames({u"Csekk", u"Kérvény", u"Számla"});
        listed = file.list();
        setNames(c.now);
        const RecordBuffer::Found found = recordBuffer.find(file, listed, c.entry);
        EXPECT_EQ(found.recordNumber, c.found);
        EXPECT_EQ(found.relisted, c.relisted);
        // Only a found record is checked, and its trimmed stored name must equal the entry.
        if (found.recordNumber > 0) {
            EXPECT_EQ(trimSpaces(recordBuffer.buffer.Nev.text()), QString::fromUtf16(c.entry));
        }
        // find updates `listed` in place, so afterwards it holds the current names.
        EXPECT_EQ(listed.names.size(), static_cast<qsizetype>(c.now.size()));
        if (found.relisted) {
            // After a relisting, the listing's stamp is that of the file as it is now.
            EXPECT_EQ(listed.stamp, file.stamp());
        }
    }
}

} // namespace
