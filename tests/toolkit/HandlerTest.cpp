/*
 * Checks that toolkit::runHandler turns an exception that escapes an event handler into a message
 * box and lets later handlers run, and that toolkit::onEvent connects a control's event to a
 * handler under the same catching. ScriptedDialogs records each message box as it is asked for, so
 * the tests read prompt, icon and title back from dialogs.messages() in the order the failures
 * happened. TestWindow hosts the controls and must be shown before the simulated mouse input
 * reaches the label.
 */
#include "tests/support/ScriptedDialogs.h"
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Buttons.h"
#include "toolkit/controls/Label.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Error.h"
#include "toolkit/events/Handler.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using toolkittest::TestWindow;
using testsupport::ScriptedDialogs;

// A failure that escapes a handler stops that handler only: its message is shown as it stands and
// the next event runs as usual.
TEST(HandlerTest, AFailureBecomesAMessageAndTheProgramGoesOn)
{
    ScriptedDialogs dialogs;
    toolkit::runHandler([] { throw toolkit::Error(QStringLiteral("A kép nem tölthető be: /tmp/ő.jpg")); });
    // An exception that is not a toolkit::Error is shown by its own text and gets the critical
    // icon, the same as an error.
    toolkit::runHandler([] { throw std::invalid_argument("Type mismatch"); });
    toolkit::runHandler(
        [] { throw toolkit::Error(QStringLiteral("Nincs mit nyomtatni."), toolkit::Error::Kind::Notice); });
    bool ran = false;
    toolkit::runHandler([&] { ran = true; });
    EXPECT_TRUE(ran);

    // Three of the four handlers throw, so there are three messages; the fourth ran and added
    // none.
    ASSERT_EQ(dialogs.messages().size(), 3U);
    EXPECT_EQ(dialogs.messages()[0].prompt, QStringLiteral("A kép nem tölthető be: /tmp/ő.jpg"));
    EXPECT_EQ(dialogs.messages()[0].style.icon, toolkit::vbCritical);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Brevaro"));
    EXPECT_EQ(dialogs.messages()[1].prompt, QStringLiteral("Type mismatch"));
    EXPECT_EQ(dialogs.messages()[1].style.icon, toolkit::vbCritical);
    // A notice reports no failure: the information icon.
    EXPECT_EQ(dialogs.messages()[2].prompt, QStringLiteral("Nincs mit nyomtatni."));
    EXPECT_EQ(dialogs.messages()[2].style.icon, toolkit::vbInformation);
}

// onEvent runs a control's handler under runHandler, with the event's arguments.
TEST(HandlerTest, OnEventPassesArgumentsAndCatchesFailures)
{
    ScriptedDialogs dialogs;
    TestWindow window;
    toolkit::CommandButton button(window.client());
    toolkit::Label label(window.client());
    label.Move(1500.0F, 750.0F, 900.0F, 450.0F);
    int presses = 0;
    toolkit::onEvent(&button, &toolkit::CommandButton::Click, &button, [&] {
        ++presses;
        throw toolkit::Error(QStringLiteral("Nincs nyomtató."));
    });
    std::vector<float> xs;
    toolkit::onEvent(&label, &toolkit::Control::MouseDown, &label,
                     [&](int mask, int, float x, float) { xs.push_back(static_cast<float>(mask) * 1000.0F + x); });

    // Each setValue(true) fires Click, and each throw becomes its own message, so messages()[1]
    // comes from the second press.
    button.setValue(true);
    button.setValue(true);
    EXPECT_EQ(presses, 2);
    ASSERT_EQ(dialogs.messages().size(), 2U);
    EXPECT_EQ(dialogs.messages()[1].prompt, QStringLiteral("Nincs nyomtató."));

    window.show();
    QTest::mousePress(label.widget(), Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseRelease(label.widget(), Qt::RightButton, {}, QPoint(3, 3));
    // The press is 3 pixels into the label, which is 45 twips at 15 twips a pixel, and the right
    // button gives mask 2, so the handler stores 2 * 1000 + 45 = 2045.
    EXPECT_EQ(xs, std::vector<float>{2045.0F});
}

} // namespace
