// The page planned from a form: every text at its readout less 6 mm plus the corrections, the picture's
// rectangle, the font, and a page that cannot print refused before any job.
#include "printing/PlanPage.h"

#include "printing/FieldFault.h"

#include "tests/printing/FormToPrint.h"
#include "tests/support/CaseName.h"
#include "toolkit/events/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using model::Form;
using model::Millimetres;
using printing::planPage;
using printingtest::showField;
using printingtest::startForm;

// The start-up form with one field to print: slot 0 at 50,0 / 100,0.
Form oneField()
{
    Form form = startForm();
    showField(form, 0, QStringLiteral("Kiss Péter"), 50.0, 100.0);
    return form;
}

toolkit::Picture somePicture()
{
    // Any non-empty image serves; the tests only compare the picture passed in with the one the
    // plan holds.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return toolkit::Picture(image);
}

// One refusal: a change that makes the form unprintable, and text that the error message must
// contain.
struct RefusedCase {
    const char* name;
    std::function<void(Form&)> change;
    const char* mentions;
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, SaysWhyAndPlansNothing)
{
    Form form = oneField();
    // Each case changes a printable one-field form, and planPage must then throw a toolkit::Error
    // whose message holds the case's text. Returning normally fails the test, and an exception of
    // any other type escapes and fails it too.
    GetParam().change(form);
    try {
        planPage(form, {});
        FAIL() << "accepted";
    } catch (const toolkit::Error& error) {
        const QString message = QString::fromStdString(error.what());
        EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().mentions))) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    ::testing::Values(
        RefusedCase{"FontSizeZero", [](Form& f) { f.font.points = 0.0; }, "betűméret"},
        RefusedCase{"FontSizeNegative", [](Form& f) { f.font.points = -2.0; }, "betűméret"},
        RefusedCase{"FontSizeTooLargeForSinglePrecision", [](Form& f) { f.font.points = 1e40; }, "betűméret"},
        RefusedCase{"WidthZero", [](Form& f) { f.paper.width = Millimetres::of(0.0); }, "Szélesség"},
        RefusedCase{"HeightPastTheLargestSheet", [](Form& f) { f.paper.height = Millimetres::of(5000.1); },
                    "Magasság"},
        RefusedCase{"HeightEndless",
                    [](Form& f) { f.paper.height = Millimetres::of(std::numeric_limits<double>::infinity()); },
                    "Magasság"},
        RefusedCase{"NothingShown", [](Form& f) { f.field(0).shown = false; }, "Nincs mit nyomtatni"},
        RefusedCase{"OnlySpaces", [](Form& f) { f.field(0).text = QStringLiteral("   "); }, "Nincs mit nyomtatni"},
        RefusedCase{"OnlyEmptyLinesInTheMultiLineField",
                    [](Form& f) {
                        // The single-line field is hidden first, so the multi-line field, holding
                        // only spaces, a tab and line breaks, is all that could print.
                        f.field(0).shown = false;
                        showField(f, Form::MultiLineSlot, QStringLiteral(" \r\n\t\r\n"), 10.0, 10.0);
                    },
                    "Nincs mit nyomtatni"}),
    testsupport::CaseName());

TEST(PlanPage, NothingToPrintIsANotice)
{
    Form form = startForm();
    try {
        planPage(form, {});
        FAIL() << "accepted";
    } catch (const toolkit::Error& error) {
        // An untouched start-up form has nothing to print; it must still throw, and the error must
        // be flagged by isNotice. Its wording is not checked here.
        EXPECT_TRUE(error.isNotice());
    }
}

TEST(PlanPage, TextsLieAtTheirReadoutsLessSixPlusTheCorrections)
{
    Form form = startForm();
    // 18 twips read ",5" and -44 twips "-1,2": the texts land where the readouts say.
    form.field(3) = {QString(), QStringLiteral("a"), model::Twips::fromScreen(18.0F),
                     model::Twips::fromScreen(1045.7F), true, {}};
    form.field(23) = {QString(), QStringLiteral("b"), model::Twips::fromScreen(-44.0F),
                      model::Twips::fromScreen(7280.155F), true, {}};
    form.xCorrection = Millimetres::of(-2.0);
    form.yCorrection = Millimetres::of(3.0);
    // Expected: slot 3 at x 0.5 - 6 - 2 = -7.5 mm and y 28.8 - 6 + 3 = 25.8 mm; slot 23 at x -1.2
    // - 6 - 2 = -9.2 mm and y 200.5 - 6 + 3 = 197.5 mm.
    const printing::PrintPlan plan = planPage(form, {});
    ASSERT_EQ(plan.texts.size(), 2U);
    EXPECT_EQ(plan.texts[0].slot, 3);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the positions must match
    // these sums, not merely lie close to them.
    EXPECT_DOUBLE_EQ(plan.texts[0].x, 0.5 - 6.0 - 2.0);
    EXPECT_DOUBLE_EQ(plan.texts[0].y, 28.8 - 6.0 + 3.0);
    EXPECT_EQ(plan.texts[1].slot, 23);
    EXPECT_DOUBLE_EQ(plan.texts[1].x, -1.2 - 6.0 - 2.0);
    EXPECT_DOUBLE_EQ(plan.texts[1].y, 200.5 - 6.0 + 3.0);
}

