// The zoom of the picture area: its keys, menu commands and wheel, its limits, the whole page, and what it
// leaves alone: the labels' twips, the readouts, what prints and the window's own controls.
#include "tests/editor/PrintWindow.h"
#include "tests/support/CaseName.h"

#include "editor/FieldPlacement.h"
#include "editor/Zoom.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using editortest::PrintWindowFixture;

constexpr int Slot = 5;

class Zoom : public PrintWindowFixture {
protected:
    // Slot 5's label holds a text and stands at Left 1500, Top 3000 twips (pixel 100, 200 at 100 %).
    editor::Start& openWithPlacedLabel()
    {
        editor::Start& window = openShown();
        typeField(Slot, QStringLiteral("Nagy"));
        place(Slot, 1500.0F, 3000.0F);
        return window;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The view scrolled to the content's corner at `percent`.
    void zoomAtCorner(int percent) { start().zoom().zoomTo(percent, QPointF(0.0, 0.0)); }

    // Turns the wheel by `notches` over `widget` at `at`, as a mouse does.
    static void turnWheel(QWidget* widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }

    static QScrollBar* scrollBar(const editor::Start& window, Qt::Orientation orientation)
    {
        for (QScrollBar* bar : window.Frame1.widget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->orientation() == orientation) {
                return bar;
            }
        }
        return nullptr;
    }
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int startPercent;
    int percent;
};

class ZoomKey : public Zoom, public ::testing::WithParamInterface<KeyCase> {};

// Each key works from anywhere in the window, a text box holding the focus too; the picture and the labels
// follow, their twips do not.
TEST_P(ZoomKey, ZoomsThePictureArea)
{
    const KeyCase& c = GetParam();
    editor::Start& window = openWithPlacedLabel();
    zoomAtCorner(c.startPercent);
    window.Text1(2).SetFocus();

    press(c.key, c.modifiers);

    EXPECT_EQ(window.zoom().percent(), c.percent);
    EXPECT_EQ(window.Frame1.Zoom(), c.percent / 100.0);
    EXPECT_EQ(window.StatusText(), QStringLiteral("Nagyítás: %1 %").arg(c.percent));
    EXPECT_EQ(window.Label1(Slot).Left(), 1500.0F);
    EXPECT_EQ(window.Label1(Slot).Top(), 3000.0F);
    EXPECT_EQ(window.Image1.Width(), 7626.0F);
    EXPECT_EQ(window.Image1.widget()->width(), qRound(7626.0 * c.percent / 100.0 / 15.0));
    // The text box kept its text: the key was the zoom's, not typing.
    EXPECT_EQ(window.Text1(2).Text(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ZoomKey,
    ::testing::Values(KeyCase{"CtrlPlus", Qt::Key_Plus, Qt::ControlModifier, 100, 125},
                      KeyCase{"CtrlEquals", Qt::Key_Equal, Qt::ControlModifier, 100, 125},
                      KeyCase{"CtrlKeypadPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 100, 125},
                      KeyCase{"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, 100, 90},
                      KeyCase{"CtrlKeypadMinus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 100, 90},
                      KeyCase{"CtrlPlusBetweenSteps", Qt::Key_Plus, Qt::ControlModifier, 87, 90},
                      KeyCase{"CtrlMinusBetweenSteps", Qt::Key_Minus, Qt::ControlModifier, 87, 75},
                      KeyCase{"CtrlZeroBackTo100", Qt::Key_0, Qt::ControlModifier, 250, 100}),
    testsupport::CaseName());

// The steps stop at 50 % and 400 %, however often the keys are pressed; a zoom asked for beyond them is
// held at them.
TEST_F(Zoom, StaysBetween50And400Percent)
{
    editor::Start& window = openShown();
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Plus, Qt::ControlModifier);
    }
    EXPECT_EQ(window.zoom().percent(), 400);
    EXPECT_EQ(window.Frame1.Zoom(), 4.0);
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Minus, Qt::ControlModifier);
    }
    EXPECT_EQ(window.zoom().percent(), 50);
    EXPECT_EQ(window.Frame1.Zoom(), 0.5);

    window.zoom().zoomTo(1000);
    EXPECT_EQ(window.zoom().percent(), 400);
    window.zoom().zoomTo(10);
    EXPECT_EQ(window.zoom().percent(), 50);
}

// The "Nézet" menu holds the zoom's commands with their keys, and each does what its keys do.
TEST_F(Zoom, TheViewMenuHoldsTheCommands)
{
    editor::Start& window = openShown();
    QStringList items;
    for (const QAction* action : window.mnuNezet->menu()->actions()) {
        items.append(action->text());
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("&Nagyítás\tCtrl++"), QStringLiteral("&Kicsinyítés\tCtrl+-"),
                                  QStringLiteral("&Teljes oldal"), QStringLiteral("&100 %\tCtrl+0")}));

    Q_EMIT window.mnuNagyitas->Click();
    EXPECT_EQ(window.zoom().percent(), 125);
    Q_EMIT window.mnuNagyitas->Click();
    EXPECT_EQ(window.zoom().percent(), 150);
    Q_EMIT window.mnuKicsinyites->Click();
    EXPECT_EQ(window.zoom().percent(), 125);
    Q_EMIT window.mnuEredetiMeret->Click();
    EXPECT_EQ(window.zoom().percent(), 100);
}

