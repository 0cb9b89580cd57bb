// What choosing a template makes of the form on screen, worked out on form values alone.
#include "editor/LoadedForm.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using model::Form;
using model::Millimetres;
using model::PaperKind;
using model::Twips;

// The window as it stands before the choice: every field placed, named and typed differently from the
// template, on a custom paper of 100 × 50 mm, landscape.
Form shownForm()
{
    // Every slot gets a distinct left and top (stored 1000 + i and 2000 + i twips) and is shown,
    // so each check can tell a value kept from the window apart from one taken from the template.
    Form form;
    for (int i = 0; i < Form::SlotCount; ++i) {
        form.field(i) = {QStringLiteral("régi %1").arg(i), QStringLiteral("régi szöveg"), Twips::fromStored(1000 + i),
                         Twips::fromStored(2000 + i), true, {}};
    }
    form.paper = {PaperKind::Custom, Millimetres::of(100.0), Millimetres::of(50.0)};
    form.orientation = model::Orientation::Landscape;
    return form;
}

// Builds the template as read from the file: names and text with blanks around them, left 50,000 ×
// (i + 1) and top 70,000 × (i + 1) twips, and every field hidden. fieldCount sets how many slots
// get placed.
Form storedForm(int fieldCount)
{
    Form form;
    for (int i = 0; i < Form::SlotCount; ++i) {
        form.field(i) = {QStringLiteral("  Név %1  ").arg(i), QStringLiteral("  szöveg"),
                         Twips::fromStored(50'000 * (i + 1)), Twips::fromStored(70'000 * (i + 1)), false, {}};
    }
    form.fieldCount = fieldCount;
    // The padded face and name checks that loadedForm trims them. The text's leading blanks are
    // expected back unchanged.
    form.font = {QStringLiteral("  Arial  "), 10.0};
    form.picturePath = QStringLiteral("/kép/csekk.jpg");
    // Name and sorszam are set only so the test can see that they are not carried into the
    // window's form.
    form.name = QStringLiteral("Csekk");
    form.sorszam = 9;
    return form;
}

TEST(LoadedForm, FieldsWithinTheCountTakeTheirPlacesAndEveryFieldItsTextAndTrimmedName)
{
    const Form shown = shownForm();
    // With a count of 10, slots 0 to 9 take the stored places, for example slot 9 at left 500,000.
    // Slot 10 and later keep the shown form's places, for example 1010, and are not shown.
    const Form loaded = editor::loadedForm(shown, storedForm(10));
    for (int i = 0; i < Form::SlotCount; ++i) {
        SCOPED_TRACE(i);
        const bool placed = i < 10;
        EXPECT_EQ(loaded.field(i).left, placed ? Twips::fromStored(50'000 * (i + 1)) : shown.field(i).left);
        EXPECT_EQ(loaded.field(i).top, placed ? Twips::fromStored(70'000 * (i + 1)) : shown.field(i).top);
        EXPECT_EQ(loaded.field(i).shown, placed);
        EXPECT_EQ(loaded.field(i).text, QStringLiteral("  szöveg"));
        EXPECT_EQ(loaded.field(i).name, QStringLiteral("Név %1").arg(i));
    }
    EXPECT_EQ(loaded.fieldCount, 10);
    EXPECT_EQ(loaded.font.face, QStringLiteral("Arial"));
    // leftJustified(250) pads the path with spaces to 250 characters, so the loaded path comes
    // back padded to that width.
    EXPECT_EQ(loaded.picturePath, QStringLiteral("/kép/csekk.jpg").leftJustified(250));
    // The window's form is not the template: its name and number stay unset.
    EXPECT_TRUE(loaded.name.isEmpty());
    EXPECT_EQ(loaded.sorszam, 0);
}

TEST(LoadedForm, ACountOutsideTheSlotsPlacesWhatExistsOrHidesAll)
{
    // A count of 60 is more than the slots. Every existing slot is still placed, so slot 46 sits
    // at 50,000 × 47 = 2,350,000. A count of 0 hides slot 0 and leaves it at the shown 1000.
    const Form tooMany = editor::loadedForm(shownForm(), storedForm(60));
    EXPECT_TRUE(tooMany.field(46).shown);
    EXPECT_EQ(tooMany.field(46).left, Twips::fromStored(50'000 * 47));
    const Form none = editor::loadedForm(shownForm(), storedForm(0));
    EXPECT_FALSE(none.field(0).shown);
    EXPECT_EQ(none.field(0).left, shownForm().field(0).left);
}

struct PaperCase {
    const char* name;
    // Raw stored value cast to PaperKind, so values with no option of their own (9 here) can be
    // tried.
    std::int16_t storedKind;
    PaperKind kind;
    double width;
    double height;
};

class LoadedPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(LoadedPaper, TakesTheSizesItsOptionWritesOrKeepsTheWindowsPaper)
{
    Form stored = storedForm(5);
    // The stored 123 × 45 mm is taken only for Custom. A4 and A5 get their own sizes. An unknown
    // kind becomes Custom but keeps the shown window's 100 × 50 mm.
    stored.paper = {static_cast<PaperKind>(GetParam().storedKind), Millimetres::of(123.0), Millimetres::of(45.0)};
    const Form loaded = editor::loadedForm(shownForm(), stored);
    EXPECT_EQ(loaded.paper.kind, GetParam().kind);
    EXPECT_EQ(loaded.paper.width.mm(), GetParam().width);
    EXPECT_EQ(loaded.paper.height.mm(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Options, LoadedPaper,
                         ::testing::Values(PaperCase{"A4", 1, PaperKind::A4, 210.0, 296.0},
                                           PaperCase{"A5", 2, PaperKind::A5, 210.0, 148.0},
                                           PaperCase{"Custom", 3, PaperKind::Custom, 123.0, 45.0},
                                           PaperCase{"Unknown", 9, PaperKind::Custom, 100.0, 50.0}),
                         testsupport::CaseName());

TEST(LoadedForm, OnlyAStoredLandscapeIsLandscape)
{
    Form stored = storedForm(5);
    // Stored values 0, 1 and 7 all load as not landscape. A stored Landscape over a portrait
    // window loads as landscape, so the orientation comes from the template, not the window.
    for (const std::int16_t value : {std::int16_t{0}, std::int16_t{1}, std::int16_t{7}}) {
        stored.orientation = static_cast<model::Orientation>(value);
        EXPECT_FALSE(editor::loadedForm(shownForm(), stored).landscape()) << value;
    }
    stored.orientation = model::Orientation::Landscape;
    Form portraitShown = shownForm();
    portraitShown.orientation = model::Orientation::Portrait;
    EXPECT_TRUE(editor::loadedForm(portraitShown, stored).landscape());
}

} // namespace
