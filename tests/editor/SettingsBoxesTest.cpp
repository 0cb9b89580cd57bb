// The settings boxes a print or a save reads, checked as typed before anything prints or is stored: a box
// that cannot be read stops it with the box's name and text.
#include "editor/BoxReading.h"
#include "editor/SettingsBoxes.h"

#include "tests/support/CaseName.h"
#include "toolkit/events/Error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using editor::SettingsBoxes;

QLocale hungarian()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

// The message a refused box gives, or nothing when the boxes are accepted.
std::optional<QString> refusal(const SettingsBoxes& boxes, const QLocale& locale = hungarian())
{
    try {
        editor::checkPrintBoxes(boxes, locale);
        return std::nullopt;
    } catch (const toolkit::Error& error) {
        return QString::fromStdString(error.what());
    }
}

struct RefusedCase {
    const char* name;
    std::function<void(SettingsBoxes&)> change;
    QStringList mentions; // what the message must name: the box and the text in it
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, NamesTheBoxAndItsText)
{
    SettingsBoxes boxes;
    GetParam().change(boxes);
    const std::optional<QString> message = refusal(boxes);
    ASSERT_TRUE(message) << "accepted";
    for (const QString& mention : GetParam().mentions) {
        EXPECT_TRUE(message->contains(mention)) << message->toStdString() << " lacks " << mention.toStdString();
    }
    EXPECT_TRUE(message->endsWith(QStringLiteral("A nyomtatás elmaradt."))) << message->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    ::testing::Values(
        RefusedCase{"WidthEmpty", [](SettingsBoxes& b) { b.szeles = QString(); }, {"Szélesség", "„”"}},
        RefusedCase{"WidthWithAPoint", [](SettingsBoxes& b) { b.szeles = QStringLiteral("210.5"); },
                    {"Szélesség", "„210.5”"}},
        RefusedCase{"HeightNotANumber", [](SettingsBoxes& b) { b.magas = QStringLiteral("sok"); }, {"Magasság", "„sok”"}},
        RefusedCase{"HeightZero", [](SettingsBoxes& b) { b.magas = QStringLiteral("0,0"); }, {"Magasság", "„0,0”"}},
        RefusedCase{"HeightPastTheLargestSheet", [](SettingsBoxes& b) { b.magas = QStringLiteral("5000,1"); },
                    {"Magasság", "5000 mm"}},
        RefusedCase{"FontSizeZero", [](SettingsBoxes& b) { b.betuMeret = QStringLiteral("0"); }, {"betűméret", "„0”"}},
        RefusedCase{"FontSizeNegative", [](SettingsBoxes& b) { b.betuMeret = QStringLiteral("-2"); },
                    {"betűméret", "„-2”"}},
        RefusedCase{"FontSizeNoNumber", [](SettingsBoxes& b) { b.betuMeret = QStringLiteral("nagy"); },
                    {"betűméret", "„nagy”"}},
        RefusedCase{"FontSizeTooLargeForSinglePrecision", [](SettingsBoxes& b) { b.betuMeret = QStringLiteral("1e40"); },
                    {"betűméret"}}),
    testsupport::CaseName());

// Every correction box refuses what it cannot mean, naming itself and its text; the picture's boxes
// take locale numbers ("1,5" is 1.5 mm there) but nothing beyond 16 bits either.
TEST(PrintBoxes, CorrectionBoxesRefuseWhatTheyCannotHold)
{
    const struct {
        QString SettingsBoxes::*box;
        QString name;
        QStringList refused;
    } boxes[] = {
        {&SettingsBoxes::xKorrekcio, QStringLiteral("Vízszintes korrekció” (szöveg)"),
         {"1,5", "abc", "", "99999", "2.5", "3 mm", "1e2"}},
        {&SettingsBoxes::yKorrekcio, QStringLiteral("Függőleges korrekció” (szöveg)"), {"1,5", "abc", "", "99999", "-32769"}},
        {&SettingsBoxes::xKepKorrekcio, QStringLiteral("Vízszintes korrekció” (háttérkép)"),
         {"abc", "", "99999", "1.5", "-40000"}},
        {&SettingsBoxes::yKepKorrekcio, QStringLiteral("Függőleges korrekció” (háttérkép)"), {"abc", "", "99999", "1e308"}},
    };
    for (const auto& box : boxes) {
        for (const QString& text : box.refused) {
            SettingsBoxes typed;
            typed.*box.box = text;
            const std::optional<QString> message = refusal(typed);
            ASSERT_TRUE(message) << box.name.toStdString() << " took " << text.toStdString();
            EXPECT_TRUE(message->contains(box.name) && message->contains(QStringLiteral("„%1”").arg(text)))
                << message->toStdString();
        }
    }
}

struct CorrectionCase {
    const char* name;
    const char* text;
    double mm;
};

class WholeCorrections : public ::testing::TestWithParam<CorrectionCase> {};

