// Choosing rows by the numbers the table shows them under: "2-40,45", "120-", or all of them.
#include "fill/RowChoice.h"

#include "model/Error.h"
#include "table/Table.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Data rows on lines 2 to 6 and 9 (line 7 held a value with a line break, line 8 was blank).
table::Table sixRows()
{
    table::Table table;
    table.header = {QStringLiteral("Név")};
    for (const int line : {2, 3, 4, 5, 6, 9}) {
        table.rows.push_back({QStringLiteral("sor %1").arg(line)});
        table.lineOfRow.push_back(line);
    }
    return table;
}

struct ChoiceCase {
    const char* name;
    const char* list;
    std::vector<std::size_t> rows;
    const char* writtenBack;
};

class RowChoosing : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RowChoosing, TakesTheRowsInTheTablesOrderOnce)
{
    const ChoiceCase& c = GetParam();
    const table::Table table = sixRows();
    const std::vector<std::size_t> rows = fill::chooseRows(table.lineOfRow, QString::fromUtf8(c.list));
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(fill::rowListOf(table.lineOfRow, rows), QString::fromUtf8(c.writtenBack));
    // What is written back chooses the same rows again, so a log line can be pasted as it is; rows next to
    // each other in the table join into a range across lines that hold no row.
    EXPECT_EQ(fill::chooseRows(table.lineOfRow, fill::rowListOf(table.lineOfRow, rows)), rows);

    // A reading of the table asks row by row, and is told the same.
    const fill::RowList list(QString::fromUtf8(c.list));
    const fill::RowChosen chosen = fill::chosenAmong(rows);
    for (std::size_t row = 0; row < table.lineOfRow.size(); ++row) {
        const bool expected = std::find(rows.begin(), rows.end(), row) != rows.end();
        EXPECT_EQ(list.chooses(table.lineOfRow[row]), expected) << "line " << table.lineOfRow[row];
        EXPECT_EQ(chosen(row, table.lineOfRow[row]), expected) << "line " << table.lineOfRow[row];
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RowChoosing,
                         ::testing::Values(ChoiceCase{"EmptyIsAll", "", {0, 1, 2, 3, 4, 5}, "2-9"},
                                           ChoiceCase{"RangeAndSingle", "3-4, 9", {1, 2, 5}, "3-4,9"},
                                           ChoiceCase{"ToTheLastRow", "5-", {3, 4, 5}, "5-9"},
                                           ChoiceCase{"RangeOverAGap", "6-9", {4, 5}, "6-9"},
                                           ChoiceCase{"OverlapsAndOrderDoNotRepeat", "4,2-4,3", {0, 1, 2}, "2-4"}),
                         testsupport::CaseName{});

struct RefusalCase {
    const char* name;
    const char* list;
    const char* message;
};

class RowChoiceRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RowChoiceRefusal, NamesWhatCannotBeChosen)
{
    const RefusalCase& c = GetParam();
    try {
        fill::chooseRows(sixRows().lineOfRow, QString::fromUtf8(c.list));
        ADD_FAILURE() << "no error for " << c.list;
    } catch (const model::Error& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RowChoiceRefusal,
    ::testing::Values(
        RefusalCase{"NotANumber", "2-x",
                    "A sorok megadása nem értelmezhető: „2-x”. Így adja meg őket: 2-40,45 (vagy 120- az utolsó sorig)."},
        RefusalCase{"Backwards", "9-2",
                    "A sorok megadása nem értelmezhető: „9-2”. Így adja meg őket: 2-40,45 (vagy 120- az utolsó sorig)."},
        RefusalCase{"EmptyPart", "2,,3",
                    "A sorok megadása nem értelmezhető: „”. Így adja meg őket: 2-40,45 (vagy 120- az utolsó sorig)."},
        RefusalCase{"TheHeader", "1", "A táblázat 1. sora nem adatsor: nincs ilyen sor, vagy a fejléc, vagy üres."},
        RefusalCase{"ABlankLine", "8", "A táblázat 8. sora nem adatsor: nincs ilyen sor, vagy a fejléc, vagy üres."},
        RefusalCase{"RangeWithoutRows", "10-20", "A(z) „10-20” tartományban nincs adatsor."}),
    testsupport::CaseName{});

} // namespace
