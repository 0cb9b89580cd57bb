#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Color.h"
#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/TextBox.h"

#include <gtest/gtest.h>

namespace {

using toolkittest::TestWindow;
TEST(ColourTest, RgbNumbersReadAsRedGreenBlue)
{
    EXPECT_EQ(toolkit::rgb(0xFF0000U), QColor(255, 0, 0));
    EXPECT_EQ(toolkit::rgb(0x0000C0U), QColor(0, 0, 0xC0));
    EXPECT_EQ(toolkit::rgb(0x00C000U), QColor(0, 0xC0, 0));
    EXPECT_EQ(toolkit::rgb(0x123456U).name(), QStringLiteral("#123456"));
}

// A control keeps its colours as set and paints with them: a text box's background while a field
// label is dragged, a label's text while its field is typed.
TEST(ColourTest, ControlsKeepAndShowTheirColours)
{
    TestWindow window;
    toolkit::TextBox box(window.client());
    toolkit::Label label(window.client());
    box.setBackColor(toolkit::rgb(0xFFFF00U));
    label.setForeColor(toolkit::rgb(0x0000FFU));
    EXPECT_EQ(box.BackColor(), QColor(255, 255, 0));
    EXPECT_EQ(label.ForeColor(), QColor(0, 0, 255));
    EXPECT_EQ(box.widget()->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(label.widget()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// A frame's caption colour stays on the caption: the controls inside keep their own text colour.
TEST(ColourTest, FrameCaptionColourIsNotInherited)
{
    TestWindow window;
    toolkit::Frame frame(window.client());
    toolkit::Label inside(frame.inside());
    const QColor before = inside.widget()->palette().color(QPalette::WindowText);
    frame.setCaption(QStringLiteral("Papírméret"));
    frame.setCaptionColor(toolkit::rgb(0x0000C0U));
    EXPECT_EQ(frame.widget()->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
    EXPECT_EQ(inside.widget()->palette().color(QPalette::WindowText), before);
}

} // namespace
