#include "tests/support/CaseName.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Frame.h"
#include "toolkit/controls/TextBox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using toolkittest::TestWindow;
// Two text boxes, the second inside a frame, like the name editor and the settings panel.
class FocusKeysTest : public ::testing::Test {
protected:
    FocusKeysTest()
    {
        first.Move(1800.0F, 1260.0F, 3705.0F, 285.0F);
        frame.Move(180.0F, 3000.0F, 2805.0F, 1365.0F);
        second.Move(960.0F, 630.0F, 495.0F, 285.0F);
    }

    TestWindow window;
    toolkit::TextBox first{window.client()};
    toolkit::Frame frame{window.client()};
    toolkit::TextBox second{frame.inside()};
};

// Focus moves raise LostFocus on the control left and GotFocus on the one entered, from code, by
// the Tab key and by a mouse click.
TEST_F(FocusKeysTest, FocusMovesRaiseLostAndGotFocus)
{
    QSignalSpy firstGot(&first, &toolkit::Control::GotFocus);
    QSignalSpy firstLost(&first, &toolkit::Control::LostFocus);
    QSignalSpy secondGot(&second, &toolkit::Control::GotFocus);
    QSignalSpy secondLost(&second, &toolkit::Control::LostFocus);
    window.show();

    first.SetFocus();
    EXPECT_EQ(firstGot.count(), 1);
    EXPECT_TRUE(first.hasFocus());

    QTest::mouseClick(second.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(firstLost.count(), 1);
    EXPECT_EQ(secondGot.count(), 1);
    EXPECT_TRUE(second.hasFocus());

    QTest::keyClick(second.widget(), Qt::Key_Tab);
    EXPECT_EQ(secondLost.count(), 1);
    EXPECT_EQ(firstGot.count(), 2);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int keyCode;
    int shift;
    int keyAscii; // 0: the key types no character
};

class KeyEventsTest : public FocusKeysTest, public ::testing::WithParamInterface<KeyCase> {};

// A key press on the focused control raises KeyDown with its code and shift mask once, and KeyPress
// with the character typed, also for the keys a text box passes on to its container.
TEST_P(KeyEventsTest, KeyDownAndKeyPressOnceOnTheFocusedControl)
{
    const KeyCase& c = GetParam();
    QSignalSpy downs(&second, &toolkit::Control::KeyDown);
    QSignalSpy presses(&second, &toolkit::Control::KeyPress);
    QSignalSpy frameDowns(&frame, &toolkit::Control::KeyDown);
    QSignalSpy otherDowns(&first, &toolkit::Control::KeyDown);
    window.show();
    second.SetFocus();
    QTest::keyClick(second.widget(), c.key, c.modifiers);

    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), c.keyCode);
    EXPECT_EQ(downs.at(0).at(1).toInt(), c.shift);
    if (c.keyAscii == 0) {
        EXPECT_EQ(presses.count(), 0);
    } else {
        ASSERT_EQ(presses.count(), 1);
        EXPECT_EQ(presses.at(0).at(0).toInt(), c.keyAscii);
    }
    EXPECT_EQ(frameDowns.count(), 0);
    EXPECT_EQ(otherDowns.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyEventsTest,
    ::testing::Values(KeyCase{"Escape", Qt::Key_Escape, {}, toolkit::vbKeyEscape, 0, 27},
                      KeyCase{"Enter", Qt::Key_Return, {}, toolkit::vbKeyReturn, 0, 13},
                      KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, toolkit::vbKeyReturn, 0, 13},
                      KeyCase{"LetterA", Qt::Key_A, {}, 65, 0, 'a'},
                      KeyCase{"Digit", Qt::Key_5, {}, 53, 0, '5'},
                      KeyCase{"Space", Qt::Key_Space, {}, 32, 0, ' '},
                      KeyCase{"Shift", Qt::Key_Shift, {}, 16, toolkit::vbShiftMask, 0},
                      KeyCase{"Home", Qt::Key_Home, {}, 36, 0, 0},
                      KeyCase{"Left", Qt::Key_Left, {}, 37, 0, 0},
                      KeyCase{"Down", Qt::Key_Down, {}, 40, 0, 0},
                      KeyCase{"Delete", Qt::Key_Delete, {}, 46, 0, 0},
                      KeyCase{"F1", Qt::Key_F1, {}, 112, 0, 0},
                      KeyCase{"MediaKey", Qt::Key_MediaPlay, {}, 0, 0, 0}),
    testsupport::CaseName());

} // namespace
