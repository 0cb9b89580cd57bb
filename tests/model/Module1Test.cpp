#include "model/Error.h"
#include "model/Module1.h"

#include "TemplateFileFixture.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using testing::fileBytes;
using testing::fileOf;
using testing::makeRecord;
using testing::writeFileBytes;

class Module1Test : public testing::TemplateFileFixture {
protected:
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
    module.buffer.Xkorrekcio = 4;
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
    const QStringList names = module.listNames(file);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], QStringLiteral("Csekk") + QString(43, u' '));
    EXPECT_EQ(names[1], QStringLiteral("  Kérvény  ") + QString(37, u' '));
    EXPECT_EQ(names[2], QStringLiteral("Árvíztűrő") + QString(39, u' '));
    EXPECT_EQ(module.buffer.Sorszam, 3);
}

TEST_F(Module1Test, ListingAnEmptyFileGivesNoNameAndKeepsTheBuffer)
{
    module.buffer = makeRecord(8);
    EXPECT_TRUE(module.listNames(file).isEmpty());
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
    const Case cases[] = {
        {u"Kérvény", 2, 2},     {u"   Kérvény   ", 2, 2}, {u"kérvény", 4, 4}, {u"Kervény", 5, 5},
        {u"Csekk", 1, 1},       {u"KÉRVÉNY", 0, 5},       {u"", 0, 5},        {u"Csekk\t", 0, 5},
    };
    for (const Case& c : cases) {
        module.buffer = Nyomtatvany();
        EXPECT_EQ(module.find(file, c.entry), c.found) << QString::fromUtf16(c.entry).toStdString();
        EXPECT_EQ(module.buffer.Sorszam, c.sorszamInBuffer) << QString::fromUtf16(c.entry).toStdString();
    }
}

TEST_F(Module1Test, NextSequenceNumberFollowsTheLastRecord)
{
    EXPECT_EQ(module.nextSorszam(file), 1);

    Nyomtatvany last = makeRecord(3);
    last.Sorszam = 7;
    writeFileBytes(file.path(), fileOf({1, 9}));
    file.append(last);
    EXPECT_EQ(module.nextSorszam(file), 8);
    EXPECT_EQ(module.buffer, last);
}

TEST_F(Module1Test, SequenceNumberPastTheLargestIsReportedAndNothingIsWritten)
{
    Nyomtatvany last = makeRecord(3);
    last.Sorszam = 32767;
    file.append(last);
    const QByteArray before = fileBytes(file.path());
    try {
        module.nextSorszam(file);
        ADD_FAILURE() << "32768 was accepted as a sequence number";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Sorszam"))) << error.what();
    }
    EXPECT_EQ(fileBytes(file.path()), before);
}

} // namespace
} // namespace model
