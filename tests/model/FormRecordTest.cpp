// A template record read as a form and written back: every byte survives, and the form holds the values
// the record means.
#include "model/FormRecord.h"
#include "model/Error.h"
#include "model/TemplateFile.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

namespace {

using model::Form;
using model::Nyomtatvany;
using model::RecordBytes;
namespace layout = model::layout;

bool roundTripsExactly(std::span<const char, Nyomtatvany::kSize> stored)
{
    const RecordBytes written = model::recordOf(model::formOf(Nyomtatvany::decode(stored))).encode();
    return std::ranges::equal(written, stored);
}

TEST(FormRecord, EveryRecordOfTheSampleFileComesBackByteForByte)
{
    const QByteArray bytes = modeltest::fileBytes(QStringLiteral(BREVARO_TEST_DATA "/Nyomtatvanyok-sample.dat"));
    const int records = model::TemplateFile::recordCountOf(bytes.size());
    ASSERT_EQ(records, 3);
    for (int k = 1; k <= records; ++k) {
        EXPECT_TRUE(roundTripsExactly(model::TemplateFile::recordIn(bytes, k))) << "record " << k;
    }
}

// Any bytes at all, as another writer may leave them: unknown orientations and paper options, a short copy
// of the long text that differs from it, positions no screen could show, the bytes Windows-1250 leaves
// undefined.
TEST(FormRecord, GeneratedRecordsComeBackByteForByte)
{
    QRandomGenerator random(20261213);
    RecordBytes bytes{};
    for (int n = 0; n < 3000; ++n) {
        std::ranges::generate(bytes, [&] { return static_cast<char>(random.bounded(256)); });
        ASSERT_TRUE(roundTripsExactly(bytes)) << "generated record " << n;
    }
    for (int seed = 0; seed < 500; ++seed) {
        ASSERT_TRUE(roundTripsExactly(modeltest::makeRecord(seed).encode())) << "seed " << seed;
    }
}

TEST(FormRecord, TheFormHoldsTheStoredValuesWithoutPadding)
{
    Nyomtatvany record = modeltest::makeRecord(12);
    record.MezoNum = 10;
    record.Szoveg[4].setText(QStringLiteral("  balra húzva  "));
    record.Orientacio = 7;
    record.PapirMeret = 0;
    const Form form = model::formOf(record);

    EXPECT_EQ(form.field(4).text, QStringLiteral("  balra húzva"));
    EXPECT_EQ(form.field(Form::MultiLineSlot).text, QStringLiteral("első sor 12\r\nmásodik sor"));
    EXPECT_EQ(form.field(0).name, QStringLiteral("Név 1/12"));
    EXPECT_EQ(form.field(3).left.stored(), record.Bal[3].stored());
    EXPECT_TRUE(form.field(9).shown);
    EXPECT_FALSE(form.field(10).shown);
    EXPECT_EQ(form.fieldCount, 10);
    EXPECT_FALSE(form.landscape());
    EXPECT_EQ(static_cast<int>(form.paper.kind), 0);
    EXPECT_EQ(form.font.face, QStringLiteral("Betű 12"));
    EXPECT_EQ(form.picturePath, QStringLiteral("/home/ügyfél/kép-12.jpg"));
    EXPECT_EQ(form.name, QStringLiteral("Sablon 12 – őű"));
    EXPECT_EQ(form.sorszam, 12);
}

// A form made in the window has no stored short copy: the record takes the beginning of the long text.
TEST(FormRecord, AFormWithoutAShortCopyStoresTheBeginningOfTheLongText)
{
    Form form;
    const QString longText = QString(70, QLatin1Char('x')) + QStringLiteral("\r\nvége");
    form.field(Form::MultiLineSlot).text = longText;
    form.field(5).text = QString(75, QLatin1Char('y'));
    const Nyomtatvany record = model::recordOf(form);
    EXPECT_EQ(record.Szoveg[layout::kMultiLineSlot].text(), longText.left(60));
    EXPECT_EQ(record.HosszuSzoveg.text().trimmed(), longText);
    EXPECT_EQ(record.Szoveg[5].text(), QString(60, QLatin1Char('y')));
}

struct OutOfRangeCase {
    const char* name;
    void (*set)(Form&);
    const char* box;
};

TEST(FormRecord, ANumberTheRecordCannotHoldNamesItsBox)
{
    const OutOfRangeCase cases[] = {
        {"Size", [](Form& f) { f.font.points = 70000.0; }, "Méret"},
        {"VerticalCorrection", [](Form& f) { f.yCorrection = model::Millimetres::of(32767.5); }, "Függőleges korrekció"},
        {"HorizontalCorrection", [](Form& f) { f.xCorrection = model::Millimetres::of(-40000.0); }, "Vízszintes korrekció"},
        {"Count", [](Form& f) { f.fieldCount = 32768; }, "Mezők száma"},
        {"Height", [](Form& f) { f.paper.height = model::Millimetres::of(40000.0); }, "Magasság"},
        {"Width", [](Form& f) { f.paper.width = model::Millimetres::of(-32769.0); }, "Szélesség"},
    };
    for (const OutOfRangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        c.set(form);
        try {
            model::recordOf(form);
            ADD_FAILURE() << "stored";
        } catch (const model::Error& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.box))) << error.message().toStdString();
        }
    }
    Form halves;
    halves.font.points = 10.5;
    halves.yCorrection = model::Millimetres::of(2.5);
    EXPECT_EQ(model::recordOf(halves).BetuMeret, 10);
    EXPECT_EQ(model::recordOf(halves).Ykorrekcio, 2);
}

} // namespace
