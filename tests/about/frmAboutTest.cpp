// The About window on real widgets: its texts after loading, its look, the links under the mouse and
// when clicked, the system information button, closing it, and showing it modally over a window.

#include "about/frmAbout.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedShell.h"

#include "toolkit/app/App.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Colours in failure messages as #RRGGBB.
void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name().toStdString();
}

namespace {

using about::frmAbout;
using toolkit::Label;

// Mail links start dark blue; the home page link starts Blue, the colour every link takes after
// the mouse leaves it.
const QColor DarkBlue(0x00, 0x00, 0x80);
const QColor Blue(0x00, 0x00, 0xC0);
// A link turns Red while the mouse is over it.
const QColor Red(0xFF, 0x00, 0x00);

// The window shown without a modal loop, with the shell and the dialogs scripted.
class frmAboutTest : public ::testing::Test {
protected:
    // Shows without a modal loop so the test can go on driving the window; waiting for exposure
    // makes grabs and mouse moves meet painted pixels.
    void show()
    {
        about.form().Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.form().window()));
    }

    // Mouse moves go to the native window, so they travel the desktop's way and reach whichever
    // widget lies under the point.
    QWindow* window() { return about.form().window()->windowHandle(); }

    // Moves the mouse to a point of the window's client area, in pixels, as the desktop would.
    void moveMouseTo(QPoint point) { QTest::mouseMove(window(), point); }
    // Geometry is in the parent's coordinates, so this hits the centre only for controls placed
    // straight on the window's client area.
    void moveMouseOver(const toolkit::Control& control) { moveMouseTo(control.widget()->geometry().center()); }

    // Declared before the window, so they are built first and destroyed last: every call the
    // window makes meets a scripted shell and scripted dialogs.
    testsupport::ScriptedShell shell;
    testsupport::ScriptedDialogs dialogs;
    frmAbout about;
};

TEST_F(frmAboutTest, LoadingFillsTheTexts)
{
    // Showing runs the loading step, which fills the texts checked below.
    show();
    EXPECT_EQ(about.form().Caption(), QStringLiteral("Brevaro Névjegy"));
    // References to the labels, so the loop checks the window's own controls, not copies.
    const struct {
        const Label& label;
        QString caption;
    } expected[] = {
        {about.lblTitle, QStringLiteral("Brevaro ")},
        // The version is the project's own, as CMake knows it.
        {about.lblVersion, QStringLiteral("Verzió: " BREVARO_PROJECT_VERSION)},
        {about.lblDescription, QStringLiteral(" A program készítője:  Brevaro fejlesztők")},
        {about.Label3(0), QStringLiteral("Honlap:")},
        {about.Label3(1), QStringLiteral("E-mail:")},
        {about.Label3(2), QStringLiteral("E-mail:")},
        {about.Label1, QStringLiteral("info@brevaro.example.org")},
        {about.Label4, QStringLiteral("szerzo@brevaro.example.org")},
        {about.Label2, QStringLiteral("http://brevaro.example.org")},
        {about.Label5, QStringLiteral("A program nyomtatványok kitöltésére készült.")},
    };
    for (const auto& [label, caption] : expected) {
        EXPECT_EQ(label.Caption(), caption);
        // Each label must be shown, not only given its text; the caption is streamed to name the
        // failing label.
        EXPECT_TRUE(label.widget()->isVisible()) << caption.toStdString();
    }
    EXPECT_EQ(about.lblDescription.ToolTipText(), QStringLiteral("Telefonszám:  +36 1 555 0100"));
    EXPECT_EQ(about.cmdOK.Caption(), QStringLiteral("OK"));
    EXPECT_EQ(about.cmdSysInfo.Caption(), QStringLiteral("&System Info..."));
}

TEST_F(frmAboutTest, BeforeLoadingTheCaptionIsTheDesignedOne)
{
    // With no show nothing has loaded: the caption is still the designed one and the version label
    // is still empty.
    EXPECT_EQ(about.form().Caption(), QStringLiteral("Névjegy"));
    EXPECT_TRUE(about.lblVersion.Caption().isEmpty());
}

