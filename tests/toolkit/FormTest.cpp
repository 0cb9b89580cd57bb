#include "tests/support/CaseName.h"

#include "toolkit/controls/Buttons.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/TextBox.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Kind = toolkit::Form::Kind;

// A main window with one text box and one label in its client area.
class FormTest : public ::testing::Test {
protected:
    FormTest()
    {
        box.Move(1800.0F, 1260.0F, 3705.0F, 285.0F);
        label.Move(1500.0F, 3000.0F, 900.0F, 450.0F);
        label.setCaption(QStringLiteral("Label"));
    }

    void show()
    {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    }

    toolkit::Form form{Kind::Main, 9000.0F, 6000.0F, 9120.0F, 6600.0F};
    toolkit::TextBox box{form.client()};
    toolkit::Label label{form.client()};
};

// Load runs once, before the window is first on screen; Activate runs on every Show.
TEST_F(FormTest, LoadOnceBeforeTheFirstShowActivateOnEachShow)
{
    std::vector<bool> visibleAtLoad;
    QObject::connect(&form, &toolkit::Form::Load, [&] { visibleAtLoad.push_back(form.window()->isVisible()); });
    QSignalSpy activations(&form, &toolkit::Form::Activate);
    EXPECT_FALSE(form.isLoaded());
    show();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(visibleAtLoad, std::vector<bool>{false});
    EXPECT_EQ(activations.count(), 1);
    form.Show();
    EXPECT_EQ(visibleAtLoad.size(), 1U);
    EXPECT_EQ(activations.count(), 2);
}

// QueryUnload sees every way of closing, and a handler that cancels keeps the window open.
TEST_F(FormTest, QueryUnloadCanKeepTheWindowOpen)
{
    bool keepOpen = true;
    int asked = 0;
    QObject::connect(&form, &toolkit::Form::QueryUnload, [&](bool& cancel) {
        ++asked;
        cancel = keepOpen;
    });
    show();
    form.Unload();
    EXPECT_TRUE(form.window()->isVisible());
    form.window()->close(); // the close box
    EXPECT_TRUE(form.window()->isVisible());
    EXPECT_EQ(asked, 2);

    keepOpen = false;
    form.Unload();
    EXPECT_FALSE(form.window()->isVisible());
    EXPECT_EQ(asked, 3);
}

// A modal window loads on each showing, and its owner is activated again when it closes.
TEST_F(FormTest, ModalWindowReactivatesItsOwner)
{
    show();
    toolkit::Form about(Kind::Dialog, 5730.0F, 3480.0F, 5850.0F, 3900.0F);
    QSignalSpy aboutLoads(&about, &toolkit::Form::Load);
    QSignalSpy ownerActivations(&form, &toolkit::Form::Activate);
    bool ownerActivatedWhileOpen = false;
    for (int round = 1; round <= 2; ++round) {
        QTimer::singleShot(0, &about, [&] {
            ownerActivatedWhileOpen = ownerActivatedWhileOpen || ownerActivations.count() >= round;
            EXPECT_TRUE(about.window()->isVisible());
            about.Unload();
        });
        about.ShowModal(form);
        EXPECT_EQ(aboutLoads.count(), round);
        EXPECT_EQ(ownerActivations.count(), round);
    }
    EXPECT_FALSE(ownerActivatedWhileOpen);
}

struct PreviewCase {
    const char* name;
    Qt::Key key;
    int keyCode;
};

class KeyPreviewTest : public FormTest, public ::testing::WithParamInterface<PreviewCase> {};

