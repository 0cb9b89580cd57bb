// Activation, the window-level Escape key and the exit command.
#include "tests/editor/StartFixture.h"

#include <QApplication>
#include <QTest>

namespace {

class Window : public testsupport::StartFixture {};

TEST_F(Window, ActivationRestoresTheCaptionAndPutsTheFocusOnTheTemplateList)
{
    editor::Start& window = open();
    QApplication::setActiveWindow(window.window());
    window.setCaption(QStringLiteral("más"));
    window.Text1(3).SetFocus();

    Q_EMIT window.Activate();

    EXPECT_EQ(window.Caption(), QStringLiteral("Brevaro"));
    EXPECT_TRUE(window.cmbNyomtatvanyok.hasFocus());
}

TEST_F(Window, EscapeHidesTheNameEditorAndChangesNothingElse)
{
    editor::Start& window = open();
    QApplication::setActiveWindow(window.window());
    window.txtMezonev(0).setVisible(true);
    window.Text1(2).SetFocus();

    QTest::keyClick(window.Text1(2).widget(), Qt::Key_Escape);

    EXPECT_FALSE(window.txtMezonev(0).Visible());
    QTest::keyClick(window.Text1(2).widget(), Qt::Key_Escape);
    EXPECT_FALSE(window.txtMezonev(0).Visible());
    EXPECT_EQ(window.lbMezonev(2).Caption(), QStringLiteral("Mezőnév 3:"));
}

TEST_F(Window, TheExitCommandClosesTheWindowWithoutAQuestion)
{
    editor::Start& window = open();
    ASSERT_TRUE(window.window()->isVisible());

    Q_EMIT window.mnuEnd->Click();

    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_TRUE(dialogs_.messages().empty());
}

} // namespace
