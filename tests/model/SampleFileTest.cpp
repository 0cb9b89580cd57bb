// The sample template file was written by an independent writer: three records and 100 stray bytes.
// The JSON beside it lists every stored value (positions as the stored fixed-point value / 10 000).
#include "model/RecordBuffer.h"
#include "model/Nyomtatvany.h"
#include "model/TemplateFile.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>

namespace {

using model::Nyomtatvany;
using model::RecordBuffer;
using model::RecordBytes;
using model::TemplateFile;
namespace layout = model::layout;

// The sample file and its JSON come from the folder given to the build as BREVARO_TEST_DATA.
const QString kDataFolder = QStringLiteral(BREVARO_TEST_DATA);

// Both files are read once for the whole suite into static members, and every test reads these
// same bytes and the same expected object without changing them.
class SampleFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bytes = modeltest::fileBytes(kDataFolder + "/Nyomtatvanyok-sample.dat");
        expected = QJsonDocument::fromJson(modeltest::fileBytes(kDataFolder + "/Nyomtatvanyok-sample.json")).object();
    }

    // The JSON's "records" array starts at 0, while TemplateFile::recordIn counts records from 1,
    // so the tests pass k - 1 here for record k.
    static QJsonObject expectedRecord(int index) { return expected["records"].toArray()[index].toObject(); }

    // Turns a listed twips value back into the stored fixed-point integer by rounding to the
    // nearest whole number. For example, 1234.5678 becomes 12345678, where plain truncation could
    // give 12345677 if the product lands just under the whole number.
    static std::int64_t rawOf(const QJsonValue& twips) { return std::llround(twips.toDouble() * 10'000.0); }

    static Nyomtatvany recordFromJson(const QJsonObject& json);

    static inline QByteArray bytes;
    static inline QJsonObject expected;
};

// Builds a record purely from the JSON so that its encode() can be compared with the bytes in the
// sample file.
Nyomtatvany SampleFile::recordFromJson(const QJsonObject& json)
{
    // Each value is read as an int and then narrowed to 16 bits.
    const auto int16 = [&](const char* name) { return static_cast<std::int16_t>(json[name].toInt()); };
    Nyomtatvany record;
    // Every slot takes index i from four parallel JSON arrays.
    for (std::size_t i = 0; i < layout::kSlots; ++i) {
        const auto at = static_cast<qsizetype>(i);
        // Twips::fromStored takes the raw fixed-point value, so positions go through rawOf and
        // never through the double itself.
        record.Bal[i] = model::Twips::fromStored(rawOf(json["Bal"].toArray()[at]));
        record.Top[i] = model::Twips::fromStored(rawOf(json["Top"].toArray()[at]));
        record.Szoveg[i].setText(json["Szoveg"].toArray()[at].toString());
        record.Mezonev[i].setText(json["Mezonev"].toArray()[at].toString());
    }
    record.MezoNum = int16("MezoNum");
    record.BetuTipus.setText(json["BetuTipus"].toString());
    record.BetuMeret = int16("BetuMeret");
    record.Xkorrekcio = int16("Xkorrekcio");
    record.Ykorrekcio = int16("Ykorrekcio");
    record.Orientacio = int16("Orientacio");
    record.Szeles = int16("Szeles");
    record.Magas = int16("Magas");
    record.KepUtvonal.setText(json["KepUtvonal"].toString());
    record.Nev.setText(json["Nev"].toString());
    record.PapirMeret = int16("PapirMeret");
    record.Sorszam = int16("Sorszam");
    record.HosszuSzoveg.setText(json["HosszuSzoveg"].toString());
    return record;
}

TEST_F(SampleFile, HoldsThreeWholeRecordsAndStrayBytes)
{
    // This is an ASSERT so that the checks after it never run against the wrong file.
    ASSERT_EQ(expected["file_size"].toInt(), bytes.size());
    EXPECT_EQ(TemplateFile::recordCountOf(bytes.size()), expected["whole_records"].toInt());
    // 3 × 5593 = 16779 bytes, and with the 100 stray bytes the file is 16879 bytes, yet only 3
    // whole records are counted.
    EXPECT_EQ(TemplateFile::recordCountOf(bytes.size()), 3);
    EXPECT_EQ(bytes.size() - 3 * 5593, 100);
}

TEST_F(SampleFile, EveryStoredValueReadsAsListed)
{
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Nyomtatvany record = Nyomtatvany::decode(TemplateFile::recordIn(bytes, k));
        const QJsonObject json = expectedRecord(k - 1);
        for (std::size_t i = 0; i < layout::kSlots; ++i) {
            const auto at = static_cast<qsizetype>(i);
            // Stored integers are compared exactly, leaving no room for floating-point error.
            EXPECT_EQ(record.Bal[i].stored(), rawOf(json["Bal"].toArray()[at])) << "Bal " << i;
            EXPECT_EQ(record.Top[i].stored(), rawOf(json["Top"].toArray()[at])) << "Top " << i;
            // screen() gives a float, so the listed double is narrowed to float before the
            // comparison.
            EXPECT_EQ(record.Bal[i].screen(), static_cast<float>(json["Bal"].toArray()[at].toDouble()));
            EXPECT_EQ(record.Szoveg[i].text(), json["Szoveg"].toArray()[at].toString()) << "Szoveg " << i;
            EXPECT_EQ(record.Mezonev[i].text(), json["Mezonev"].toArray()[at].toString()) << "Mezonev " << i;
        }
        EXPECT_EQ(record.MezoNum, json["MezoNum"].toInt());
        EXPECT_EQ(record.BetuTipus.text(), json["BetuTipus"].toString());
        EXPECT_EQ(record.BetuMeret, json["BetuMeret"].toInt());
        EXPECT_EQ(record.Xkorrekcio, json["Xkorrekcio"].toInt());
        EXPECT_EQ(record.Ykorrekcio, json["Ykorrekcio"].toInt());
        EXPECT_EQ(record.Orientacio, json["Orientacio"].toInt());
        EXPECT_EQ(record.Szeles, json["Szeles"].toInt());
        EXPECT_EQ(record.Magas, json["Magas"].toInt());
        EXPECT_EQ(record.KepUtvonal.text(), json["KepUtvonal"].toString());
        EXPECT_EQ(record.Nev.text(), json["Nev"].toString());
        EXPECT_EQ(record.PapirMeret, json["PapirMeret"].toInt());
        EXPECT_EQ(record.Sorszam, json["Sorszam"].toInt());
        EXPECT_EQ(record.HosszuSzoveg.text(), json["HosszuSzoveg"].toString());
    }
}

