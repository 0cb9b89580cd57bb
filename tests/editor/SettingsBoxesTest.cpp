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

// Both a print and a save check the boxes; each names the box and its text, and says what did not happen.
struct Check {
    const char* what;
    std::function<void(const SettingsBoxes&)> run;
    QString outcome;
};
const Check Checks[] = {
    {"print", [](const SettingsBoxes& b) { editor::checkPrintBoxes(b, hungarian()); },
     QStringLiteral("A nyomtatás elmaradt.")},
    {"save", [](const SettingsBoxes& b) { editor::checkStoredBoxes(b); },
     QStringLiteral("A nyomtatvány nem lett elmentve.")},
};

// The message `check` gives for `boxes`, or nothing when it takes them.
std::optional<QString> refusedBy(const Check& check, const SettingsBoxes& boxes)
{
    try {
        check.run(boxes);
        return std::nullopt;
    } catch (const toolkit::Error& error) {
        return QString::fromStdString(error.what());
    }
}

struct PaperCase {
    const char* name;
    const char* text;
    bool printed; // whether a print takes it
    bool saved;   // whether a save takes it
};

class PaperBoxes : public ::testing::TestWithParam<PaperCase> {};

// A print takes a paper size as a number of the user's locale, on a sheet; a save takes whole millimetres
// only, as the template keeps them, like the text corrections: what it would store otherwise ("12,5" as 12,
// "abc" as 0) is refused before anything is stored.
TEST_P(PaperBoxes, ArePrintedAsLocaleNumbersAndSavedAsWholeMillimetres)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const struct {
        QString SettingsBoxes::*box;
        const char* named;
    } boxes[] = {{&SettingsBoxes::szeles, "A „Szélesség” mező"}, {&SettingsBoxes::magas, "A „Magasság” mező"}};
    for (const auto& box : boxes) {
        for (const Check& check : Checks) {
            SCOPED_TRACE(std::string(box.named) + ", " + check.what);
            SettingsBoxes typed;
            typed.*box.box = text;
            const std::optional<QString> message = refusedBy(check, typed);
            const bool taken = &check == &Checks[0] ? GetParam().printed : GetParam().saved;
            if (taken) {
                EXPECT_FALSE(message) << message->toStdString();
                continue;
            }
            ASSERT_TRUE(message) << "took " << text.toStdString();
            EXPECT_TRUE(message->startsWith(QString::fromUtf8(box.named))) << message->toStdString();
            EXPECT_TRUE(message->contains(QStringLiteral("„%1”").arg(text))) << message->toStdString();
            EXPECT_TRUE(message->endsWith(check.outcome)) << message->toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PaperBoxes,
    ::testing::Values(PaperCase{"Letters", "abc", false, false}, PaperCase{"Empty", "", false, false},
                      PaperCase{"FullWidthDigits", "１２０", false, false},
                      PaperCase{"DecimalComma", "12,5", true, false}, PaperCase{"DecimalPoint", "2.5", false, false},
                      PaperCase{"Exponent", "1e3", true, false}, PaperCase{"WithItsUnit", "210 mm", false, false},
                      PaperCase{"PastSixteenBits", "99999", false, false},
                      PaperCase{"PastTheLargestSheet", "5001", false, true},
                      PaperCase{"ZeroAsTyped", "0", false, true}, PaperCase{"Whole", "210", true, true},
                      PaperCase{"SpacesAround", " 148 ", true, true}),
    testsupport::CaseName());

// The message a save gives for a paper box is the one the correction boxes give.
TEST(StoredBoxes, APaperBoxIsRefusedAsACorrectionBoxIs)
{
    SettingsBoxes boxes;
    boxes.szeles = QStringLiteral("12,5");
    try {
        editor::checkStoredBoxes(boxes);
        ADD_FAILURE() << "12,5 was saved";
    } catch (const toolkit::Error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  QStringLiteral("A „Szélesség” mező csak egész milliméter lehet (például 210): „12,5”. "
                                 "A nyomtatvány nem lett elmentve."));
    }
}