struct PageCase {
    const char* name;
    const char* width;
    const char* height;
    int percent;
    bool whole; // the page fits at the zoom, within the limits
};

class WholePage : public Zoom, public ::testing::WithParamInterface<PageCase> {};

// "Teljes oldal" shows the whole page in the frame without scroll bars, at its corner, as large as it
// fits: A4 at 100 %, where it fits exactly; a larger paper smaller, a smaller one larger, within the limits.
TEST_P(WholePage, ShowsTheWholePageAsLargeAsItFits)
{
    const PageCase& c = GetParam();
    editor::Start& window = openShown();
    if (c.width != nullptr) {
        QTest::mouseClick(window.opEgyedi.widget(), Qt::LeftButton);
        window.txtSzeles.setText(QString::fromUtf8(c.width));
        window.txtMagas.setText(QString::fromUtf8(c.height));
        QTest::mouseClick(window.cmdPapirMeret.widget(), Qt::LeftButton);
    }
    window.zoom().zoomTo(300, QPointF(3000.0, 3000.0));

    Q_EMIT window.mnuTeljesOldal->Click();

    EXPECT_EQ(window.zoom().percent(), c.percent);
    EXPECT_EQ(window.Image1.widget()->pos(), QPoint(qRound(2 * c.percent / 100.0), qRound(6 * c.percent / 100.0)));
    if (!c.whole) {
        EXPECT_TRUE(scrollBar(window, Qt::Horizontal)->isVisible());
        return;
    }
    const QRect view = window.Frame1.inside()->rect();
    EXPECT_TRUE(view.contains(window.Image1.widget()->geometry())) << "the page shows whole";
    EXPECT_FALSE(scrollBar(window, Qt::Horizontal)->isVisible());
    EXPECT_FALSE(scrollBar(window, Qt::Vertical)->isVisible());
    if (c.percent < 400) {
        // One percent more no longer fits.
        window.zoom().zoomTo(c.percent + 1);
        EXPECT_TRUE(scrollBar(window, Qt::Horizontal)->isVisible() || scrollBar(window, Qt::Vertical)->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, WholePage,
                         ::testing::Values(PageCase{"A4", nullptr, nullptr, 100, true},
                                           PageCase{"Wide400x200", "400", "200", 52, true},
                                           PageCase{"Huge1000", "1000", "1000", 50, false},
                                           PageCase{"Small50x70", "50", "70", 400, true},
                                           PageCase{"A5Lying", "210", "148,5", 100, true}),
                         testsupport::CaseName());

// Zoomed in, the view scrolls: the scroll bars reach over the whole page, and scrolling moves the labels and
// the picture together while their twips stay.
TEST_F(Zoom, ZoomedInTheViewScrollsOverTheWholePage)
{
    editor::Start& window = openWithPlacedLabel();
    zoomAtCorner(200);
    QScrollBar* vertical = scrollBar(window, Qt::Vertical);
    QScrollBar* horizontal = scrollBar(window, Qt::Horizontal);
    ASSERT_TRUE(vertical->isVisible());
    ASSERT_TRUE(horizontal->isVisible());
    const QSize view = window.Frame1.inside()->size();
    EXPECT_EQ(vertical->maximum(), qRound(90 * 2 / 15.0) + qRound(10785 * 2 / 15.0) - view.height());
    EXPECT_EQ(horizontal->maximum(), qRound(30 * 2 / 15.0) + qRound(7626 * 2 / 15.0) - view.width());
    EXPECT_EQ(window.Label1(Slot).widget()->pos(), QPoint(200, 400));

    vertical->setValue(150);
    EXPECT_EQ(window.Label1(Slot).widget()->pos(), QPoint(200, 250));
    EXPECT_EQ(window.Image1.widget()->pos(), QPoint(4, 12 - 150));
    EXPECT_EQ(window.Label1(Slot).Top(), 3000.0F);

    // The wheel without Ctrl scrolls the view and leaves the zoom.
    turnWheel(window.Image1.widget(), QPoint(50, 300), -1, Qt::NoModifier);
    EXPECT_GT(vertical->value(), 150);
    EXPECT_EQ(window.zoom().percent(), 200);
}

// Ctrl and the wheel over the picture zoom a step a notch, about the pointer: the paper under the pointer
// stays under it.
TEST_F(Zoom, CtrlWheelZoomsAboutThePointer)
{
    editor::Start& window = openWithPlacedLabel();
    QWidget* label = window.Label1(Slot).widget();
    const QPoint pointerInLabel(4, 4);
    const QPoint pointer = label->mapTo(window.Frame1.widget(), pointerInLabel);

    turnWheel(label, pointerInLabel, 2, Qt::ControlModifier);

    EXPECT_EQ(window.zoom().percent(), 150);
    EXPECT_LE((label->mapTo(window.Frame1.widget(), pointerInLabel * 1.5) - pointer).manhattanLength(), 2);

    turnWheel(label, pointerInLabel * 1.5, -1, Qt::ControlModifier);
    EXPECT_EQ(window.zoom().percent(), 125);
    EXPECT_EQ(window.Label1(Slot).Left(), 1500.0F);
}

// At 200 % a drag of 30 pixels right and 12 down moves the field by 15 and 6 pixels' worth of paper at
// 100 %: 225 and 90 twips. The readouts say where it stands in millimetres, exactly as they would
// unzoomed, and stay when the zoom goes back.
TEST_F(Zoom, ADragMovesByThePaperDistanceAndTheReadoutsStayMillimetres)
{
    editor::Start& window = openWithPlacedLabel();
    zoomAtCorner(200);
    toolkit::Label& label = window.Label1(Slot);
    ASSERT_EQ(label.widget()->pos(), QPoint(200, 400));
    const QPoint grab(8, 6); // 60 and 45 twips into the label

    QTest::mousePress(label.widget(), Qt::LeftButton, {}, grab);
    EXPECT_EQ(window.placement().state().FogasX, 60);
    EXPECT_EQ(window.placement().state().FogasY, 45);
    QTest::mouseMove(label.widget(), grab + QPoint(30, 12));
    // The label moved with the pointer: the grabbed point is under it again.
    QTest::mouseRelease(label.widget(), Qt::LeftButton, {}, grab);

    EXPECT_EQ(label.Left(), 1725.0F);
    EXPECT_EQ(label.Top(), 3090.0F);
    EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("47,5"));
    EXPECT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("85,1"));

    window.zoom().showActualSize();
    EXPECT_EQ(label.Left(), 1725.0F);
    EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("47,5"));
    window.placement().PozicioKiir(Slot);
    EXPECT_EQ(window.lbBal(Slot).Caption(), QStringLiteral("47,5"));
    EXPECT_EQ(window.lbTop(Slot).Caption(), QStringLiteral("85,1"));
}

