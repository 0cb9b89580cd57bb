// Changes that work on the file as it is now: a new template numbered after the last record, a template
// overwritten by name, the chosen template found by its name and Sorszam wherever another copy of the
// program moved it; files the user may not change; paths that are no regular file; the listing.
#include "model/Error.h"
#include "model/TemplateFile.h"
#include "model/ChangeLock.h"

#include "TemplateFileFixture.h"
#include "TestRecords.h"
#include "tests/support/AsOrdinaryUser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

namespace {

using model::Error;
using model::Nyomtatvany;
using model::RecordBytes;
using model::TemplateFile;
using model::TemplateRef;
using modeltest::fileBytes;
using modeltest::fileOf;
using modeltest::makeRecord;
using modeltest::writeFileBytes;

class TemplateChange : public modeltest::TemplateFileFixture {
protected:
    QStringList hiddenLeftovers() const
    {
        return QDir(folder.path()).entryList({".Nyomtatvanyok.dat.tmp-*"}, QDir::Files | QDir::Hidden);
    }
};

TEST_F(TemplateChange, ANewTemplateIsNumberedAfterTheLastRecordOfTheFileAsItIsNow)
{
    struct Case {
        const char* what;
        QByteArray before;
        std::int16_t sorszam;
    };
    Nyomtatvany seven = makeRecord(3);
    seven.Sorszam = 7;
    const RecordBytes sevenBytes = seven.encode();
    const Case cases[] = {
        {"missing file", {}, 1},
        {"only a partial record", QByteArray(100, 'x'), 1},
        {"last Sorszam 7", fileOf({1, 9}) + QByteArray(sevenBytes.data(), sevenBytes.size()), 8},
        {"after a deletion of the last", fileOf({1, 2}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file.path());
        if (!c.before.isNull())
            writeFileBytes(file.path(), c.before);
        Nyomtatvany record = makeRecord(40);
        const TemplateFile::Change done = file.appendNew(record);
        EXPECT_EQ(record.Sorszam, c.sorszam);
        EXPECT_EQ(done.recordNumber, TemplateFile::recordCountOf(c.before.size()) + 1);
        EXPECT_EQ(file.read(done.recordNumber), record);
        EXPECT_EQ(done.after, file.stamp());
        EXPECT_NE(done.before, done.after);
    }
}

TEST_F(TemplateChange, SequenceNumberPastTheLargestIsReportedAndNothingIsWritten)
{
    Nyomtatvany last = makeRecord(3);
    last.Sorszam = 32767;
    file.append(last);
    const QByteArray before = fileBytes(file.path());
    Nyomtatvany record = makeRecord(4);
    try {
        file.appendNew(record);
        ADD_FAILURE() << "32768 was accepted as a sequence number";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Sorszam"))) << error.what();
    }
    EXPECT_EQ(fileBytes(file.path()), before);
}

TEST_F(TemplateChange, OverwritingByNameKeepsTheFirstSuchTemplatesPlaceNameAndNumber)
{
    Nyomtatvany second = makeRecord(2);
    second.Nev.setText(QStringLiteral("  Csekk"));
    Nyomtatvany third = makeRecord(3);
    third.Nev.setText(QStringLiteral("Csekk"));
    file.append(makeRecord(1));
    file.append(second);
    file.append(third);

    Nyomtatvany record = makeRecord(9);
    const TemplateFile::Change done = file.overwriteNamed(u"Csekk  ", record);

    EXPECT_EQ(done.recordNumber, 2);
    Nyomtatvany expected = makeRecord(9);
    expected.Nev = second.Nev;
    expected.Sorszam = second.Sorszam;
    EXPECT_EQ(record, expected);
    EXPECT_EQ(file.read(2), expected);
    EXPECT_EQ(file.read(1), makeRecord(1));
    EXPECT_EQ(file.read(3), third);
    EXPECT_EQ(file.recordCount(), 3);

    // A name that another copy has removed meanwhile is saved as a new template.
    Nyomtatvany gone = makeRecord(10);
    EXPECT_EQ(file.overwriteNamed(u"Nincs ilyen", gone).recordNumber, 4);
    EXPECT_EQ(gone.Sorszam, 4);
}

// Copy A chose template 3; copy B deleted template 1 (or saved, or deleted A's template): A's Modify and
// Delete act on the template A chose, wherever it is now, and on nothing else.
TEST_F(TemplateChange, TheChosenTemplateIsFoundWhereAnotherCopyMovedIt)
{
    writeFileBytes(file.path(), fileOf({1, 2, 3, 4}));
    const TemplateRef chosen = TemplateRef::of(3, file.read(3));

    file.remove(1); // by the other copy
    Nyomtatvany changed = makeRecord(9);
    const TemplateFile::Change modified = file.rewrite(chosen, changed);
    EXPECT_EQ(modified.recordNumber, 2);
    Nyomtatvany expected = makeRecord(9);
    expected.Nev = makeRecord(3).Nev;
    expected.Sorszam = 3;
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(fileBytes(file.path()), fileOf({2}) + QByteArray(expected.encode().data(), 5593) + fileOf({4}));

    const TemplateRef stillChosen = TemplateRef::of(modified.recordNumber + 1, changed); // a stale number
    EXPECT_EQ(file.remove(stillChosen).recordNumber, 2);
    EXPECT_EQ(fileBytes(file.path()), fileOf({2, 4}));
}

TEST_F(TemplateChange, AChosenTemplateThatIsGoneIsReportedAndNothingChanges)
{
    writeFileBytes(file.path(), fileOf({1, 2, 3}));
    const TemplateRef chosen = TemplateRef::of(2, file.read(2));
    file.remove(2);
    // Another template of the same name but another Sorszam is not the chosen one.
    Nyomtatvany sameName = makeRecord(5);
    sameName.Nev = makeRecord(2).Nev;
    file.append(sameName);
    const QByteArray before = fileBytes(file.path());

    Nyomtatvany record = makeRecord(9);
    for (const bool deleting : {false, true}) {
        SCOPED_TRACE(deleting ? "delete" : "modify");
        try {
            if (deleting)
                file.remove(chosen);
            else
                file.rewrite(chosen, record);
            ADD_FAILURE() << "a template that is gone was changed";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("Sablon 2"))) << error.what();
            EXPECT_TRUE(error.message().contains(file.path())) << error.what();
        }
        EXPECT_EQ(fileBytes(file.path()), before);
    }
}

