// Splitting texts into print lines: the printer's own line breaks and the multi-line field's lines.
#include "printing/MultiLineField.h"
#include "toolkit/printer/LineBreaks.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct LinesCase {
    const char* name;
    const char* text;
    QStringList lines;
};

class SplitAtLineBreaks : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SplitAtLineBreaks, EveryKindOfBreakEndsALine)
{
    EXPECT_EQ(toolkit::splitAtLineBreaks(QString::fromUtf8(GetParam().text)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitAtLineBreaks,
    ::testing::Values(LinesCase{"Empty", "", {""}}, LinesCase{"NoBreak", "abc", {"abc"}},
                      LinesCase{"CrLf", "a\r\nb", {"a", "b"}}, LinesCase{"Lf", "a\nb", {"a", "b"}},
                      LinesCase{"Cr", "a\rb", {"a", "b"}}, LinesCase{"CrLfAtTheEnd", "a\r\n", {"a", ""}},
                      LinesCase{"LfThenCr", "a\n\rb", {"a", "", "b"}},
                      LinesCase{"TwoCrLfsAlone", "\r\n\r\n", {"", "", ""}},
                      LinesCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
                      LinesCase{"SpacesAndTabKept", " a \tb ", {" a \tb "}}),
    testsupport::CaseName());

class MultiLineFieldLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(MultiLineFieldLines, LinesTrimmedOfSpacesWithNoneAfterTheLastBreak)
{
    EXPECT_EQ(printing::multiLineFieldLines(QString::fromUtf8(GetParam().text)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MultiLineFieldLines,
    ::testing::Values(LinesCase{"OneLine", "abc", {"abc"}}, LinesCase{"SpacesTrimmed", "  abc  ", {"abc"}},
                      LinesCase{"EachLineTrimmed", "abc\r\n  def  ", {"abc", "def"}},
                      // A text ending with a line break prints each line once, nothing after it.
                      LinesCase{"BreakAtTheEnd", "abc\r\ndef\r\n", {"abc", "def"}},
                      LinesCase{"TwoBreaksAtTheEnd", "abc\r\n\r\n", {"abc", ""}},
                      // An empty line inside the text stays as an empty print line.
                      LinesCase{"EmptyLineInside", "abc\r\n\r\ndef", {"abc", "", "def"}},
                      // Lone breaks that did not come from typing end a line like CR LF.
                      LinesCase{"LoneLfAndCr", "a\nb\rc", {"a", "b", "c"}},
                      LinesCase{"LoneCrAtTheEnd", "abc\r", {"abc"}}, LinesCase{"OnlyABreak", "\r\n", {""}},
                      // Only spaces are trimmed; a tab stays.
                      LinesCase{"TabKept", "\tabc \r\n x", {"\tabc", "x"}},
                      LinesCase{"SpacesAfterTheLastBreak", "abc\r\n ", {"abc", ""}}),
    testsupport::CaseName());

} // namespace
