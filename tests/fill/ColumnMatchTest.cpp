// Which column fills which field: by the field's name as the window shows it, or by "#N"; each field from
// one column at most, and never a field whose text its kind makes.
#include "fill/ColumnMatch.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fields 1 to 5 in use: "Név:", "Cím", "Összeg", "Összeg betűvel" (the words of field 3), and an unnamed one;
// field 6 exists but lies beyond the field count.
model::Form fiveFields()
{
    model::Form form;
    form.fieldCount = 5;
    form.field(0).name = QStringLiteral("Név:");
    form.field(1).name = QStringLiteral("  Cím ");
    form.field(2).name = QStringLiteral("Összeg");
    form.field(3).name = QStringLiteral("Összeg betűvel");
    form.field(3).extras.source = model::WordsOf{3, {}, {}, false};
    form.field(5).name = QStringLiteral("Rejtett");
    return form;
}

struct MatchCase {
    const char* name;
    QStringList header;
    std::vector<int> fields;
};

class ColumnMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ColumnMatching, GoesToTheFieldItNames)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(fill::matchColumns(fiveFields(), c.header).slotOfColumn, c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnMatching,
    ::testing::Values(
        MatchCase{"ByNameIgnoringCaseSpacesAndColon", {QStringLiteral(" név "), QStringLiteral("CÍM")}, {0, 1}},
        MatchCase{"ByFieldNumber", {QStringLiteral("#5"), QStringLiteral(" # 2 ")}, {4, 1}},
        MatchCase{"NumberAndNameOfOneFieldTheFirstWins", {QStringLiteral("#3"), QStringLiteral("Összeg")}, {2, -1}},
        MatchCase{"FieldBeyondTheCountIsNone", {QStringLiteral("Rejtett"), QStringLiteral("#6"), QStringLiteral("#0")},
                  {-1, -1, -1}},
        MatchCase{"FieldMadeByItsKindIsNone", {QStringLiteral("Összeg betűvel"), QStringLiteral("#4")}, {-1, -1}},
        MatchCase{"UnknownHeadingIsNone", {QStringLiteral("Megjegyzés"), QStringLiteral("#x")}, {-1, -1}}),
    testsupport::CaseName{});

TEST(ColumnMatching, ListsTheColumnsAndFieldsLeftOver)
{
    const model::Form form = fiveFields();
    const QStringList header{QStringLiteral("Cím"), QStringLiteral("Megjegyzés")};
    const fill::ColumnMatch match = fill::matchColumns(form, header);
    EXPECT_EQ(fill::unmatchedColumns(match, header), QStringList{QStringLiteral("Megjegyzés")});
    // The words field is made from field 3, so it is not waiting for a column.
    EXPECT_EQ(fill::unfilledFields(match, form), (std::vector<int>{0, 2, 4}));
}

TEST(ColumnMatching, FindsTheColumnBehindCopiesAndWords)
{
    model::Form form = fiveFields();
    form.fieldCount = 8;
    form.field(6).extras.source = model::CopyOf{4};  // copies the words, which read field 3
    form.field(7).extras.source = model::Counter{};
    form.field(4).extras.source = model::CopyOf{8}; // a copy of a running number: no column
    const fill::ColumnMatch match = fill::matchColumns(form, {QStringLiteral("Összeg"), QStringLiteral("Név")});
    EXPECT_EQ(fill::columnBehind(match, form, 3), 0);
    EXPECT_EQ(fill::columnBehind(match, form, 6), 0);
    EXPECT_EQ(fill::columnBehind(match, form, 0), 1);
    EXPECT_EQ(fill::columnBehind(match, form, 4), -1);
    EXPECT_EQ(fill::columnBehind(match, form, 1), -1);

    // Copies in a circle end the search rather than looping.
    form.field(0).extras.source = model::CopyOf{2};
    form.field(1).extras.source = model::CopyOf{1};
    EXPECT_EQ(fill::columnBehind(match, form, 0), -1);
}

} // namespace