TEST(PlanPage, HiddenAndBlankFieldsAreLeftOutAndTheOthersKeepTheirTextInSlotOrder)
{
    Form form = startForm();
    // Slots are filled out of order (40 before 2) to show the plan follows slot order. Slot 5 is
    // hidden and slot 6 holds only spaces, so two texts remain.
    showField(form, 40, QStringLiteral("  negyven "), 1.0, 2.0);
    showField(form, 2, QStringLiteral("kettő"), 3.0, 4.0);
    showField(form, 5, QStringLiteral("rejtett"), 5.0, 5.0);
    form.field(5).shown = false;
    showField(form, 6, QStringLiteral("  "), 6.0, 6.0);
    const printing::PrintPlan plan = planPage(form, {});
    ASSERT_EQ(plan.texts.size(), 2U);
    EXPECT_EQ(plan.texts[0].slot, 2);
    EXPECT_EQ(plan.texts[1].slot, 40);
    // Only blank texts are dropped; a text with content keeps its leading and trailing spaces in
    // the caption.
    EXPECT_EQ(plan.texts[1].caption, QStringLiteral("  negyven "));
}

TEST(PlanPage, ThePictureLiesAtItsCorrectionsLessSevenAndFourOverThePaperSize)
{
    // With no picture given, the plan still carries the picture rectangle: at 0 - 7 and 0 - 4 mm,
    // sized to the start-up form's 210 by 296 mm paper, with an empty picture.
    const printing::PrintPlan start = planPage(oneField(), {});
    EXPECT_DOUBLE_EQ(start.pictureLeft, -7.0);
    EXPECT_DOUBLE_EQ(start.pictureTop, -4.0);
    EXPECT_DOUBLE_EQ(start.pictureWidth, 210.0);
    EXPECT_DOUBLE_EQ(start.pictureHeight, 296.0);
    EXPECT_EQ(start.orientation, toolkit::vbPRORPortrait);
    EXPECT_TRUE(start.picture.isEmpty());

    Form form = oneField();
    form.paper.width = Millimetres::of(210.5);
    form.paper.height = Millimetres::of(148.0);
    // Offsets of 1.5 and -2.25 mm must move the rectangle to -5.5 and -6.25 mm, and its size must
    // follow the form's 210.5 by 148 mm paper.
    const printing::PictureOnPage picture{somePicture(), Millimetres::of(1.5), Millimetres::of(-2.25)};
    const printing::PrintPlan moved = planPage(form, picture);
    EXPECT_DOUBLE_EQ(moved.pictureLeft, 1.5 - 7.0);
    EXPECT_DOUBLE_EQ(moved.pictureTop, -2.25 - 4.0);
    EXPECT_DOUBLE_EQ(moved.pictureWidth, 210.5);
    EXPECT_DOUBLE_EQ(moved.pictureHeight, 148.0);
    EXPECT_EQ(moved.picture, picture.picture);

    // A picture alone is something to print.
    form.field(0).shown = false;
    // With the only field hidden, the picture alone must keep planPage from refusing the page,
    // unlike the NothingShown case.
    const printing::PrintPlan pictureOnly = planPage(form, picture);
    EXPECT_TRUE(pictureOnly.texts.empty());
    EXPECT_FALSE(pictureOnly.picture.isEmpty());
}

TEST(PlanPage, TheFontSizeIsSinglePrecisionTheFaceTrimmedAndLandscapeTurnsThePage)
{
    Form form = oneField();
    // 10.3 has no exact binary form; the plan must hold 10.3F, the double rounded to single
    // precision, and the face name without its surrounding spaces.
    form.font = {QStringLiteral("  Liberation Serif  "), 10.3};
    form.orientation = model::Orientation::Landscape;
    const printing::PrintPlan plan = planPage(form, {});
    EXPECT_EQ(plan.fontSize, 10.3F);
    EXPECT_EQ(plan.fontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(plan.orientation, toolkit::vbPRORLandscape);

    // An orientation the window does not know prints upright.
    form.orientation = static_cast<model::Orientation>(5);
    EXPECT_EQ(planPage(form, {}).orientation, toolkit::vbPRORPortrait);
}

// The texts of two plans, field by field: what each prints and where its settings put it.
void expectSameTexts(const printing::PrintPlan& planned, const printing::PrintPlan& expected)
{
    // ASSERT on the count returns from the helper before any indexing, so lists of different
    // lengths are reported once and never read past the shorter one.
    ASSERT_EQ(planned.texts.size(), expected.texts.size());
    for (std::size_t k = 0; k < planned.texts.size(); ++k) {
        const printing::PrintPlan::Text& a = planned.texts[k];
        const printing::PrintPlan::Text& b = expected.texts[k];
        // Failures inside the loop are labelled with the expected text's title, which names the
        // failing field.
        SCOPED_TRACE(b.title().toStdString());
        EXPECT_EQ(a.slot, b.slot);
        EXPECT_EQ(a.caption, b.caption);
        EXPECT_EQ(a.name, b.name);
        // Positions are compared with EXPECT_EQ, so the planner and planPage must produce
        // bit-identical values.
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.align, b.align);
        EXPECT_EQ(a.anchorX, b.anchorX);
        EXPECT_EQ(a.boxCentres, b.boxCentres);
        EXPECT_EQ(a.fitWidth, b.fitWidth);
    }
}

