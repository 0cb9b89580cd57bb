#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using toolkittest::TestWindow;
class ComboBoxTest : public ::testing::Test {
protected:
    ComboBoxTest()
    {
        combo.Move(6090.0F, 3000.0F, 1500.0F, 315.0F);
        for (const char* size : {"4", "6", "8", "10", "12", "14", "16", "18"}) {
            combo.AddItem(QString::fromLatin1(size));
        }
    }

    QComboBox* qtCombo() const { return static_cast<QComboBox*>(combo.widget()); }

    TestWindow window;
    toolkit::ComboBox combo{window.client()};
    QSignalSpy clicks{&combo, &toolkit::ComboBox::Click};
};

TEST_F(ComboBoxTest, AddingItemsLeavesTheEditLineAlone)
{
    combo.setText(QStringLiteral("12"));
    combo.AddItem(QStringLiteral("20"));
    EXPECT_EQ(combo.Text(), QStringLiteral("12"));
    EXPECT_EQ(combo.ListCount(), 9);
    EXPECT_EQ(combo.List(8), QStringLiteral("20"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
}

// Setting the text from code fills the edit line only: nothing selected, no Click, whether the text
// matches an item or not.
TEST_F(ComboBoxTest, SettingTextSelectsNothingAndRaisesNoClick)
{
    window.show();
    for (const QString& text : {QStringLiteral("12"), QStringLiteral("47"), QStringLiteral(""), QStringLiteral("4")}) {
        combo.setText(text);
        EXPECT_EQ(combo.Text(), text);
        EXPECT_EQ(combo.ListIndex(), -1) << text.toStdString();
    }
    EXPECT_EQ(clicks.count(), 0);
}

// A choice from the open list by mouse raises Click once, with the item in the edit line.
TEST_F(ComboBoxTest, ChoosingAnItemByMouseRaisesClick)
{
    combo.setText(QStringLiteral("12"));
    QString seen;
    QObject::connect(&combo, &toolkit::ComboBox::Click, [&] { seen = combo.Text(); });
    window.show();
    qtCombo()->showPopup();
    QAbstractItemView* list = qtCombo()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(6, 0));
    // A release too soon after the list opened is taken as the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(seen, QStringLiteral("16"));
    EXPECT_EQ(combo.Text(), QStringLiteral("16"));
    EXPECT_EQ(combo.ListIndex(), 6);
}

// The arrow keys on the closed list choose the next item and raise Click.
TEST_F(ComboBoxTest, ArrowKeyOnTheClosedListRaisesClick)
{
    window.show();
    combo.SetFocus();
    QTest::keyClick(combo.widget(), Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(combo.Text(), QStringLiteral("4"));
    QTest::keyClick(combo.widget(), Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(combo.Text(), QStringLiteral("6"));
    EXPECT_EQ(combo.ListIndex(), 1);
}

// Typing into the edit line and pressing Enter neither adds an item nor raises Click, also when
// the typed text equals an item.
TEST_F(ComboBoxTest, TypingAndEnterAddNothingAndRaiseNoClick)
{
    window.show();
    for (const QString& typed : {QStringLiteral("13"), QStringLiteral("12")}) {
        combo.setText(QString());
        combo.SetFocus();
        QTest::keyClicks(combo.widget(), typed);
        QTest::keyClick(combo.widget(), Qt::Key_Return);
        EXPECT_EQ(combo.Text(), typed);
        EXPECT_EQ(combo.ListCount(), 8) << typed.toStdString();
        EXPECT_EQ(clicks.count(), 0) << typed.toStdString();
    }
}

// Leaving the list with a text that matches an item, set from code or typed, chooses nothing.
TEST_F(ComboBoxTest, LeavingTheEditLineRaisesNoClick)
{
    toolkit::ComboBox other(window.client());
    window.show();
    combo.setText(QStringLiteral("12"));
    combo.SetFocus();
    other.SetFocus();
    combo.SetFocus();
    QTest::keyClick(combo.widget(), Qt::Key_Backspace);
    QTest::keyClicks(combo.widget(), QStringLiteral("4"));
    QTest::keyClick(combo.widget(), Qt::Key_Tab);
    EXPECT_FALSE(combo.hasFocus());
    EXPECT_EQ(combo.Text(), QStringLiteral("14"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ComboBoxTest, ClearEmptiesListAndEditLine)
{
    combo.setText(QStringLiteral("12"));
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Text(), QString());
    EXPECT_EQ(clicks.count(), 0);
}

QStringList itemsOf(const toolkit::ComboBox& combo)
{
    QStringList listed;
    for (int i = 0; i < combo.ListCount(); ++i) {
        listed << combo.List(i);
    }
    return listed;
}

// A sorted list keeps its items in alphabetical order, letter case aside, whatever order they come in,
// whether they come one by one or in one fill; items alike keep the order they came in.
TEST(SortedComboBoxTest, KeepsAlphabeticalOrder)
{
    const QStringList fonts = {"Times New Roman", "arial", "DejaVu Sans",      "Courier New", "Arial Black",
                               "Zapf Dingbats",   "ARIAL", "Liberation Serif", "courier",     "Times New Roman"};
    const QStringList expected = {"arial",           "ARIAL",           "Arial Black",     "courier",
                                  "Courier New",     "DejaVu Sans",     "Liberation Serif", "Times New Roman",
                                  "Times New Roman", "Zapf Dingbats"};
    for (const bool oneFill : {false, true}) {
        SCOPED_TRACE(oneFill ? "one fill" : "one by one");
        TestWindow window;
        toolkit::ComboBox combo(window.client());
        combo.setSorted(true);
        combo.setText(QStringLiteral("Times New Roman"));
        if (oneFill) {
            combo.AddItem(fonts.front());
            combo.AddItems(fonts.mid(1));
        } else {
            for (const QString& font : fonts) {
                combo.AddItem(font);
            }
        }
        EXPECT_EQ(itemsOf(combo), expected);
        EXPECT_EQ(combo.Text(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(combo.ListIndex(), -1);
    }
}

// Many items in one fill, and one removed, leave the edit line and the choice alone and raise nothing.
TEST_F(ComboBoxTest, AddingManyAndRemovingOneLeaveTheEditLineAlone)
{
    combo.setText(QStringLiteral("gépelt"));
    combo.AddItems({QStringLiteral("20"), QStringLiteral("22")});
    EXPECT_EQ(itemsOf(combo), (QStringList{"4", "6", "8", "10", "12", "14", "16", "18", "20", "22"}));
    combo.RemoveItem(0);
    EXPECT_EQ(itemsOf(combo), (QStringList{"6", "8", "10", "12", "14", "16", "18", "20", "22"}));
    EXPECT_EQ(combo.Text(), QStringLiteral("gépelt"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
}

} // namespace