// A whole number is taken with spaces and a sign, and the form takes it as typed.
TEST_P(WholeCorrections, AreTakenAsTheWholeMillimetresTyped)
{
    SettingsBoxes boxes;
    boxes.xKorrekcio = QString::fromUtf8(GetParam().text);
    boxes.yKorrekcio = QString::fromUtf8(GetParam().text);
    EXPECT_FALSE(refusal(boxes));
    EXPECT_EQ(editor::correctionOf(boxes.xKorrekcio).mm(), GetParam().mm);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeCorrections,
                         ::testing::Values(CorrectionCase{"Zero", "0", 0.0}, CorrectionCase{"MinusTwo", "-2", -2.0},
                                           CorrectionCase{"SpacesAround", " 3 ", 3.0},
                                           CorrectionCase{"PlusSign", "+4", 4.0}),
                         testsupport::CaseName());

TEST(PrintBoxes, ThePicturesCorrectionsAreLocaleNumbers)
{
    SettingsBoxes boxes;
    boxes.xKepKorrekcio = QStringLiteral("1,5");
    boxes.yKepKorrekcio = QStringLiteral("-2,25");
    const editor::PictureCorrections corrections = editor::checkPrintBoxes(boxes, hungarian());
    EXPECT_DOUBLE_EQ(corrections.x.mm(), 1.5);
    EXPECT_DOUBLE_EQ(corrections.y.mm(), -2.25);
}

TEST(PrintBoxes, AnEnglishSettingReadsAPoint)
{
    SettingsBoxes boxes;
    boxes.szeles = QStringLiteral("210.5");
    boxes.xKepKorrekcio = QStringLiteral("0.5");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_DOUBLE_EQ(editor::checkPrintBoxes(boxes, english).x.mm(), 0.5);
    EXPECT_TRUE(refusal(boxes));
}

// A save keeps the corrections as whole millimetres and a field count from 1 to 47, exactly as typed.
TEST(StoredBoxes, TakeWholeCorrectionsAndACountOfTheSlots)
{
    const struct {
        QString SettingsBoxes::*box;
        QString text;
        const char* named;
    } refused[] = {
        {&SettingsBoxes::xKorrekcio, QStringLiteral("1,5"), "Vízszintes korrekció"},
        {&SettingsBoxes::yKorrekcio, QString(), "Függőleges korrekció"},
        {&SettingsBoxes::mezoNum, QStringLiteral("0"), "Mezők száma"},
        {&SettingsBoxes::mezoNum, QStringLiteral("48"), "Mezők száma"},
        {&SettingsBoxes::mezoNum, QStringLiteral("1,5"), "Mezők száma"},
    };
    for (const auto& c : refused) {
        SettingsBoxes boxes;
        boxes.*c.box = c.text;
        try {
            editor::checkStoredBoxes(boxes);
            ADD_FAILURE() << c.named << " took " << c.text.toStdString();
        } catch (const toolkit::Error& error) {
            const QString message = QString::fromStdString(error.what());
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.named)) &&
                        message.contains(QStringLiteral("„%1”").arg(c.text)) &&
                        message.endsWith(QStringLiteral("A nyomtatvány nem lett elmentve.")))
                << message.toStdString();
        }
    }
    SettingsBoxes accepted;
    accepted.mezoNum = QStringLiteral(" 1 ");
    accepted.xKorrekcio = QStringLiteral("-3");
    EXPECT_NO_THROW(editor::checkStoredBoxes(accepted));
}

// The paper boxes give the form the size a print uses: "148,5" is 148.5 mm, while the plain number of a
// text that is no locale number is what a save stores ("12abc" is 12); the font size is a plain number.
TEST(BoxReading, ThePaperSizeIsTheLocaleNumberWhereTheBoxHoldsOne)
{
    const QLocale previous;
    QLocale::setDefault(hungarian());
    EXPECT_DOUBLE_EQ(editor::paperSizeOf(QStringLiteral("148,5")).mm(), 148.5);
    EXPECT_DOUBLE_EQ(editor::paperSizeOf(QStringLiteral(" 296 ")).mm(), 296.0);
    EXPECT_DOUBLE_EQ(editor::paperSizeOf(QStringLiteral("12abc")).mm(), 12.0);
    EXPECT_DOUBLE_EQ(editor::paperSizeOf(QString()).mm(), 0.0);
    EXPECT_EQ(editor::numberText(148.5), QStringLiteral("148,5"));
    EXPECT_EQ(editor::numberText(-2.0), QStringLiteral("-2"));
    EXPECT_EQ(editor::fieldCountOf(u"12,5"), 12);
    EXPECT_EQ(editor::fieldCountOf(u"2.5"), 2);
    EXPECT_EQ(editor::fieldCountOf(u"1e30"), std::numeric_limits<int>::max());
    QLocale::setDefault(previous);
}

} // namespace