// With KeyPreview the window sees each key press once, before the focused control sees it, also
// for keys the control passes on to its container.
TEST_P(KeyPreviewTest, WindowSeesEachKeyPressOnce)
{
    const PreviewCase& c = GetParam();
    form.setKeyPreview(true);
    std::vector<std::string> order;
    QObject::connect(&form, &toolkit::Form::KeyDown, [&](int code, int) {
        EXPECT_EQ(code, c.keyCode);
        order.emplace_back("form");
    });
    QObject::connect(&box, &toolkit::Control::KeyDown, [&](int, int) { order.emplace_back("box"); });
    show();
    box.SetFocus();
    QTest::keyClick(box.widget(), c.key);
    EXPECT_EQ(order, (std::vector<std::string>{"form", "box"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPreviewTest,
                         ::testing::Values(PreviewCase{"Escape", Qt::Key_Escape, toolkit::vbKeyEscape},
                                           PreviewCase{"Enter", Qt::Key_Return, toolkit::vbKeyReturn},
                                           PreviewCase{"Letter", Qt::Key_K, 75}),
                         testsupport::CaseName());

TEST_F(FormTest, WithoutKeyPreviewTheWindowSeesNoKeys)
{
    QSignalSpy formKeys(&form, &toolkit::Form::KeyDown);
    show();
    box.SetFocus();
    QTest::keyClick(box.widget(), Qt::Key_Escape);
    EXPECT_EQ(formKeys.count(), 0);
}

// The window's MouseMove reports moves over its free surface, in twips of the client area, and
// none while the pointer is over one of its controls.
TEST_F(FormTest, MouseMoveOverTheFreeSurfaceOnly)
{
    QSignalSpy formMoves(&form, &toolkit::Form::MouseMove);
    QSignalSpy labelMoves(&label, &toolkit::Control::MouseMove);
    show();
    QTest::mouseMove(form.client(), QPoint(30, 20));
    ASSERT_EQ(formMoves.count(), 1);
    EXPECT_EQ(formMoves.at(0).at(2).toFloat(), 450.0F);
    EXPECT_EQ(formMoves.at(0).at(3).toFloat(), 300.0F);

    // With a button held down on the free surface the move carries the button mask.
    QTest::mousePress(form.client(), Qt::RightButton, {}, QPoint(30, 20));
    QTest::mouseMove(form.client(), QPoint(32, 20));
    QTest::mouseRelease(form.client(), Qt::RightButton, {}, QPoint(32, 20));
    EXPECT_EQ(formMoves.last().at(0).toInt(), toolkit::vbRightButton);
    EXPECT_EQ(formMoves.last().at(2).toFloat(), 480.0F);

    formMoves.clear();
    QTest::mouseMove(label.widget(), QPoint(5, 5));
    QTest::mouseMove(box.widget(), QPoint(5, 5));
    EXPECT_EQ(labelMoves.count(), 1);
    EXPECT_EQ(formMoves.count(), 0);
}

// The Tab key visits the controls in the order set, passing over disabled and hidden ones and
// labels.
TEST_F(FormTest, TabVisitsTheControlsInTheOrderSet)
{
    toolkit::TextBox third(form.client());
    toolkit::CommandButton disabled(form.client());
    toolkit::TextBox hidden(form.client());
    toolkit::ComboBox list(form.client());
    disabled.setEnabled(false);
    hidden.setVisible(false);
    form.setTabOrder({&list, &third, &disabled, &label, &hidden, &box});
    show();
    list.SetFocus();
    std::vector<toolkit::Control*> visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (toolkit::Control* control : std::initializer_list<toolkit::Control*>{&list, &third, &box}) {
            if (control->hasFocus()) {
                visited.push_back(control);
            }
        }
    }
    EXPECT_EQ(visited, (std::vector<toolkit::Control*>{&third, &box, &list}));
}

// In a dialog window Enter presses the default button, wherever the focus is.
TEST(DialogFormTest, EnterPressesTheDefaultButton)
{
    toolkit::Form dialog(Kind::Dialog, 5730.0F, 3480.0F, 5850.0F, 3900.0F);
    toolkit::TextBox box(dialog.client());
    toolkit::CommandButton ok(dialog.client());
    ok.setDefault(true);
    QSignalSpy clicks(&ok, &toolkit::CommandButton::Click);
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.window()));
    box.SetFocus();
    QTest::keyClick(box.widget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }));
}

