/*
 * Checks the fixed byte layout of one Nyomtatvany record. Each field sits at a set offset within
 * 5593 bytes. Positions are 64-bit little-endian counts of ten-thousandths of a twip, and the
 * other numbers are 16-bit little-endian two's complement. Texts use one byte per character and
 * are padded with spaces or cut to width. Decoding then encoding returns any bytes unchanged, and
 * nevOf reads only the name.
 */
#include "model/Nyomtatvany.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

using model::Twips;
using model::Nyomtatvany;
using model::RecordBytes;
using model::nevOf;
namespace layout = model::layout;

QByteArray slice(const RecordBytes& bytes, std::size_t offset, std::size_t length)
{
    return QByteArray(bytes.data() + offset, static_cast<qsizetype>(length));
}

QByteArray hex(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// Appends spaces up to `length`; `text` is expected to be no longer than that.
QByteArray padded(const QByteArray& text, qsizetype length)
{
    return text + QByteArray(length - text.size(), ' ');
}

// Offsets follow from the field widths. Bal has 47 eight-byte positions, 47 × 8 = 376, so Top
// starts at 376 and ends at 752. Szoveg takes 47 × 60 = 2820 bytes, 1098 to 3918, and Mezonev
// takes 47 × 25 = 1175 bytes, ending at 5593.
TEST(RecordLayout, FieldsLieAtTheirOffsets)
{
    EXPECT_EQ(layout::kTop, 376u);
    EXPECT_EQ(layout::kMezoNum, 752u);
    EXPECT_EQ(layout::kBetuTipus, 754u);
    EXPECT_EQ(layout::kBetuMeret, 784u);
    EXPECT_EQ(layout::kXkorrekcio, 786u);
    EXPECT_EQ(layout::kYkorrekcio, 788u);
    EXPECT_EQ(layout::kOrientacio, 790u);
    EXPECT_EQ(layout::kSzeles, 792u);
    EXPECT_EQ(layout::kMagas, 794u);
    EXPECT_EQ(layout::kKepUtvonal, 796u);
    EXPECT_EQ(layout::kNev, 1046u);
    EXPECT_EQ(layout::kPapirMeret, 1094u);
    EXPECT_EQ(layout::kSorszam, 1096u);
    EXPECT_EQ(layout::kSzoveg, 1098u);
    EXPECT_EQ(layout::kHosszuSzoveg, 3918u);
    EXPECT_EQ(layout::kMezonev, 4418u);
    EXPECT_EQ(Nyomtatvany().encode().size(), 5593u);
}

// One record built field by field, then checked byte for byte at every offset.
class RecordEncoding : public ::testing::Test {
protected:
    // The first and last element of each array and the extreme 16-bit values are set, so both ends
    // of every field are checked.
    void SetUp() override
    {
        record.Bal[0] = Twips::fromScreen(1234.0f);
        record.Bal[46] = Twips::fromStored(-1);
        record.Top[0] = Twips::fromScreen(-44.0f);
        // Eight distinct bytes make the byte order visible: they must appear lowest first.
        record.Top[46] = Twips::fromStored(0x0102030405060708);
        record.MezoNum = 47;
        record.BetuTipus.setText(u"Times New Roman");
        record.BetuMeret = 12;
        record.Xkorrekcio = -1;
        record.Ykorrekcio = 300;
        record.Orientacio = -1;
        record.Szeles = 210;
        record.Magas = -32768;
        // 300 characters go into a field of 250 bytes, so the text is cut.
        record.KepUtvonal.setText(QString(300, u'x'));
        record.Nev.setText(u"Árvíztűrő tükörfúrógép");
        record.PapirMeret = 3;
        record.Sorszam = 32767;
        record.Szoveg[0].setText(u"első");
        // 75 characters go into a 60-byte field and 47 into a 25-byte one, below, so both are cut.
        record.Szoveg[5].setText(QString(75, u'ő'));
        record.Szoveg[46].setText(u"utolsó");
        record.HosszuSzoveg.setText(u"sor 1\r\nsor 2");
        record.Mezonev[0].setText(u"Név:");
        record.Mezonev[46].setText(u"Mezőnév 47, ami hosszabb huszonöt betűnél");
        bytes = record.encode();
    }

    Nyomtatvany record;
    RecordBytes bytes{};
};

TEST_F(RecordEncoding, PositionsAreLittleEndianFixedPoint)
{
    // 1234 twips is stored as 12,340,000, written lowest byte first. Bal[1] was never set and
    // stays zero.
    EXPECT_EQ(slice(bytes, 0, 8), hex("20 4B BC 00 00 00 00 00")); // 1234 twips
    EXPECT_EQ(slice(bytes, 8, 8), QByteArray(8, '\0'));
    EXPECT_EQ(slice(bytes, 46 * 8, 8), hex("FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(slice(bytes, 376, 8), hex("40 49 F9 FF FF FF FF FF")); // -44 twips
    EXPECT_EQ(slice(bytes, 376 + 46 * 8, 8), hex("08 07 06 05 04 03 02 01"));
}

TEST_F(RecordEncoding, SixteenBitFieldsAreLittleEndianTwosComplement)
{
    struct Field {
        std::size_t offset;
        const char* expected;
    };
    const Field fields[] = {
        {752, "2F 00"},  // MezoNum 47
        {784, "0C 00"},  // BetuMeret 12
        {786, "FF FF"},  // Xkorrekcio -1
        {788, "2C 01"},  // Ykorrekcio 300
        {790, "FF FF"},  // Orientacio -1
        {792, "D2 00"},  // Szeles 210
        {794, "00 80"},  // Magas -32768
        {1094, "03 00"}, // PapirMeret 3
        {1096, "FF 7F"}, // Sorszam 32767
    };
    for (const Field& field : fields)
        EXPECT_EQ(slice(bytes, field.offset, 2), hex(field.expected)) << "offset " << field.offset;
}

TEST_F(RecordEncoding, TextsArePaddedWithSpacesOrCut)
{
    EXPECT_EQ(slice(bytes, 754, 30), padded("Times New Roman", 30));
    EXPECT_EQ(slice(bytes, 796, 250), QByteArray(250, 'x'));
    EXPECT_EQ(slice(bytes, 1046, 48), padded(hex("C1 72 76 ED 7A 74 FB 72 F5 20 74 FC 6B F6 72 66 FA 72 F3 67 E9 70"), 48));
    EXPECT_EQ(slice(bytes, 1098, 60), padded(hex("65 6C 73 F5"), 60));
    EXPECT_EQ(slice(bytes, 1098 + 5 * 60, 60), QByteArray(60, '\xF5'));
    EXPECT_EQ(slice(bytes, 1098 + 46 * 60, 60), padded(hex("75 74 6F 6C 73 F3"), 60));
    // Szoveg[1] was never set, so it is written as spaces.
    EXPECT_EQ(slice(bytes, 1098 + 1 * 60, 60), QByteArray(60, ' '));
    // CR and LF are kept as bytes inside the text.
    EXPECT_EQ(slice(bytes, 3918, 500), padded("sor 1\r\nsor 2", 500));
    EXPECT_EQ(slice(bytes, 4418, 25), padded("N\xE9v:", 25));
    EXPECT_EQ(slice(bytes, 4418 + 46 * 25, 25), QByteArray("Mez\xF5n\xE9v 47, ami hosszabb "));
}

TEST_F(RecordEncoding, DecodingGivesTheSameRecordAndTexts)
{
    const Nyomtatvany decoded = Nyomtatvany::decode(bytes);
    EXPECT_EQ(decoded, record);
    // A decoded text reads back at its full width: the 22-character name plus 26 spaces makes 48.
    // The cut part of Szoveg[5] is gone, leaving 60 characters.
    EXPECT_EQ(decoded.Nev.text(), QStringLiteral("Árvíztűrő tükörfúrógép") + QString(26, u' '));
    EXPECT_EQ(decoded.Szoveg[5].text(), QString(60, u'ő'));
    EXPECT_EQ(decoded.Bal[0].screen(), 1234.0f);
    EXPECT_EQ(decoded.Top[0].screen(), -44.0f);
    EXPECT_EQ(decoded.Xkorrekcio, -1);
    EXPECT_EQ(decoded.Magas, -32768);
}

TEST(RecordDecoding, AnyBytesDecodeAndEncodeBackUnchanged)
{
    // A fixed seed makes the 50 random records the same on every run.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 50; ++round) {
        RecordBytes input{};
        for (char& byte : input)
            byte = static_cast<char>(random.bounded(256));
        // Every byte must survive, including bytes that make no sensible text or number, so
        // decoding loses nothing.
        EXPECT_EQ(Nyomtatvany::decode(input).encode(), input);
    }
}

TEST(RecordDecoding, DefaultRecordIsZerosAndSpaces)
{
    const RecordBytes bytes = Nyomtatvany().encode();
    // The first 752 bytes hold all of Bal and Top, zero by default. The last 1175 bytes hold all
    // 47 Mezonev texts.
    EXPECT_EQ(slice(bytes, 0, 752), QByteArray(752, '\0'));
    EXPECT_EQ(slice(bytes, 754, 30), QByteArray(30, ' '));
    EXPECT_EQ(slice(bytes, 4418, 1175), QByteArray(1175, ' '));
}

TEST(RecordDecoding, NameIsReadWithoutDecodingTheRest)
{
    const Nyomtatvany record = modeltest::makeRecord(7);
    // nevOf reads the name straight from the record's bytes, and it must match the text that
    // decoding gives.
    EXPECT_EQ(nevOf(record.encode()), record.Nev.text());
}

} // namespace
