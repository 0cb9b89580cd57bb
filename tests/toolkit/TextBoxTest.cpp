#include "tests/support/CaseName.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/TextBox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using toolkittest::TestWindow;
using Lines = toolkit::TextBox::Lines;

struct LinesCase {
    const char* name;
    Lines lines;
};

class TextBoxTest : public ::testing::TestWithParam<LinesCase> {
protected:
    TextBoxTest()
    {
        box.Move(1800.0F, 1260.0F, 7995.0F, 1065.0F);
    }

    TestWindow window;
    toolkit::TextBox box{window.client(), GetParam().lines};
    QSignalSpy changes{&box, &toolkit::TextBox::Change};
};

// Setting the text from code raises Change once, as typing does; the handler already reads the
// new text.
TEST_P(TextBoxTest, SettingTextRaisesChangeOnce)
{
    QString seen;
    QObject::connect(&box, &toolkit::TextBox::Change, [&] { seen = box.Text(); });
    for (const QString& text : {QStringLiteral("Kovács Ödön"), QStringLiteral(""), QStringLiteral("1234")}) {
        changes.clear();
        box.setText(text);
        EXPECT_EQ(changes.count(), 1) << text.toStdString();
        EXPECT_EQ(box.Text(), text);
        EXPECT_EQ(seen, text);
    }
}

TEST_P(TextBoxTest, TypingRaisesChangeForEachCharacter)
{
    window.show();
    box.SetFocus();
    QTest::keyClicks(box.widget(), QStringLiteral("abc"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    EXPECT_EQ(changes.count(), 3);
}

TEST_P(TextBoxTest, SelectionCoversTheWholeText)
{
    box.setText(QStringLiteral("Mezőnév 1:"));
    box.setSelection(0, 10);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 10);
    box.setSelection(3, 2);
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelLength(), 2);
}

// Past its most characters a box keeps what fits: typed, pasted in the middle, or set from code.
TEST_P(TextBoxTest, MaxLengthKeepsWhatFits)
{
    box.setMaxLength(5);
    box.setText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcde"));

    box.setText(QStringLiteral("abc"));
    window.show();
    box.SetFocus();
    box.setSelection(1, 0);
    QTest::keyClicks(box.widget(), QStringLiteral("XYZ"));
    EXPECT_EQ(box.Text(), QStringLiteral("aXYbc"));
    EXPECT_EQ(box.Text().size(), box.MaxLength());

    changes.clear();
    QTest::keyClicks(box.widget(), QStringLiteral("Q"));
    EXPECT_EQ(box.Text(), QStringLiteral("aXYbc"));
    EXPECT_LE(changes.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, TextBoxTest,
                         ::testing::Values(LinesCase{"SingleLine", Lines::Single}, LinesCase{"MultiLine", Lines::Multi}),
                         testsupport::CaseName());

// A multi-line box gives and takes its line breaks as CR LF, whether set or typed.
TEST(MultiLineTextBoxTest, LineBreaksAreCrLf)
{
    TestWindow window;
    toolkit::TextBox box(window.client(), Lines::Multi);
    box.Move(1800.0F, 1260.0F, 7995.0F, 1065.0F);
    box.setText(QStringLiteral("first\r\nsecond\r\n\r\nfourth"));
    EXPECT_EQ(box.Text(), QStringLiteral("first\r\nsecond\r\n\r\nfourth"));

    box.setText(QString());
    window.show();
    box.SetFocus();
    QTest::keyClicks(box.widget(), QStringLiteral("one"));
    QTest::keyClick(box.widget(), Qt::Key_Return);
    QTest::keyClicks(box.widget(), QStringLiteral("two"));
    EXPECT_EQ(box.Text(), QStringLiteral("one\r\ntwo"));
}

// A line break takes two of a multi-line box's characters, as the stored text keeps CR LF.
TEST(MultiLineTextBoxTest, MaxLengthCountsLineBreaksAsTwo)
{
    TestWindow window;
    toolkit::TextBox box(window.client(), Lines::Multi);
    box.setMaxLength(6);
    box.setText(QStringLiteral("ab\r\ncdef"));
    EXPECT_EQ(box.Text(), QStringLiteral("ab\r\ncd"));
    window.show();
    box.SetFocus();
    QTest::keyClick(box.widget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box.widget(), Qt::Key_Return);
    EXPECT_EQ(box.Text(), QStringLiteral("ab\r\ncd"));
}

} // namespace
