// Activation, the window-level Escape key and the exit command.
#include "tests/editor/StartFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class Window : public editortest::StartFixture {};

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

// The About command shows the About window modally over the main window; once it is closed with
// OK, the main window's caption is "Brevaro" again and the focus is back on the template list.
TEST_F(Window, AfterTheAboutWindowClosesTheCaptionAndFocusComeBack)
{
    editor::Start& window = open();
    QApplication::setActiveWindow(window.window());
    window.Text1(5).SetFocus();
    QString aboutCaption;
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        aboutCaption = about->windowTitle();
        window.setCaption(QStringLiteral("más"));
        for (QPushButton* button : about->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("OK")) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });

    Q_EMIT window.mnuNevjegy->Click();

    EXPECT_EQ(aboutCaption, QStringLiteral("Brevaro Névjegy"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window.Caption(), QStringLiteral("Brevaro"));
    // The offscreen platform has no window manager to hand the activation back; a desktop does.
    QApplication::setActiveWindow(window.window());
    EXPECT_TRUE(window.cmbNyomtatvanyok.hasFocus());
}

} // namespace