TEST(PagePlanner, PlansEachFillingOfItsTemplateAsPlanPageDoes)
{
    Form form = startForm();
    showField(form, 0, QStringLiteral("Kiss Péter"), 20.0, 30.0);
    form.field(0).name = QStringLiteral("Név:");
    form.field(0).extras.fit = 30.0;
    showField(form, 1, QStringLiteral("1234"), 20.0, 40.0);
    form.field(1).extras.boxes = model::Boxes{6, 4.5, {3, 3}, 2.0};
    form.field(1).extras.align = model::Align::Right;
    showField(form, 2, QStringLiteral("Összesen"), 20.0, 50.0);
    form.field(2).extras.align = model::Align::Center;
    form.field(2).extras.width = 40.0;
    showField(form, 3, QString(), 20.0, 60.0);
    form.field(3).extras.source = model::Counter{7, 2, 3};
    form.xCorrection = Millimetres::of(1.0);
    const printing::PictureOnPage picture{somePicture(), Millimetres::of(0.5), Millimetres::of(-1.0)};

    // The planner is built once from a template using a fit width, boxes with right alignment, a
    // centred fixed width and a counter source. Each filling below changes only the texts of slots
    // 0 to 2 and must give the same plan as planPage does from scratch.
    const printing::PagePlanner planner(form, picture);
    const std::pair<const char*, std::array<QString, 3>> fillings[] = {
        {"the template's own texts", {QStringLiteral("Kiss Péter"), QStringLiteral("1234"), QStringLiteral("Összesen")}},
        {"other texts", {QStringLiteral("Nagy Éva"), QStringLiteral("98 76"), QStringLiteral("Mindösszesen")}},
        {"blank fields", {QStringLiteral("  "), QString(), QStringLiteral("Egy")}},
    };
    // Rises by one per filling (0, 1, 2), so each filling is planned with a different page count.
    std::int64_t pagesBefore = 0;
    for (const auto& [what, texts] : fillings) {
        SCOPED_TRACE(what);
        Form filled = form;
        for (int slot = 0; slot < 3; ++slot)
            filled.field(slot).text = texts.at(static_cast<std::size_t>(slot));
        // A fixed date keeps both plans independent of the day the test runs.
        const model::PrintMoment moment{QDate(2026, 12, 14), pagesBefore++};
        const printing::PrintPlan planned = planner.plan(filled, moment);
        const printing::PrintPlan expected = planPage(filled, picture, moment);
        EXPECT_EQ(planned.fontSize, expected.fontSize);
        EXPECT_EQ(planned.fontName, expected.fontName);
        EXPECT_DOUBLE_EQ(planned.pictureLeft, expected.pictureLeft);
        EXPECT_DOUBLE_EQ(planned.pictureTop, expected.pictureTop);
        EXPECT_EQ(planned.picture, expected.picture);
        expectSameTexts(planned, expected);
    }

    // A filling its boxes cannot take is refused naming the field; the planner goes on with the next one.
    Form tooLong = form;
    // Seven characters do not fit field 1's boxes; the planner must throw a FieldFault naming slot
    // 1.
    tooLong.field(1).text = QStringLiteral("1234567");
    try {
        planner.plan(tooLong);
        ADD_FAILURE() << "planned";
    } catch (const printing::FieldFault& fault) {
        EXPECT_EQ(fault.slot(), 1);
    }
    // After the refusal the same planner must still plan the template exactly as planPage does,
    // which shows the failed plan left it usable.
    expectSameTexts(planner.plan(form), planPage(form, picture));
}

TEST(PagePlanner, ATemplateThatCannotPrintIsRefusedWhenThePlannerIsMade)
{
    Form form = oneField();
    form.font.points = 0.0;
    // A zero font size, and then a negative paper width, must already make the PagePlanner
    // constructor throw, before any filling is planned.
    EXPECT_THROW(printing::PagePlanner(form, {}), toolkit::Error);
    form = oneField();
    form.paper.width = Millimetres::of(-1.0);
    EXPECT_THROW(printing::PagePlanner(form, {}), toolkit::Error);
}

} // namespace