// Escape presses the cancel button, wherever the focus is, and the dialog stays open for its Click
// to decide what happens.
TEST(DialogFormTest, EscapePressesTheCancelButton)
{
    toolkit::Form dialog(Kind::Dialog, 5730.0F, 3480.0F, 5850.0F, 3900.0F);
    toolkit::TextBox box(dialog.client());
    toolkit::CommandButton ok(dialog.client());
    ok.setCancel(true);
    QSignalSpy clicks(&ok, &toolkit::CommandButton::Click);
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.window()));
    box.SetFocus();
    QTest::keyClick(box.widget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }));
    EXPECT_TRUE(dialog.window()->isVisible());

    ok.setCancel(false);
    QTest::keyClick(box.widget(), Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(FormTest, KeepsPositionAndSizeAsSet)
{
    form.Move(-1234.5F, 175.0F);
    form.setHeight(11760.0F);
    form.setCaption(QStringLiteral("Brevaro"));
    EXPECT_EQ(form.Left(), -1234.5F);
    EXPECT_EQ(form.Top(), 175.0F);
    EXPECT_EQ(form.Width(), 9120.0F);
    EXPECT_EQ(form.Height(), 11760.0F);
    EXPECT_EQ(form.Caption(), QStringLiteral("Brevaro"));
    // On screen the window stays inside the screen: only its left edge moves.
    EXPECT_EQ(form.window()->pos(), QPoint(0, 12));
}

// The test screen is 1920 x 1080. A window that fits has its designed size: no scroll bars, and no
// resizing.
TEST_F(FormTest, AWindowThatFitsKeepsItsDesignedSizeWithoutScrollBars)
{
    show();
    QScrollArea* view = form.scrollArea();
    ASSERT_NE(view, nullptr);
    const int menuBar = form.window()->findChild<QMenuBar*>()->height();
    const int statusLine = form.window()->findChild<QStatusBar*>()->height();
    EXPECT_EQ(form.window()->size(), QSize(600, 400 + menuBar + statusLine));
    EXPECT_EQ(form.window()->minimumSize(), form.window()->maximumSize());
    EXPECT_EQ(view->viewport()->size(), QSize(600, 400));
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(box.widget()->geometry(), QRect(120, 84, 247, 19));
}

// A window larger than the screen opens inside its available area, and its client area scrolls
// both ways; every control keeps its place in twips and can be scrolled into view.
TEST(LargeFormTest, OpensInsideTheScreenAndScrollsToEveryControl)
{
    toolkit::Form form(Kind::Main, 36000.0F, 21000.0F, 36120.0F, 21600.0F);
    toolkit::TextBox corner(form.client());
    corner.Move(34500.0F, 20400.0F, 1200.0F, 285.0F);
    toolkit::Label origin(form.client());
    origin.Move(15.0F, 15.0F, 600.0F, 225.0F);
    form.Move(-1000.0F, -2000.0F);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));

    const QRect available = form.window()->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(form.window()->frameGeometry())) << form.window()->frameGeometry().width();
    EXPECT_EQ(form.Left(), -1000.0F);
    QScrollArea* view = form.scrollArea();
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());

    for (const toolkit::Control* control : {static_cast<const toolkit::Control*>(&corner),
                                            static_cast<const toolkit::Control*>(&origin)}) {
        const QRect place = control->widget()->geometry();
        for (const QPoint point : {place.topLeft(), place.bottomRight()}) {
            // A margin of one pixel: without it Qt leaves the point just past the right edge.
            view->ensureVisible(point.x(), point.y(), 1, 1);
            EXPECT_TRUE(view->viewport()->rect().contains(form.client()->mapTo(view->viewport(), point)))
                << control->Left() << " at " << point.x() << "," << point.y();
        }
    }
    EXPECT_EQ(corner.Left(), 34500.0F);
    EXPECT_EQ(corner.widget()->pos(), QPoint(2300, 1360));
}

TEST_F(FormTest, MenuCommandRaisesClick)
{
    toolkit::MenuCommand* about = form.addMenuCommand(QStringLiteral("Né&vjegy"));
    QSignalSpy clicks(about, &toolkit::MenuCommand::Click);
    EXPECT_EQ(about->Caption(), QStringLiteral("Né&vjegy"));
    show();
    auto* bar = form.window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect place = bar->actionGeometry(bar->actions().constFirst());
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