struct StepCase {
    const char* name;
    int percent;
    float step;
};

class ArrowStep : public Zoom, public ::testing::WithParamInterface<StepCase> {};

// An arrow key moves the chosen field by the paper one screen pixel shows, ten with Shift: finer zoomed in,
// never coarser than at 100 %.
TEST_P(ArrowStep, IsOneScreenPixelOfPaper)
{
    const StepCase& c = GetParam();
    editor::Start& window = openWithPlacedLabel();
    zoomAtCorner(c.percent);
    window.placement().chooseField(Slot);

    press(Qt::Key_Right);
    press(Qt::Key_Down, Qt::ShiftModifier);

    EXPECT_FLOAT_EQ(window.Label1(Slot).Left(), 1500.0F + c.step);
    EXPECT_FLOAT_EQ(window.Label1(Slot).Top(), 3000.0F + 10.0F * c.step);
    EXPECT_EQ(window.zoom().pixelTwips(), c.step);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ArrowStep,
                         ::testing::Values(StepCase{"At50", 50, 15.0F}, StepCase{"At100", 100, 15.0F},
                                           StepCase{"At150", 150, 10.0F}, StepCase{"At200", 200, 7.5F},
                                           StepCase{"At400", 400, 3.75F}),
                         testsupport::CaseName());