// Copy A chose template 3 and copy B changed it since: B modified it, or deleted it and saved another of
// the same name, which got the same Sorszam back. A's Modify or Delete writes nothing, not even the
// extras, and says so with the template as it is now; going on over that version then works.
TEST_F(TemplateChange, AChangeOverAnotherCopysChangeIsRefusedWithTheTemplateAsItIsNow)
{
    struct Case {
        const char* what;
        std::function<void(const TemplateRef& chosenByB)> changeByB;
    };
    const Case cases[] = {
        {"modified by the other copy",
         [&](const TemplateRef& chosenByB) {
             Nyomtatvany theirs = makeRecord(8);
             file.rewrite(chosenByB, theirs);
         }},
        {"deleted and saved again under the same name",
         [&](const TemplateRef& chosenByB) {
             file.remove(chosenByB);
             Nyomtatvany theirs = makeRecord(8);
             theirs.Nev = makeRecord(3).Nev;
             file.appendNew(theirs);
         }},
    };
    for (const Case& c : cases) {
        for (const bool deleting : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (deleting ? ", then deleted by A" : ", then modified by A"));
            writeFileBytes(file.path(), fileOf({1, 2, 3}));
            const TemplateRef chosenByA = TemplateRef::of(3, file.read(3));
            c.changeByB(TemplateRef::of(3, file.read(3)));
            const Nyomtatvany theirs = file.read(3);
            ASSERT_EQ(theirs.Sorszam, 3) << "the other copy's template has the same name and Sorszam";
            const QByteArray before = fileBytes(file.path());

            int companionCalls = 0;
            const TemplateFile::CompanionChange companion = [&](const Nyomtatvany&, bool) {
                ++companionCalls;
                return TemplateFile::Undo{};
            };
            Nyomtatvany mine = makeRecord(9);
            TemplateRef current;
            try {
                if (deleting)
                    file.remove(chosenByA, companion);
                else
                    file.rewrite(chosenByA, mine, companion);
                ADD_FAILURE() << "the other copy's change was overwritten";
            } catch (const model::TemplateChangedMeanwhile& changed) {
                EXPECT_TRUE(changed.message().contains(QStringLiteral("„Sablon 3 – őű”"))) << changed.what();
                EXPECT_TRUE(changed.message().contains(QStringLiteral("megváltoztatta"))) << changed.what();
                EXPECT_EQ(changed.recordNumber(), 3);
                EXPECT_EQ(changed.current(), theirs);
                current = changed.currentRef();
            }
            EXPECT_EQ(fileBytes(file.path()), before);
            EXPECT_EQ(companionCalls, 0);

            if (deleting) {
                file.remove(current, companion);
                EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}));
            } else {
                const TemplateFile::Change done = file.rewrite(current, mine, companion);
                EXPECT_EQ(done.recordNumber, 3);
                EXPECT_EQ(file.read(3), mine);
                EXPECT_EQ(mine.Sorszam, 3);
            }
            EXPECT_EQ(companionCalls, 1);
        }
    }
}