TEST_F(frmAboutTest, IsAFixedDialogOfTheDesignedClientSize)
{
    show();
    const QWidget* widget = about.form().window();
    // At 15 twips per pixel: 5730 / 15 = 382 wide and 3480 / 15 = 232 high.
    EXPECT_EQ(widget->size(), QSize(382, 232)); // 5730 x 3480 twips
    // Equal minimum and maximum sizes leave the user no way to resize.
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
    EXPECT_FALSE(widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(widget->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(widget->isWindow());
}

TEST_F(frmAboutTest, OkIsTheDefaultButton)
{
    // Checked before showing, so OK is the default from construction; the closing tests below rely
    // on it when Return reaches the window.
    EXPECT_TRUE(qobject_cast<QPushButton*>(about.cmdOK.widget())->isDefault());
    EXPECT_FALSE(qobject_cast<QPushButton*>(about.cmdSysInfo.widget())->isDefault());
}

TEST_F(frmAboutTest, LoadingCentresTheWindowOnTheScreen)
{
    show();
    // Both sides are in the form's own units: half of the screen width minus the form width is the
    // left edge that centres it.
    EXPECT_FLOAT_EQ(about.form().Left(), (toolkit::Screen::Width() - about.form().Width()) / 2);
    EXPECT_FLOAT_EQ(about.form().Top(), (toolkit::Screen::Height() - about.form().Height()) / 2);
}

TEST_F(frmAboutTest, EveryControlLiesInsideTheClientArea)
{
    show();
    // rect() starts at 0,0, the client area in the same coordinates the controls' geometry uses.
    const QRect client = about.form().window()->rect();
    const std::vector<const toolkit::Control*> controls{
        &about.lblTitle, &about.lblVersion, &about.lblDescription, &about.Label3(0), &about.Label3(1),
        &about.Label3(2), &about.Label1,    &about.Label4,         &about.Label2,    &about.Label5,
        &about.cmdOK,    &about.cmdSysInfo};
    for (const toolkit::Control* control : controls) {
        // Whole containment is required, so a control cut off by an edge fails too; its top-left
        // corner is printed.
        EXPECT_TRUE(client.contains(control->widget()->geometry())) << control->widget()->geometry().x() << ","
                                                                    << control->widget()->geometry().y();
    }
}

TEST_F(frmAboutTest, FontsAsDesigned)
{
    EXPECT_EQ(about.lblTitle.FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_FLOAT_EQ(about.lblTitle.FontSize(), 9.75F);
    EXPECT_TRUE(about.lblTitle.FontBold());
    for (const Label* link : {&about.Label1, &about.Label2, &about.Label4}) {
        EXPECT_EQ(link->FontName(), QStringLiteral("MS Sans Serif"));
        EXPECT_FLOAT_EQ(link->FontSize(), 8.25F);
        EXPECT_TRUE(link->FontBold());
    }
}

TEST_F(frmAboutTest, TheSeparatorIsAGreyLineWithAWhiteLineTwoPixelsWideBelowIt)
{
    // Index 1 is the grey line and index 0 the white one.
    const toolkit::Line& grey = about.Line1(1);
    const toolkit::Line& white = about.Line1(0);
    EXPECT_EQ(grey.BorderColor(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(white.BorderColor(), QColor(0xFF, 0xFF, 0xFF));
    // With the white line two pixels wide, the separator is three rows tall in all.
    EXPECT_EQ(white.BorderWidth(), 2);

    show();
    const QImage image = about.form().window()->grab().toImage();
    // The middle column stays clear of the lines' ends.
    const int x = about.form().window()->width() / 2;
    // The grey line's top row is the row it paints; the white line's two rows follow straight
    // after it.
    const int greyRow = grey.widget()->geometry().top();
    EXPECT_EQ(image.pixelColor(x, greyRow), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(x, greyRow + 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(x, greyRow + 2), QColor(Qt::white));
    // The row below the white line shows the window's background, not white, so the white line is
    // exactly two rows tall.
    EXPECT_NE(image.pixelColor(x, greyRow + 3), QColor(Qt::white));
    // It lies between the links and the closing line of text.
    EXPECT_GT(greyRow, about.Label2.widget()->geometry().bottom());
    EXPECT_LT(greyRow + 2, about.Label5.widget()->geometry().top());
}

// Each link, how it starts and what a click on it opens.
struct LinkCase {
    const char* name;
    // A pointer to member, so each case picks its label from whichever frmAbout the fixture built.
    Label frmAbout::*link;
    // The colour before the mouse comes near: DarkBlue for the mail links, Blue for the home page.
    QColor initial;
    // What the shell must receive on a click, with "mailto:" before a mail address.
    QString opened;
};

class LinkTest : public frmAboutTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    Label& link() { return about.*(GetParam().link); }
    // The two links other than the case's own, to show that only the one under the mouse turns
    // red.
    std::vector<Label*> otherLinks()
    {
        std::vector<Label*> others;
        for (Label* each : {&about.Label1, &about.Label2, &about.Label4}) {
            if (each != &link()) {
                others.push_back(each);
            }
        }
        return others;
    }
};

TEST_P(LinkTest, StartsInItsOwnColour)
{
    show();
    EXPECT_EQ(link().ForeColor(), GetParam().initial);
    // The property and the painted colour are both checked: ForeColor must reach the widget's
    // palette, or the label would not look the colour it reports.
    EXPECT_EQ(link().widget()->palette().color(QPalette::WindowText), GetParam().initial);
}

TEST_P(LinkTest, TurnsRedUnderTheMouseAndBlueAgainOverTheFreeSurface)
{
    show();
    moveMouseOver(link());
    EXPECT_EQ(link().ForeColor(), Red);
    EXPECT_EQ(link().widget()->palette().color(QPalette::WindowText), Red);
    for (const Label* other : otherLinks()) {
        EXPECT_NE(other->ForeColor(), Red);
    }

    moveMouseTo(QPoint(3, 3)); // the window's corner, where no control lies
    // Over the free surface all three links take Blue, the mail links too, though they started
    // DarkBlue.
    for (const Label* each : {&about.Label1, &about.Label2, &about.Label4}) {
        EXPECT_EQ(each->ForeColor(), Blue);
    }
}

TEST_P(LinkTest, AClickOpensItsAddress)
{
    show();
    QTest::mouseClick(link().widget(), Qt::LeftButton);
    EXPECT_EQ(shell.openedAddresses(), QStringList{GetParam().opened});
    // A click that opens the address shows no message.
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_P(LinkTest, AnAddressTheDesktopRefusesIsNotReported)
{
    // Set before showing, so the first and only attempt is refused.
    shell.setOpensAddresses(false);
    show();
    QTest::mouseClick(link().widget(), Qt::LeftButton);
    // The address is still tried exactly once; the refusal is silent and the window stays open.
    EXPECT_EQ(shell.openedAddresses().size(), 1);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(about.form().window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    ::testing::Values(LinkCase{"maker_mail", &frmAbout::Label1, DarkBlue, QStringLiteral("mailto:info@brevaro.example.org")},
                      LinkCase{"author_mail", &frmAbout::Label4, DarkBlue,
                               QStringLiteral("mailto:szerzo@brevaro.example.org")},
                      LinkCase{"home_page", &frmAbout::Label2, Blue, QStringLiteral("http://brevaro.example.org")}),
    testsupport::CaseName());

TEST_F(frmAboutTest, TheSeparatorBelongsToTheFreeSurface)
{
    show();
    moveMouseOver(about.Label1);
    ASSERT_EQ(about.Label1.ForeColor(), Red);
    // The separator lets the mouse through, so its centre counts as free surface and turns the red
    // link blue.
    moveMouseTo(about.Line1(0).widget()->geometry().center());
    EXPECT_EQ(about.Label1.ForeColor(), Blue);
}

// The other controls keep the mouse to themselves: over them a red link stays red.
TEST_F(frmAboutTest, OnlyTheFreeSurfaceTurnsTheLinksBlue)
{
    show();
    // The controls that are not links; the separator lines are not among them, since the mouse
    // passes through them.
    const std::vector<const toolkit::Control*> controls{&about.lblTitle, &about.lblVersion, &about.lblDescription,
                                                        &about.Label3(1), &about.Label5,  &about.cmdOK,
                                                        &about.cmdSysInfo};
    for (std::size_t index = 0; index < controls.size(); ++index) {
        // Label4 is made red again before each control, so every check starts from a red link; the
        // ASSERT stops the test if that step fails, as the check after it would then mean nothing.
        moveMouseOver(about.Label4);
        ASSERT_EQ(about.Label4.ForeColor(), Red);
        moveMouseOver(*controls.at(index));
        EXPECT_EQ(about.Label4.ForeColor(), Red) << "over control " << index;
    }
}

TEST_F(frmAboutTest, SystemInfoWithoutTheProgramSaysSoAndTheWindowStaysOpen)
{
    show();
    // No program was added to the scripted shell, so the search finds none.
    QTest::mouseClick(about.cmdSysInfo.widget(), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages().front().prompt, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(dialogs.messages().front().style, toolkit::vbOKOnly);
    EXPECT_EQ(dialogs.messages().front().title, QStringLiteral("Brevaro"));
    EXPECT_TRUE(shell.startedPrograms().isEmpty());
    // The message leaves the About window open.
    EXPECT_TRUE(about.form().window()->isVisible());
}

TEST_F(frmAboutTest, SystemInfoStartsTheProgramFoundOnTheSearchPath)
{
    // Only kinfocenter is found, so it is the one started, by the full path the search returned.
    shell.addProgram(QStringLiteral("kinfocenter"), QStringLiteral("/usr/bin/kinfocenter"));
    show();
    QTest::mouseClick(about.cmdSysInfo.widget(), Qt::LeftButton);
    EXPECT_EQ(shell.startedPrograms(), QStringList{QStringLiteral("/usr/bin/kinfocenter")});
    EXPECT_TRUE(dialogs.messages().empty());
}

// ---- Closing, and the modal show over the main window

// A stand-in for the main window the About window opens over.
class ModalTest : public frmAboutTest {
protected:
    // Counts each Activate of the owner, so the tests can see it activated once per closing.
    ModalTest() { QObject::connect(&owner, &toolkit::Form::Activate, [this] { ++ownerActivations; }); }

    // Shows the window modally, runs whileOpen inside its modal loop and tells whether the window
    // closed by it; a window still open after a few seconds is closed by force.
    bool closesWhileModal(const std::function<void()>& whileOpen)
    {
        // Set only when the safety timer had to close the window.
        bool forced = false;
        // A zero-delay timer fires once the modal loop inside ShowModal runs, so the checks and
        // whileOpen happen while the window is open and modal.
        QTimer::singleShot(0, [&] {
            openModally = QApplication::activeModalWidget() == about.form().window();
            parentedToOwner = about.form().window()->parentWidget() == owner.window();
            whileOpen();
        });
        // Keeps a close that fails from hanging the test: after 5000 ms it unloads the window,
        // which ends the modal loop.
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [&] {
            forced = true;
            about.form().Unload();
        });
        safety.start(5000);
        // Blocks until the window closes; both timers and the locals their lambdas capture by
        // reference live on this frame until then.
        about.ShowModal(owner);
        // True when whileOpen closed the window within the five seconds.
        return !forced;
    }

    // A main-kind form for the About window to open over.
    toolkit::Form owner{toolkit::Form::Kind::Main, 3000.0F, 2000.0F, 3090.0F, 2700.0F};
    int ownerActivations = 0;
    bool openModally = false;
    bool parentedToOwner = false;
};

// What is done to close the window while it is open.
struct CloseCase {
    const char* name;
    // Gets the window and does one thing meant to close it.
    std::function<void(frmAbout&)> close;
};

class CloseTest : public ModalTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosesTheWindowAndActivatesTheOwnerAgain)
{
    EXPECT_TRUE(closesWhileModal([this] { GetParam().close(about); }));
    EXPECT_TRUE(openModally);
    EXPECT_TRUE(parentedToOwner);
    EXPECT_FALSE(about.form().window()->isVisible());
    // Exactly one activation: the owner is activated on closing, and only once.
    EXPECT_EQ(ownerActivations, 1);
}

// Keys go where the desktop sends them: to the control that has the focus, else to the window.
void pressKey(frmAbout& about, Qt::Key key)
{
    // With no widget holding the focus, the key goes to the window itself.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : about.form().window(), key);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(
        CloseCase{"ok_clicked", [](frmAbout& about) { QTest::mouseClick(about.cmdOK.widget(), Qt::LeftButton); }},
        CloseCase{"enter", [](frmAbout& about) { pressKey(about, Qt::Key_Return); }},
        CloseCase{"keypad_enter", [](frmAbout& about) { pressKey(about, Qt::Key_Enter); }},
        CloseCase{"enter_with_nothing_focused",
                  [](frmAbout& about) {
                      // No button has the focus to take the key: the window's default one does.
                      if (QWidget* focus = QApplication::focusWidget()) {
                          // With the focus cleared the key reaches the window, and so its default
                          // button, OK.
                          focus->clearFocus();
                      }
                      pressKey(about, Qt::Key_Return);
                  }},
        CloseCase{"escape", [](frmAbout& about) { pressKey(about, Qt::Key_Escape); }},
        CloseCase{"escape_with_system_info_focused",
                  [](frmAbout& about) {
                      // Escape must still close the window when a button other than OK has the
                      // focus.
                      about.cmdSysInfo.SetFocus();
                      pressKey(about, Qt::Key_Escape);
                  }}),
    testsupport::CaseName());

TEST_F(ModalTest, OwnerIsActivatedOnlyAfterTheWindowClosed)
{
    // Starts true, so the test also fails if the owner is never activated.
    bool openAtActivation = true;
    QObject::connect(&owner, &toolkit::Form::Activate,
                     [&] { openAtActivation = about.form().window()->isVisible(); });
    // Closes by setting the OK button's value, not by a click.
    EXPECT_TRUE(closesWhileModal([this] { about.cmdOK.setValue(true); }));
    EXPECT_FALSE(openAtActivation);
}

TEST_F(ModalTest, ShownAgainItLoadsAgain)
{
    EXPECT_TRUE(closesWhileModal([this] { about.cmdOK.setValue(true); }));
    // A caption changed after closing must be replaced when the window is shown again.
    about.form().setCaption(QStringLiteral("changed"));
    EXPECT_TRUE(closesWhileModal([this] {
        // Checked inside the second modal loop: loading ran again and restored the caption.
        EXPECT_EQ(about.form().Caption(), QStringLiteral("Brevaro Névjegy"));
        about.cmdOK.setValue(true);
    }));
    // One owner activation per closing, two in all.
    EXPECT_EQ(ownerActivations, 2);
}

} // namespace