// What prints is the same at any zoom: the zoom never reaches the labels' twips.
TEST_F(Zoom, PrintsTheSameAtAnyZoom)
{
    editor::Start& window = openWithPlacedLabel();
    printingtest::PdfSheet unzoomed;
    pressPrintOn(unzoomed);
    const QPointF expected = unzoomed.onlyWordCellMm(QStringLiteral("Nagy"), Face, 12.0);

    for (const int percent : {50, 250, 400}) {
        SCOPED_TRACE(percent);
        window.zoom().zoomTo(percent);
        printingtest::PdfSheet zoomed;
        pressPrintOn(zoomed);
        const QPointF cell = zoomed.onlyWordCellMm(QStringLiteral("Nagy"), Face, 12.0);
        EXPECT_NEAR(cell.x(), expected.x(), 0.01);
        EXPECT_NEAR(cell.y(), expected.y(), 0.01);
    }
}

// The window's own controls keep their twips and pixels: only the frame's content zooms. The labels show
// their text larger, at the zoom.
TEST_F(Zoom, OnlyThePictureAreasContentZooms)
{
    editor::Start& window = openWithPlacedLabel();
    const QRect frame = window.Frame1.widget()->geometry();
    const QRect textBox = window.Text1(Slot).widget()->geometry();
    const int labelHeight = window.Label1(Slot).widget()->height();
    const float labelWidth = window.Label1(Slot).Width();
    const float fontSize = window.Label1(Slot).FontSize();

    zoomAtCorner(200);

    EXPECT_EQ(window.Frame1.widget()->geometry(), frame);
    EXPECT_EQ(window.Frame1.Width(), 7650.0F);
    EXPECT_EQ(window.Text1(Slot).widget()->geometry(), textBox);
    EXPECT_NEAR(window.Label1(Slot).widget()->height(), 2 * labelHeight, 2);
    EXPECT_NEAR(window.Label1(Slot).Width(), labelWidth, 30.0F) << "a label's twips hardly change with its letters";
    EXPECT_EQ(window.Label1(Slot).FontSize(), fontSize);
}

// A field outside the zoomed view counts as lost, and brought back it lands in the view's corner.
TEST_F(Zoom, AFieldOutsideTheZoomedViewIsBroughtBackIntoIt)
{
    editor::Start& window = openWithPlacedLabel();
    zoomAtCorner(400);
    scrollBar(window, Qt::Vertical)->setValue(1000);
    const std::vector<int> lost = window.placement().lostFields();
    EXPECT_NE(std::find(lost.begin(), lost.end(), Slot), lost.end()) << "Top 3000 is 800 px down, above the view";

    window.placement().bringBack(Slot);

    // The view's corner below the frame's 60 hidden twips: 1000 px down at 400 % is 3750 twips, and 60 / 4.
    EXPECT_FLOAT_EQ(window.Label1(Slot).Top(), 3765.0F);
    EXPECT_FLOAT_EQ(window.Label1(Slot).Left(), 0.0F);
    EXPECT_EQ(window.Label1(Slot).widget()->pos(), QPoint(0, 4));
}

} // namespace