struct SheetCase {
    const char* name;
    const char* width;
    const char* height;
    const char* x;
    const char* y;
    const char* refusedBox; // nullptr: taken
    const char* range;
};

class CorrectionsOnTheSheet : public ::testing::TestWithParam<SheetCase> {};

// A text correction moves every text by its amount: one larger than the paper in its direction puts them
// all off the sheet, so it is refused, with the range the paper allows.
TEST_P(CorrectionsOnTheSheet, AreNoLargerThanThePaperInTheirDirection)
{
    const SheetCase& c = GetParam();
    SettingsBoxes boxes;
    boxes.szeles = QString::fromUtf8(c.width);
    boxes.magas = QString::fromUtf8(c.height);
    boxes.xKorrekcio = QString::fromUtf8(c.x);
    boxes.yKorrekcio = QString::fromUtf8(c.y);
    for (const Check& check : Checks) {
        SCOPED_TRACE(check.what);
        const std::optional<QString> message = refusedBy(check, boxes);
        if (c.refusedBox == nullptr) {
            EXPECT_FALSE(message) << message->toStdString();
            continue;
        }
        ASSERT_TRUE(message) << "taken";
        const QString typed = QString::fromUtf8(QByteArray(c.refusedBox).contains("Vízszintes") ? c.x : c.y);
        EXPECT_TRUE(message->contains(QString::fromUtf8(c.refusedBox))) << message->toStdString();
        EXPECT_TRUE(message->contains(QString::fromUtf8(c.range))) << message->toStdString();
        EXPECT_TRUE(message->contains(QStringLiteral("„%1”").arg(typed))) << message->toStdString();
        EXPECT_TRUE(message->endsWith(check.outcome)) << message->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CorrectionsOnTheSheet,
    ::testing::Values(
        SheetCase{"AbsurdHorizontal", "210", "296", "30000", "0", "Vízszintes korrekció", "-210 és 210 mm között"},
        SheetCase{"AbsurdVertical", "210", "296", "0", "-30000", "Függőleges korrekció", "-296 és 296 mm között"},
        SheetCase{"OneMillimetrePastTheWidth", "210", "296", "211", "0", "Vízszintes korrekció", "-210 és 210"},
        SheetCase{"OneMillimetrePastTheHeightUpwards", "210", "148", "0", "-149", "Függőleges korrekció",
                  "-148 és 148"},
        SheetCase{"HeightIsNoLimitSideways", "100", "296", "150", "0", "Vízszintes korrekció", "-100 és 100"},
        SheetCase{"TheWholeWidth", "210", "296", "-210", "296", nullptr, ""},
        SheetCase{"Ordinary", "210", "296", "-2", "3", nullptr, ""}),
    testsupport::CaseName());

// A print's paper may be a fraction of a millimetre wide; a saved template's paper box that holds no sheet's
// size (0, as older files have it) limits a save's corrections to the largest sheet.
TEST(CorrectionsOnTheSheet, FollowAFractionalPaperAndTheLargestSheetWithoutOne)
{
    SettingsBoxes fractional;
    fractional.szeles = QStringLiteral("100,5");
    fractional.xKorrekcio = QStringLiteral("101");
    const std::optional<QString> printed = refusedBy(Checks[0], fractional);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->contains(QStringLiteral("-100,5 és 100,5 mm között"))) << printed->toStdString();
    fractional.xKorrekcio = QStringLiteral("100");
    EXPECT_FALSE(refusedBy(Checks[0], fractional));

    SettingsBoxes noSheet;
    noSheet.magas = QStringLiteral("0");
    noSheet.yKorrekcio = QStringLiteral("-5000");
    EXPECT_FALSE(refusedBy(Checks[1], noSheet));
    noSheet.yKorrekcio = QStringLiteral("30000");
    const std::optional<QString> saved = refusedBy(Checks[1], noSheet);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->contains(QStringLiteral("-5000 és 5000 mm között"))) << saved->toStdString();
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