// What this copy wrote last is what its next change goes over; the record as first loaded no longer is.
TEST_F(TemplateChange, TheNextChangeGoesOverWhatThisCopyWroteLast)
{
    writeFileBytes(file.path(), fileOf({1, 2}));
    const TemplateRef loaded = TemplateRef::of(2, file.read(2));
    Nyomtatvany first = makeRecord(8);
    const TemplateRef written = TemplateRef::of(file.rewrite(loaded, first).recordNumber, first);

    Nyomtatvany second = makeRecord(9);
    EXPECT_THROW(file.rewrite(loaded, second), model::TemplateChangedMeanwhile);
    EXPECT_EQ(file.read(2), first);
    EXPECT_EQ(file.rewrite(written, second).recordNumber, 2);
    EXPECT_EQ(file.read(2), second);
}

TEST_F(TemplateChange, AFileTheUserMayNotWriteIsRefusedNotReplaced)
{
    const std::string unavailable = testsupport::AsOrdinaryUser::unavailableIn(folder.path());
    if (!unavailable.empty())
        GTEST_SKIP() << unavailable;
    writeFileBytes(file.path(), fileOf({1, 2}));
    // The user's own file in the user's own folder: only the file's bits stand against the rename that
    // the folder would allow.
    testsupport::AsOrdinaryUser::handOver(folder.path());
    ASSERT_EQ(::chmod(QFile::encodeName(file.path()).constData(), 0444), 0);
    {
        const testsupport::AsOrdinaryUser user;
        try {
            file.append(makeRecord(3));
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(file.path())) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("nem módosítható"))) << error.what();
        }
        EXPECT_EQ(file.list().names.size(), 2); // it still lists
    }
    EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}));
}

TEST_F(TemplateChange, APathThatIsNoRegularFileCannotBeOpenedAndNothingBlocks)
{
    const QString fifo = folder.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("mappa"));
    const QString device = folder.filePath("zero");
    ASSERT_TRUE(QFile::link("/dev/zero", device));

    for (const QString& path : {fifo, folder.filePath("mappa"), device}) {
        SCOPED_TRACE(path.toStdString());
        const TemplateFile odd(path);
        const auto expectCannotOpen = [&](const std::function<void()>& call) {
            try {
                call();
                ADD_FAILURE() << "opened as a template file";
            } catch (const Error& error) {
                EXPECT_TRUE(error.message().contains(QStringLiteral("nem nyitható meg"))) << error.what();
            }
        };
        expectCannotOpen([&] { odd.openOrCreate(); });
        expectCannotOpen([&] { odd.list(); });
        expectCannotOpen([&] { odd.read(1); });
    }
    // A change refuses them too; the device's link is left in place.
    EXPECT_THROW(TemplateFile(fifo).append(makeRecord(1)), Error);
    EXPECT_THROW(TemplateFile(device).append(makeRecord(1)), Error);
    EXPECT_TRUE(QFileInfo(device).isSymLink());
}

TEST_F(TemplateChange, TemporaryFilesThatKilledWritersLeftGoWithTheNextChange)
{
    writeFileBytes(file.path(), fileOf({1}));
    for (const char* leftover : {".Nyomtatvanyok.dat.tmp-abc", ".Nyomtatvanyok.dat.tmp-0"})
        writeFileBytes(folder.filePath(leftover), fileOf({7}));
    writeFileBytes(folder.filePath("Nyomtatvanyok.dat.tmp-keep"), "not ours");

    file.append(makeRecord(2));

    EXPECT_EQ(hiddenLeftovers(), QStringList());
    EXPECT_TRUE(QFile::exists(folder.filePath("Nyomtatvanyok.dat.tmp-keep")));
    EXPECT_EQ(fileBytes(file.path()), fileOf({1, 2}));
}

