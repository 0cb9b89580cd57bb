/*
 * Builds each control kind inside a test window, sets its caption or text, shows the window and
 * asks Qt's accessibility layer for the control's widget. It then compares the Name or Value text
 * with the expected string. Each row of the case table carries a factory, the field to read and
 * the expected text. The control is a local of the test body, so it is destroyed before the
 * fixture's window.
 */
#include "tests/support/CaseName.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Buttons.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/TextBox.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <functional>

namespace {

using toolkittest::TestWindow;
// One row of the table; `name` becomes the case's name.
struct AccessibleCase {
    const char* name;
    // Makes the control in the container, sets its caption or text and returns it.
    std::function<std::unique_ptr<toolkit::Control>(QWidget*)> make;
    // Name is read for the captioned controls and Value for the text box and the drop-down list.
    QAccessible::Text field;
    // It may differ from what was set: "&Nyomtatás" is expected as "Nyomtatás" with the access-key
    // marker gone, and "a\r\nb" as "a\nb".
    QString expected;
};

// T must be constructible from a QWidget* and have setCaption; the caption is captured by value,
// so the factory can run after this call returns.
template <typename T>
std::function<std::unique_ptr<toolkit::Control>(QWidget*)> captioned(QString caption)
{
    return [caption](QWidget* container) {
        auto control = std::make_unique<T>(container);
        control->setCaption(caption);
        return std::unique_ptr<toolkit::Control>(std::move(control));
    };
}

// The line mode goes to the constructor, so it is fixed before the text is set.
std::function<std::unique_ptr<toolkit::Control>(QWidget*)> textBox(toolkit::TextBox::Lines lines, QString text)
{
    return [lines, text](QWidget* container) {
        auto box = std::make_unique<toolkit::TextBox>(container, lines);
        box->setText(text);
        return std::unique_ptr<toolkit::Control>(std::move(box));
    };
}

// One item "4" is added first, so the list is not empty; the expected value is the text set
// afterwards, which matches no item.
std::function<std::unique_ptr<toolkit::Control>(QWidget*)> comboBox(QString text)
{
    return [text](QWidget* container) {
        auto combo = std::make_unique<toolkit::ComboBox>(container);
        combo->AddItem(QStringLiteral("4"));
        combo->setText(text);
        return std::unique_ptr<toolkit::Control>(std::move(combo));
    };
}

// A fresh TestWindow is made for each case, so no control from an earlier case remains in it.
class AccessibilityTest : public ::testing::TestWithParam<AccessibleCase> {
protected:
    TestWindow window;
};

// Each control's widget is reachable by assistive tools with its caption (access-key marker
// removed) as its name; a text box and a drop-down list give their text as their value.
TEST_P(AccessibilityTest, WidgetCarriesItsCaptionOrText)
{
    const auto control = GetParam().make(window.client());
    window.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->widget());
    // Stops the case when Qt gives no interface, so text() is never called through a null pointer.
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(GetParam().field), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibilityTest,
    ::testing::Values(
        AccessibleCase{"Label", captioned<toolkit::Label>(QStringLiteral("Mezőnév 1:")), QAccessible::Name,
                       QStringLiteral("Mezőnév 1:")},
        AccessibleCase{"CommandButton", captioned<toolkit::CommandButton>(QStringLiteral("&Nyomtatás")),
                       QAccessible::Name, QStringLiteral("Nyomtatás")},
        AccessibleCase{"OptionButton", captioned<toolkit::OptionButton>(QStringLiteral("A4-es")), QAccessible::Name,
                       QStringLiteral("A4-es")},
        AccessibleCase{"CheckBox", captioned<toolkit::CheckBox>(QStringLiteral("Logó")), QAccessible::Name,
                       QStringLiteral("Logó")},
        AccessibleCase{"Frame", captioned<toolkit::Frame>(QStringLiteral("Papírméret")), QAccessible::Name,
                       QStringLiteral("Papírméret")},
        AccessibleCase{"TextBox", textBox(toolkit::TextBox::Lines::Single, QStringLiteral("210")),
                       QAccessible::Value, QStringLiteral("210")},
        AccessibleCase{"MultiLineTextBox", textBox(toolkit::TextBox::Lines::Multi, QStringLiteral("a\r\nb")),
                       QAccessible::Value, QStringLiteral("a\nb")},
        AccessibleCase{"ComboBox", comboBox(QStringLiteral("Times New Roman")), QAccessible::Value,
                       QStringLiteral("Times New Roman")}),
    testsupport::CaseName());

} // namespace