TEST_F(SampleFile, ListedValuesWriteBackToTheSameBytes)
{
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto stored = TemplateFile::recordIn(bytes, k);
        const RecordBytes written = recordFromJson(expectedRecord(k - 1)).encode();
        // std::equal walks only the length of written, so this checks that the stored bytes begin
        // with exactly what the encoder produced.
        EXPECT_TRUE(std::equal(written.begin(), written.end(), stored.begin()));
        // std::ranges::equal also compares lengths, so a decode followed by an encode must give
        // back the stored record byte for byte.
        EXPECT_TRUE(std::ranges::equal(Nyomtatvany::decode(stored).encode(), stored));
    }
}

TEST_F(SampleFile, StrayBytesAreNeverListedOrFound)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The bytes are copied into a temporary folder, so the listing and search never touch the
    // sample file.
    const TemplateFile file(folder.filePath("Nyomtatvanyok.dat"));
    modeltest::writeFileBytes(file.path(), bytes);

    RecordBuffer recordBuffer;
    // The Listing returned here is passed back to find below.
    TemplateFile::Listing listed = recordBuffer.listNames(file);
    const QStringList& names = listed.names;
    ASSERT_EQ(names.size(), 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(names[k - 1], expectedRecord(k - 1)["Nev"].toString());
    // After find, recordBuffer.buffer holds the values that were read: here the record number is 2
    // and its Sorszam is 4.
    EXPECT_EQ(recordBuffer.find(file, listed, u"Kérvény (A5)").recordNumber, 2);
    EXPECT_EQ(recordBuffer.buffer.Sorszam, 4);
    // recordCount leaves out the trailing 100 bytes, just as recordCountOf does.
    EXPECT_EQ(file.recordCount(), 3);
}

} // namespace
