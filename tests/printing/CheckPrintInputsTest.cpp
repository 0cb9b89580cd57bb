// The checks before a job: every number read, and a bad box refused with its name and text.
#include "printing/CheckPrintInputs.h"

#include "tests/support/CaseName.h"
#include "tests/printing/FormInputs.h"
#include "toolkit/events/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using printing::PrintInputs;
using printingtest::hungarian;
using printingtest::showField;
using printingtest::startInputs;

// The start-up form with one field to print: slot 0 at 50,0 / 100,0.
PrintInputs oneField()
{
    // The form as `startInputs()` builds it is the common starting point; each case below changes
    // one thing about this state.
    PrintInputs inputs = startInputs();
    // Readouts use the Hungarian decimal comma. With the text shift of 6 mm seen in the checks
    // below, this field prints at 44 by 94.
    showField(inputs, 0, QStringLiteral("Kiss Péter"), QStringLiteral("50,0"), QStringLiteral("100,0"));
    return inputs;
}

// Gives a non-empty picture for the cases that need one. Its size and colour do not matter to the
// checks.
toolkit::Picture somePicture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return toolkit::Picture(image);
}

// One row of the refusal table: how to spoil the valid one-field form, and what the error must
// then name.
struct RefusedCase {
    const char* name;
    // Gets the form by reference and changes it in place before the check runs.
    std::function<void(PrintInputs&)> change;
    QStringList mentions; // what the message must name: the box and the text in it
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// Any toolkit::Error passes only if its text contains every listed mention. Any other exception
// type is not caught here, so gtest reports it as a failure.
TEST_P(Refused, NamesTheBoxAndItsText)
{
    PrintInputs inputs = oneField();
    // This runs after `oneField()`, so without it the form would be accepted and the test would
    // fail with "accepted".
    GetParam().change(inputs);
    try {
        printing::checkPrintInputs(inputs, hungarian());
        // `FAIL()` returns from the test body. It is only reached when `checkPrintInputs` returns
        // instead of throwing.
        FAIL() << "accepted";
    } catch (const toolkit::Error& error) {
        const QString message = QString::fromStdString(error.what());
        // Mentions with the „” quotes check that the refused text is quoted exactly. For an empty
        // box this is „”.
        for (const QString& mention : GetParam().mentions) {
            EXPECT_TRUE(message.contains(mention)) << message.toStdString() << " lacks " << mention.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    ::testing::Values(
        RefusedCase{"WidthEmpty", [](PrintInputs& in) { in.szeles = QString(); }, {"Szélesség", "„”"}},
        RefusedCase{"WidthWithAPoint", [](PrintInputs& in) { in.szeles = QStringLiteral("210.5"); },
                    {"Szélesség", "„210.5”"}},
        RefusedCase{"HeightNotANumber", [](PrintInputs& in) { in.magas = QStringLiteral("sok"); },
                    {"Magasság", "„sok”"}},
        RefusedCase{"HeightEmptyWithPictureUnticked",
                    [](PrintInputs& in) {
                        // An empty height is refused even when the picture box is unticked. This
                        // shows the paper size is read whether or not a picture prints.
                        in.magas = QString();
                        in.logo = false;
                    },
                    {"Magasság"}},
        RefusedCase{"LeftReadoutWithAPoint",
                    [](PrintInputs& in) { in.fields[0].bal = QStringLiteral("50.0"); }, {"1. mező", "„50.0”"}},
        RefusedCase{"TopReadoutEmpty", [](PrintInputs& in) { in.fields[0].top = QString(); }, {"1. mező", "„”"}},
        RefusedCase{"MultiLineFieldReadout",
                    [](PrintInputs& in) {
                        // The error names slot 23 as "24. mező", because field numbers in messages
                        // count from 1. Only the top readout "x" is bad, and it alone is quoted.
                        showField(in, 23, QStringLiteral("a\r\nb"), QStringLiteral("10,0"), QStringLiteral("x"));
                    },
                    {"24. mező", "„x”"}},
        RefusedCase{"FontSizeZero", [](PrintInputs& in) { in.betuMeret = QStringLiteral("0"); }, {"betűméret", "„0”"}},
        RefusedCase{"FontSizeNegative", [](PrintInputs& in) { in.betuMeret = QStringLiteral("-2"); },
                    {"betűméret", "„-2”"}},
        RefusedCase{"FontSizeNoNumber", [](PrintInputs& in) { in.betuMeret = QStringLiteral("nagy"); },
                    {"betűméret", "„nagy”"}},
        RefusedCase{"FontSizeTooLargeForSinglePrecision", [](PrintInputs& in) { in.betuMeret = QStringLiteral("1e40"); },
                    {"betűméret"}},
        RefusedCase{"NothingVisible", [](PrintInputs& in) { in.fields[0].visible = false; }, {"Nincs mit nyomtatni"}},
        RefusedCase{"OnlySpaces", [](PrintInputs& in) { in.fields[0].caption = QStringLiteral("   "); },
                    {"Nincs mit nyomtatni"}},
        RefusedCase{"OnlyEmptyLinesInTheMultiLineField",
                    [](PrintInputs& in) {
                        // With slot 0 hidden, the only text left is slot 23. Its lines hold only
                        // spaces and a tab, so it counts as nothing to print.
                        in.fields[0].visible = false;
                        showField(in, 23, QStringLiteral(" \r\n\t\r\n"), QStringLiteral("10,0"),
                                  QStringLiteral("10,0"));
                    },
                    {"Nincs mit nyomtatni"}},
        RefusedCase{"PictureTickedButNone",
                    [](PrintInputs& in) {
                        // A ticked picture box does not count as something to print while no
                        // picture is loaded.
                        in.fields[0].visible = false;
                        in.logo = true;
                    },
                    {"Nincs mit nyomtatni"}},
        RefusedCase{"PictureLoadedButUnticked",
                    [](PrintInputs& in) {
                        // Here the picture is loaded but `logo` stays unticked. This is still
                        // nothing to print, the reverse of the case before.
                        in.fields[0].visible = false;
                        in.picture = somePicture();
                    },
                    {"Nincs mit nyomtatni"}}),
    testsupport::CaseName());

// `text` goes into a correction box, and `mm` is the whole-millimetre shift the text should then
// move by.
struct CorrectionCase {
    const char* name;
    const char* text;
    double mm;
};

class WholeCorrections : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(WholeCorrections, MoveTheTextsByWholeMillimetres)
{
    PrintInputs inputs = oneField();
    // Only the x box is set here. The y box keeps its start value, so y stays at the readout less
    // 6 mm.
    inputs.xKorrekcio = QString::fromUtf8(GetParam().text);
    const printing::PrintPlan plan = printing::checkPrintInputs(inputs, hungarian());
    ASSERT_EQ(plan.texts.size(), 1U);
    // For "-2": 50 − 6 − 2 = 42 mm. Leading and trailing spaces and a plus sign are accepted, as
    // the " 3 " and "+4" rows show.
    EXPECT_DOUBLE_EQ(plan.texts[0].x, 50.0 - 6.0 + GetParam().mm);
    EXPECT_DOUBLE_EQ(plan.texts[0].y, 100.0 - 6.0);

    // The x box is reset to "0" first, so the second plan isolates the y correction.
    inputs.xKorrekcio = QStringLiteral("0");
    inputs.yKorrekcio = QString::fromUtf8(GetParam().text);
    const printing::PrintPlan down = printing::checkPrintInputs(inputs, hungarian());
    EXPECT_DOUBLE_EQ(down.texts[0].x, 50.0 - 6.0);
    EXPECT_DOUBLE_EQ(down.texts[0].y, 100.0 - 6.0 + GetParam().mm);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeCorrections,
                         ::testing::Values(CorrectionCase{"Zero", "0", 0.0}, CorrectionCase{"MinusTwo", "-2", -2.0},
                                           CorrectionCase{"SpacesAround", " 3 ", 3.0},
                                           CorrectionCase{"PlusSign", "+4", 4.0}),
                         testsupport::CaseName());

// Every correction box refuses what it cannot mean, naming itself and its text; the picture's boxes
// take locale numbers ("1,5" is 1.5 mm there) but nothing beyond 16 bits either.
TEST(CheckPrintInputs, CorrectionBoxesRefuseWhatTheyCannotHold)
{
    // Each row ties a box, reached through a pointer to member, to its name in messages and to
    // texts it must refuse.
    const struct {
        QString PrintInputs::*box;
        // Each name ends with the closing quote mark. A match therefore proves the message quotes
        // the whole box name.
        QString name;
        // Texts that don't parse or are out of range must be refused. The text boxes also reject
        // "1,5" and "2.5", since they take only whole numbers. The picture boxes take "1,5" but
        // refuse the point form "1.5".
        QStringList refused;
    } boxes[] = {
        {&PrintInputs::xKorrekcio, QStringLiteral("Vízszintes korrekció” (szöveg)"),
         {"1,5", "abc", "", "99999", "2.5", "3 mm", "1e2"}},
        {&PrintInputs::yKorrekcio, QStringLiteral("Függőleges korrekció” (szöveg)"),
         {"1,5", "abc", "", "99999", "-32769"}},
        {&PrintInputs::xKepKorrekcio, QStringLiteral("Vízszintes korrekció” (háttérkép)"),
         {"abc", "", "99999", "1.5", "-40000"}},
        {&PrintInputs::yKepKorrekcio, QStringLiteral("Függőleges korrekció” (háttérkép)"),
         {"abc", "", "99999", "1e308"}},
    };
    for (const auto& box : boxes) {
        for (const QString& text : box.refused) {
            // A fresh form for each text means only the one box under test is wrong.
            PrintInputs inputs = oneField();
            inputs.*box.box = text;
            try {
                printing::checkPrintInputs(inputs, hungarian());
                // `ADD_FAILURE` lets the loops continue, so every box and text is tried even after
                // one is wrongly accepted.
                ADD_FAILURE() << box.name.toStdString() << " took " << text.toStdString();
            } catch (const toolkit::Error& error) {
                const QString message = QString::fromStdString(error.what());
                // For the empty text this looks for „”.
                EXPECT_TRUE(message.contains(box.name) && message.contains(QStringLiteral("„%1”").arg(text)))
                    << message.toStdString();
            }
        }
    }
}

TEST(CheckPrintInputs, PaperSizeMustBeASheet)
{
    // Zero, negative, huge and "5000,1" are refused, while 5000 and 0,1 are accepted below. The
    // accepted paper side is therefore above 0 and at most 5000 mm.
    for (const char* size : {"0", "-5", "1e308", "5000,1", "0,0"}) {
        PrintInputs inputs = oneField();
        inputs.magas = QString::fromUtf8(size);
        EXPECT_THROW(printing::checkPrintInputs(inputs, hungarian()), toolkit::Error) << size;
    }
    PrintInputs inputs = oneField();
    inputs.szeles = QStringLiteral("5000");
    inputs.magas = QStringLiteral("0,1");
    const printing::PrintPlan plan = printing::checkPrintInputs(inputs, hungarian());
    EXPECT_DOUBLE_EQ(plan.pictureWidth, 5000.0);
    EXPECT_DOUBLE_EQ(plan.pictureHeight, 0.1);
}

TEST(CheckPrintInputs, PictureRectangleFromItsCorrectionsAndThePaperSize)
{
    PrintInputs inputs = oneField();
    inputs.xKepKorrekcio = QStringLiteral("1,5");
    inputs.yKepKorrekcio = QStringLiteral("-2,25");
    inputs.szeles = QStringLiteral("210,5");
    inputs.magas = QStringLiteral(" 148 ");
    const printing::PrintPlan plan = printing::checkPrintInputs(inputs, hungarian());
    // The picture sits 7 mm left of and 4 mm above its correction: 1.5 − 7 = −5.5 mm.
    EXPECT_DOUBLE_EQ(plan.pictureLeft, 1.5 - 7.0);
    // −2.25 − 4 = −6.25 mm. The paper size fields also ignore the spaces around " 148 ".
    EXPECT_DOUBLE_EQ(plan.pictureTop, -2.25 - 4.0);
    EXPECT_DOUBLE_EQ(plan.pictureWidth, 210.5);
    EXPECT_DOUBLE_EQ(plan.pictureHeight, 148.0);
}

TEST(CheckPrintInputs, StartValuesPlaceThePictureAtMinus7Minus4)
{
    const printing::PrintPlan plan = printing::checkPrintInputs(oneField(), hungarian());
    EXPECT_DOUBLE_EQ(plan.pictureLeft, -7.0);
    EXPECT_DOUBLE_EQ(plan.pictureTop, -4.0);
    EXPECT_DOUBLE_EQ(plan.pictureWidth, 210.0);
    EXPECT_DOUBLE_EQ(plan.pictureHeight, 296.0);
    // Portrait comes out as orientation 1; the next test shows `landscape` giving 2.
    EXPECT_EQ(plan.orientation, 1);
}

TEST(CheckPrintInputs, FontSizeIsAPlainNumberInSinglePrecisionAndTheFaceIsTrimmedOfSpaces)
{
    PrintInputs inputs = oneField();
    inputs.betuMeret = QStringLiteral("12,5");
    inputs.betuTipus = QStringLiteral("  Liberation Serif  ");
    inputs.landscape = true;
    printing::PrintPlan plan = printing::checkPrintInputs(inputs, hungarian());
    // "12,5" gives 12, not 12.5, so the font box does not read the Hungarian comma as a decimal
    // point the way the readouts do.
    EXPECT_FLOAT_EQ(plan.fontSize, 12.0F);
    EXPECT_EQ(plan.fontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(plan.orientation, 2);

    inputs.betuMeret = QStringLiteral("10.3");
    plan = printing::checkPrintInputs(inputs, hungarian());
    // The exact float equality with 10.3F shows the size is kept in single precision.
    EXPECT_EQ(plan.fontSize, 10.3F);
}

TEST(CheckPrintInputs, ReadoutsAreLocaleNumbers)
{
    PrintInputs inputs = startInputs();
    // ",5" with no leading digit reads as 0.5, so this text prints at 0.5 − 6 = −5.5 mm.
    showField(inputs, 3, QStringLiteral("a"), QStringLiteral(",5"), QStringLiteral("28,8"));
    showField(inputs, 23, QStringLiteral("b"), QStringLiteral("-1,2"), QStringLiteral("200,5"));
    const printing::PrintPlan plan = printing::checkPrintInputs(inputs, hungarian());
    ASSERT_EQ(plan.texts.size(), 2U);
    EXPECT_EQ(plan.texts[0].slot, 3);
    EXPECT_DOUBLE_EQ(plan.texts[0].x, 0.5 - 6.0);
    EXPECT_DOUBLE_EQ(plan.texts[0].y, 28.8 - 6.0);
    EXPECT_EQ(plan.texts[1].slot, 23);
    EXPECT_DOUBLE_EQ(plan.texts[1].x, -1.2 - 6.0);
    EXPECT_DOUBLE_EQ(plan.texts[1].y, 200.5 - 6.0);
}

// Under an English locale the point is the decimal separator, so "210.5", which Hungarian refuses,
// is read as 210.5.
TEST(CheckPrintInputs, EnglishSettingReadsAPoint)
{
    PrintInputs inputs = oneField();
    inputs.szeles = QStringLiteral("210.5");
    inputs.fields[0].bal = QStringLiteral("50.5");
    inputs.fields[0].top = QStringLiteral("100.0");
    const printing::PrintPlan plan = printing::checkPrintInputs(inputs, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_DOUBLE_EQ(plan.pictureWidth, 210.5);
    EXPECT_DOUBLE_EQ(plan.texts[0].x, 50.5 - 6.0);
}

TEST(CheckPrintInputs, FieldsNotPrintedAreNotRead)
{
    PrintInputs inputs = oneField();
    // "rossz" readouts would be refused if read. They pass here because hidden fields and fields
    // whose caption is only spaces are skipped before their readouts are parsed.
    showField(inputs, 5, QStringLiteral("rejtett"), QStringLiteral("rossz"), QStringLiteral("rossz"));
    inputs.fields[5].visible = false;
    showField(inputs, 6, QStringLiteral("  "), QStringLiteral("rossz"), QStringLiteral(""));
    const printing::PrintPlan plan = printing::checkPrintInputs(inputs, hungarian());
    ASSERT_EQ(plan.texts.size(), 1U);
    EXPECT_EQ(plan.texts[0].slot, 0);
}

TEST(CheckPrintInputs, TextsKeepTheirCaptionAndComeInSlotOrder)
{
    PrintInputs inputs = startInputs();
    showField(inputs, 40, QStringLiteral("  negyven "), QStringLiteral("1,0"), QStringLiteral("2,0"));
    showField(inputs, 2, QStringLiteral("kettő"), QStringLiteral("3,0"), QStringLiteral("4,0"));
    // After reversing the vector, slot 40 comes before slot 2 in storage. The plan must still list
    // texts by slot number.
    std::reverse(inputs.fields.begin(), inputs.fields.end());
    const printing::PrintPlan plan = printing::checkPrintInputs(inputs, hungarian());
    ASSERT_EQ(plan.texts.size(), 2U);
    EXPECT_EQ(plan.texts[0].slot, 2);
    EXPECT_EQ(plan.texts[1].slot, 40);
    // The caption keeps its spaces in the plan. Trimming is used only to decide whether a field
    // has anything to print.
    EXPECT_EQ(plan.texts[1].caption, QStringLiteral("  negyven "));
}

TEST(CheckPrintInputs, PictureOnlyWhenTickedAndLoaded)
{
    PrintInputs inputs = oneField();
    inputs.picture = somePicture();
    // A loaded picture stays out of the plan until the `logo` box is ticked.
    EXPECT_TRUE(printing::checkPrintInputs(inputs, hungarian()).picture.isEmpty());
    inputs.logo = true;
    EXPECT_EQ(printing::checkPrintInputs(inputs, hungarian()).picture, inputs.picture);

    // A picture alone is something to print.
    inputs.fields[0].visible = false;
    // With every field hidden, the ticked and loaded picture alone is enough for the plan to be
    // accepted.
    const printing::PrintPlan pictureOnly = printing::checkPrintInputs(inputs, hungarian());
    EXPECT_TRUE(pictureOnly.texts.empty());
    EXPECT_FALSE(pictureOnly.picture.isEmpty());
}

} // namespace
