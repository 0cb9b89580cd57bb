// Splitting texts into print lines: the printer's own line breaks and the multi-line field's lines.
#include "printing/MultiLineField.h"
#include "toolkit/printer/LineBreaks.h"

#include <gtest/gtest.h>

namespace {

struct LinesCase {
    const char* text;
    QStringList lines;
};

void PrintTo(const LinesCase& c, std::ostream* out)
{
    *out << '"' << QString::fromUtf8(c.text).toUtf8().toPercentEncoding(" ").toStdString() << '"';
}

class SplitAtLineBreaks : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SplitAtLineBreaks, EveryKindOfBreakEndsALine)
{
    EXPECT_EQ(toolkit::splitAtLineBreaks(QString::fromUtf8(GetParam().text)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitAtLineBreaks,
                         ::testing::Values(LinesCase{"", {""}}, LinesCase{"abc", {"abc"}},
                                           LinesCase{"a\r\nb", {"a", "b"}}, LinesCase{"a\nb", {"a", "b"}},
                                           LinesCase{"a\rb", {"a", "b"}}, LinesCase{"a\r\n", {"a", ""}},
                                           LinesCase{"a\n\rb", {"a", "", "b"}}, LinesCase{"\r\n\r\n", {"", "", ""}},
                                           LinesCase{"a\r\r\nb", {"a", "", "b"}},
                                           LinesCase{" a \tb ", {" a \tb "}}));

class MultiLineFieldLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(MultiLineFieldLines, LinesTrimmedOfSpacesWithNoneAfterTheLastBreak)
{
    EXPECT_EQ(printing::multiLineFieldLines(QString::fromUtf8(GetParam().text)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MultiLineFieldLines,
    ::testing::Values(LinesCase{"abc", {"abc"}}, LinesCase{"  abc  ", {"abc"}},
                      LinesCase{"abc\r\n  def  ", {"abc", "def"}},
                      // A text ending with a line break prints each line once, nothing after it.
                      LinesCase{"abc\r\ndef\r\n", {"abc", "def"}}, LinesCase{"abc\r\n\r\n", {"abc", ""}},
                      // An empty line inside the text stays as an empty print line.
                      LinesCase{"abc\r\n\r\ndef", {"abc", "", "def"}},
                      // Lone breaks that did not come from typing end a line like CR LF.
                      LinesCase{"a\nb\rc", {"a", "b", "c"}}, LinesCase{"abc\r", {"abc"}},
                      LinesCase{"\r\n", {""}},
                      // Only spaces are trimmed; a tab stays.
                      LinesCase{"\tabc \r\n x", {"\tabc", "x"}}, LinesCase{"abc\r\n ", {"abc", ""}}));

} // namespace
