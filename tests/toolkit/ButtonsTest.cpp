/*
 * Drives the toolkit's buttons through their Value and Click members. One parameterised fixture
 * builds two frames of three option buttons, with a signal spy on each option's Click. It selects
 * options in the first frame either by mouse or from code. It then checks that only the chosen
 * option is on, that only it raised Click, and that the second frame stays as it was. Plain tests
 * cover setValue(false) on an option, a command button's immediate Click, a disabled button
 * ignoring the mouse, and the check box's 0/1 toggle.
 */
#include "tests/support/CaseName.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Buttons.h"
#include "toolkit/controls/Frame.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>

namespace {

using toolkittest::TestWindow;
// Two frames of three options each, like the paper size and the print orientation groups.
struct SelectCase {
    const char* name;
    // True clicks the widget at pixel (5, 5); false calls setValue(true).
    bool byMouse;
};

class OptionGroupsTest : public ::testing::TestWithParam<SelectCase> {
protected:
    // Options per frame; the second array dimension, 2, is the number of frames.
    static constexpr std::size_t Count = 3;

    // Frames sit 1500 twips apart, group 0 at y 150 and group 1 at 1650; options sit 900 apart at
    // x 150, 1050 and 1950, each 765 wide so none overlap. Each option's parent is its frame's
    // inside(), and that parent is what keeps the two groups apart.
    OptionGroupsTest()
    {
        for (std::size_t group = 0; group < 2; ++group) {
            frames[group] = std::make_unique<toolkit::Frame>(window.client());
            frames[group]->Move(180.0F, 150.0F + 1500.0F * static_cast<float>(group), 2805.0F, 1365.0F);
            for (std::size_t i = 0; i < Count; ++i) {
                auto& option = options[group][i];
                option = std::make_unique<toolkit::OptionButton>(frames[group]->inside());
                option->Move(150.0F + 900.0F * static_cast<float>(i), 300.0F, 765.0F, 225.0F);
                option->setCaption(QStringLiteral("Option %1").arg(i));
                clicks[group][i] = std::make_unique<QSignalSpy>(option.get(), &toolkit::OptionButton::Click);
            }
        }
    }

    // Selects an option the way the case asks: a mouse click or Value from code.
    void select(toolkit::OptionButton& option)
    {
        if (GetParam().byMouse) {
            QTest::mouseClick(option.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            option.setValue(true);
        }
    }

    // Members are destroyed in reverse order: spies, then options, then frames, then the window,
    // so no spy outlives its option.
    TestWindow window;
    std::array<std::unique_ptr<toolkit::Frame>, 2> frames;
    std::array<std::array<std::unique_ptr<toolkit::OptionButton>, Count>, 2> options;
    std::array<std::array<std::unique_ptr<QSignalSpy>, Count>, 2> clicks;
};

// Selecting the option that is already selected raises its Click again.
TEST_P(OptionGroupsTest, SelectingClearsSiblingsOnlyAndRaisesItsClick)
{
    // Presets the second group before showing the window; the spies are cleared afterwards so a
    // Click from this setup is not counted.
    options[1][2]->setValue(true);
    window.show();
    for (auto& spies : clicks) {
        for (auto& spy : spies) {
            spy->clear();
        }
    }

    // Option 2 is chosen twice in a row to check that reselecting the selected option still raises
    // Click.
    for (const std::size_t chosen : {0U, 2U, 2U, 1U}) {
        bool valueInClick = false;
        // The handler reads Value while Click is being raised, proving the option is already on at
        // that moment; it is disconnected after each round so each round's handler watches only
        // its own choice.
        const auto connection = QObject::connect(options[0][chosen].get(), &toolkit::OptionButton::Click,
                                                 [&] { valueInClick = options[0][chosen]->Value(); });
        select(*options[0][chosen]);
        QObject::disconnect(connection);
        EXPECT_TRUE(valueInClick) << chosen;
        for (std::size_t i = 0; i < Count; ++i) {
            EXPECT_EQ(options[0][i]->Value(), i == chosen) << chosen << " option " << i;
            EXPECT_EQ(clicks[0][i]->count(), i == chosen ? 1 : 0) << chosen << " option " << i;
            // Cleared every round so each count covers one selection: for chosen 2, option 2 must
            // show 1 and options 0 and 1 must show 0.
            clicks[0][i]->clear();
        }
        // The other frame's group is left as it was.
        EXPECT_TRUE(options[1][2]->Value());
        EXPECT_FALSE(options[1][0]->Value());
        for (auto& spy : clicks[1]) {
            EXPECT_EQ(spy->count(), 0);
        }
    }
}

// Runs the group test twice, as ByMouse and ByCode.
INSTANTIATE_TEST_SUITE_P(Ways, OptionGroupsTest,
                         ::testing::Values(SelectCase{"ByMouse", true}, SelectCase{"ByCode", false}), testsupport::CaseName());

// Value false clears the option, even the selected one of its group, and raises nothing.
TEST(OptionButtonTest, ValueFalseClearsIt)
{
    // Both options share window.client() as their parent, which makes them one group.
    TestWindow window;
    toolkit::OptionButton a4(window.client());
    toolkit::OptionButton a5(window.client());
    a4.setValue(true);
    QSignalSpy clicks(&a4, &toolkit::OptionButton::Click);
    a4.setValue(false);
    EXPECT_FALSE(a4.Value());
    EXPECT_FALSE(a5.Value());
    EXPECT_EQ(clicks.count(), 0);
    // And the group still works afterwards.
    a5.setValue(true);
    a4.setValue(true);
    EXPECT_TRUE(a4.Value());
    EXPECT_FALSE(a5.Value());
}

// Pressing a button from code runs its Click before setValue returns; false presses nothing.
TEST(CommandButtonTest, ValueTrueRunsClickAtOnce)
{
    TestWindow window;
    toolkit::CommandButton button(window.client());
    int runs = 0;
    QObject::connect(&button, &toolkit::CommandButton::Click, [&] { ++runs; });
    button.setValue(true);
    EXPECT_EQ(runs, 1);
    button.setValue(false);
    EXPECT_EQ(runs, 1);
    button.setValue(true);
    EXPECT_EQ(runs, 2);
}

TEST(CommandButtonTest, MouseClickRaisesClickUnlessDisabled)
{
    TestWindow window;
    toolkit::CommandButton button(window.client());
    // Y is 9000 - 6000, that is 3000 twips.
    button.Move(7470.0F, 9000.0F - 6000.0F, 2445.0F, 825.0F);
    button.setCaption(QStringLiteral("&Nyomtatás"));
    QSignalSpy clicks(&button, &toolkit::CommandButton::Click);
    window.show();
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // A disabled button takes no mouse click: the count stays at 1.
    button.setEnabled(false);
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(button.Enabled());
}

TEST(CheckBoxTest, ValueIsZeroOrOneAndAClickToggles)
{
    TestWindow window;
    toolkit::CheckBox check(window.client());
    check.Move(150.0F, 150.0F, 225.0F, 225.0F);
    QSignalSpy clicks(&check, &toolkit::CheckBox::Click);
    EXPECT_EQ(check.Value(), 0);
    check.setValue(1);
    EXPECT_EQ(check.Value(), 1);
    check.setValue(0);
    EXPECT_EQ(check.Value(), 0);
    window.show();
    // Each click flips the value, 0 to 1 and then back to 0, and raises Click once.
    QTest::mouseClick(check.widget(), Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_EQ(check.Value(), 1);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(check.widget(), Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_EQ(check.Value(), 0);
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