// Start-up removes them too, so that they take no room until the next change; only what a change of this
// file leaves, nothing else of a name alike.
TEST_F(TemplateChange, TemporaryFilesThatKilledWritersLeftGoAtStartUpAndNothingElse)
{
    writeFileBytes(file.path(), fileOf({1}));
    const QStringList leftovers = {".Nyomtatvanyok.dat.tmp-abc", ".Nyomtatvanyok.dat.tmp-0",
                                   ".Nyomtatvanyok.dat.tmp-3w5e11264sgsf"};
    for (const QString& leftover : leftovers)
        writeFileBytes(folder.filePath(leftover), fileOf({7}));
    enum class Kind { File, Link, Folder };
    struct Other {
        const char* name;
        Kind kind;
    };
    const Other others[] = {
        {"Nyomtatvanyok.dat.tmp-keep", Kind::File},      {".Nyomtatvanyok.json.tmp-abc", Kind::File},
        {".Nyomtatvanyok.dat.tmp-abc.bak", Kind::File},  {".Nyomtatvanyok.dat.tmp-ABC", Kind::File},
        {".Nyomtatvanyok.dat.tmp-", Kind::File},         {".Nyomtatvanyok.dat.tmp-link", Kind::Link},
        {".Nyomtatvanyok.dat.tmp-mappa", Kind::Folder},
    };
    for (const Other& other : others) {
        const QString path = folder.filePath(other.name);
        if (other.kind == Kind::File)
            writeFileBytes(path, "not ours");
        else if (other.kind == Kind::Link)
            ASSERT_TRUE(QFile::link(file.path(), path));
        else
            ASSERT_TRUE(QDir(folder.path()).mkdir(other.name));
    }

    file.openOrCreate();

    for (const QString& leftover : leftovers)
        EXPECT_FALSE(QFile::exists(folder.filePath(leftover))) << leftover.toStdString();
    for (const Other& other : others) {
        struct stat status {};
        EXPECT_EQ(::lstat(QFile::encodeName(folder.filePath(other.name)).constData(), &status), 0) << other.name;
    }
    EXPECT_EQ(fileBytes(file.path()), fileOf({1}));
}

TEST_F(TemplateChange, ListsEveryNameAcrossReadChunksAndReadsRecordsAlone)
{
    QByteArray bytes;
    constexpr int kRecords = 600; // several chunks of the listing, the last one partly filled
    for (int seed = 1; seed <= kRecords; ++seed) {
        const RecordBytes encoded = makeRecord(seed).encode();
        bytes.append(encoded.data(), 5593);
    }
    writeFileBytes(file.path(), bytes + "tail");

    const TemplateFile::Listing listing = file.list();
    ASSERT_EQ(listing.names.size(), kRecords);
    for (const int k : {1, 63, 64, 65, 128, 129, 256, 257, 512, 513, kRecords})
        EXPECT_EQ(listing.names[k - 1], makeRecord(k).Nev.text()) << k;
    ASSERT_TRUE(listing.last.has_value());
    EXPECT_EQ(*listing.last, makeRecord(kRecords));
    EXPECT_EQ(listing.stamp, file.stamp());
    EXPECT_EQ(listing.find(makeRecord(513).Nev.text()), 513);
    EXPECT_EQ(file.read(kRecords), makeRecord(kRecords));
    EXPECT_FALSE(file.readIfPresent(kRecords + 1).has_value());
}

// A huge sparse file (a damaged or foreign file of many gigabytes) lists its first kMostListed names,
// with memory that does not grow with the file, and says how many whole records it holds.
TEST_F(TemplateChange, AHugeFileListsAtMostTheFirstNamesItCanHold)
{
    writeFileBytes(file.path(), fileOf({1}));
    QFile huge(file.path());
    constexpr qint64 kFortyGigabytes = 40LL * 1024 * 1024 * 1024;
    if (!huge.resize(kFortyGigabytes))
        GTEST_SKIP() << "this file system holds no sparse file of 40 GB: " << huge.errorString().toStdString();

    const TemplateFile::Listing listing = file.list();

    EXPECT_EQ(listing.names.size(), TemplateFile::kMostListed);
    EXPECT_EQ(listing.wholeRecords, static_cast<int>(kFortyGigabytes / 5593));
    EXPECT_EQ(listing.names.front(), makeRecord(1).Nev.text());
    EXPECT_EQ(file.recordCount(), listing.wholeRecords);
}

} // namespace
