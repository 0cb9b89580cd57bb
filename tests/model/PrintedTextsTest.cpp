// What each field prints: its own text, or what its kind makes of the other fields, the date and the page.
#include "model/Error.h"
#include "model/PrintedTexts.h"

#include <gtest/gtest.h>

namespace {

using model::Form;

// Field numbers here count from 1, as the messages print them, while field() takes an index from
// 0.
Form formWith(std::initializer_list<std::pair<int, QString>> texts)
{
    Form form;
    for (const auto& [number, text] : texts)
        form.field(number - 1).text = text;
    return form;
}

// printedTexts gives one text per field in field order, and `number - 1` picks that field's entry.
// The default moment is used when the date and page do not matter.
QString printed(const Form& form, int number, const model::PrintMoment& moment = {})
{
    return model::printedTexts(form, moment).at(static_cast<std::size_t>(number - 1));
}

TEST(PrintedTextsTest, EachKindMakesItsText)
{
    // Field 5 gets a WordsOf source below, so its own typed text is replaced by the words and
    // never printed.
    Form form = formWith({{1, "Kiss Anna"}, {3, "12 345"}, {5, "typed, never printed"}});
    // The 3 names the field whose amount is spelled out. "12 345" is read with its space as a
    // group separator, and the suffix is appended after the words.
    form.field(4).extras.source = model::WordsOf{3, "", " forint", true};
    form.field(5).extras.source = model::TodaysDate{"yyyy.MM.dd."};
    form.field(6).extras.source = model::CopyOf{1};
    // Field 8 copies field 7, which copies field 1, so chained copies are followed to the end.
    form.field(7).extras.source = model::CopyOf{7}; // a copy of the copy above
    // The expected text follows the rule in the assertion message: 1001 + 2 pages × 5 = 1011,
    // written in six digits as "001011". On page 0 it is 1001, giving "001001".
    form.field(8).extras.source = model::Counter{1001, 5, 6};
    const model::PrintMoment third{QDate(2026, 12, 3), 2};

    EXPECT_EQ(printed(form, 1, third), "Kiss Anna");
    EXPECT_EQ(printed(form, 5, third), "Tizenkétezer-háromszáznegyvenöt forint");
    EXPECT_EQ(printed(form, 6, third), "2026.12.03.");
    EXPECT_EQ(printed(form, 7, third), "Kiss Anna");
    EXPECT_EQ(printed(form, 8, third), "Kiss Anna") << "a copy of a copy";
    EXPECT_EQ(printed(form, 9, third), "001011") << "next + 2 pages x step, six digits";
    EXPECT_EQ(printed(form, 9, {QDate(2026, 1, 1), 0}), "001001");
}

TEST(PrintedTextsTest, AmountsInWordsTakeGroupedNumbersAndLeaveAnEmptyAmountEmpty)
{
    Form form;
    form.field(4).extras.source = model::WordsOf{3, "azaz ", "", false};
    // Spaces and dots are both taken as group separators, so "1.001" is read as 1001. An empty or
    // all-space amount prints empty rather than raising an error.
    const std::pair<const char*, const char*> cases[] = {
        {"2 500 000", "azaz kétmillió-ötszázezer"}, {"1.001", "azaz ezeregy"}, {"  ", ""}, {"", ""}};
    for (const auto& [amount, words] : cases) {
        form.field(2).text = QString::fromUtf8(amount);
        EXPECT_EQ(printed(form, 5), QString::fromUtf8(words)) << amount;
    }
}

TEST(PrintedTextsTest, AKindThatCannotMakeItsTextNamesTheFields)
{
    struct Case {
        const char* what;
        QString amount;
        std::vector<const char*> named;
    };
    // Each message must contain every listed part in any order: both fields by number and name
    // and, for a decimal amount, the offending text in quotes.
    const Case cases[] = {
        {"a decimal amount", "12,5", {"5. mező (Betűvel)", "3. mező (Összeg)", "„12,5”"}},
        {"text", "sok", {"5. mező (Betűvel)", "3. mező (Összeg)"}},
        {"past the largest", "1 000 000 000 000", {"3. mező (Összeg)", "5. mező (Betűvel)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form form = formWith({{3, c.amount}});
        form.field(2).name = "Összeg";
        form.field(4).name = "Betűvel";
        form.field(4).extras.source = model::WordsOf{3, "", "", false};
        try {
            model::printedTexts(form, {});
            ADD_FAILURE() << "printed";
        } catch (const model::Error& error) {
            for (const char* name : c.named)
                EXPECT_TRUE(error.message().contains(QString::fromUtf8(name))) << error.message().toStdString();
        }
    }

    // Two fields copying each other form a loop, and printedTexts must raise Error rather than
    // follow it forever.
    Form circle;
    circle.field(0).extras.source = model::CopyOf{2};
    circle.field(1).extras.source = model::CopyOf{1};
    EXPECT_THROW(model::printedTexts(circle, {}), model::Error);
}

} // namespace
