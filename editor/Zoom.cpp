// The zoom of the picture area: the frame shows its labels and the picture at the zoom, and the arrow
// keys step by what a screen pixel shows of the paper.
#include "editor/Zoom.h"

#include "editor/Start.h"
#include "toolkit/events/Handler.h"
#include "toolkit/units/Twips.h"

#include <QKeySequence>

#include <algorithm>
#include <array>

namespace editor {

namespace {

// The zooms the steps go through, in percent.
constexpr std::array<int, 11> Ladder{50, 67, 75, 90, 100, 125, 150, 200, 250, 300, 400};

} // namespace

// Frame1 is given Image1 as the page it scrolls and zooms, and only then are the menu, key and
// wheel events connected.
PictureZoom::PictureZoom(Start& window) : window_(window)
{
    window_.Frame1.setPage(window_.Image1);
    connectEvents();
}

void PictureZoom::connectEvents()
{
    using toolkit::onEvent;
    onEvent(window_.mnuNagyitas, &toolkit::MenuCommand::Click, &window_, [this] { zoomIn(); });
    onEvent(window_.mnuKicsinyites, &toolkit::MenuCommand::Click, &window_, [this] { zoomOut(); });
    onEvent(window_.mnuTeljesOldal, &toolkit::MenuCommand::Click, &window_, [this] { showWholePage(); });
    onEvent(window_.mnuEredetiMeret, &toolkit::MenuCommand::Click, &window_, [this] { showActualSize(); });
    // Plus is Ctrl+= where the keyboard has "=" beside the minus key; the keypad's keys count alike.
    onEvent(window_.addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                   QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)}),
            &toolkit::MenuCommand::Click, &window_, [this] { zoomIn(); });
    onEvent(window_.addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_Minus),
                                   QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)}),
            &toolkit::MenuCommand::Click, &window_, [this] { zoomOut(); });
    onEvent(window_.addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_0)}), &toolkit::MenuCommand::Click, &window_,
            [this] { showActualSize(); });
    // The wheel's notches and the pointer's position in the frame come together, so the pointer's
    // spot is the anchor and keeps what it shows while the zoom changes.
    onEvent(&window_.Frame1, &toolkit::ZoomFrame::ZoomWheel, &window_,
            [this](int notches, float x, float y) { zoomTo(stepped(notches), QPointF(x, y)); });
}

// A zoom between two steps, such as 110 % from "Teljes oldal", goes up by upper_bound to 125 and
// down by lower_bound to 100. Past the ends it stays at 400 or 50.
int PictureZoom::stepped(int notches) const
{
    int percent = percent_;
    for (; notches > 0; --notches) {
        const auto* next = std::upper_bound(Ladder.begin(), Ladder.end(), percent);
        percent = next != Ladder.end() ? *next : LargestPercent;
    }
    for (; notches < 0; ++notches) {
        const auto* next = std::lower_bound(Ladder.begin(), Ladder.end(), percent);
        percent = next != Ladder.begin() ? *(next - 1) : SmallestPercent;
    }
    return percent;
}

void PictureZoom::zoomIn()
{
    zoomTo(stepped(1));
}

void PictureZoom::zoomOut()
{
    zoomTo(stepped(-1));
}

void PictureZoom::showWholePage()
{
    // The view is sent to the page's corner after the zoom, since zooming about the view's middle
    // would leave it elsewhere.
    zoomTo(window_.Frame1.wholePagePercent());
    window_.Frame1.scrollHome();
}

void PictureZoom::showActualSize()
{
    zoomTo(100);
}

void PictureZoom::zoomTo(int percent, QPointF anchor)
{
    // Any caller's value is held within the limits: 30 becomes 50 and 500 becomes 400.
    percent_ = std::clamp(percent, SmallestPercent, LargestPercent);
    window_.Frame1.setZoom(percent_ / 100.0, anchor);
    window_.setStatusText(QStringLiteral("Nagyítás: %1 %").arg(percent_));
}

void PictureZoom::zoomTo(int percent)
{
    zoomTo(percent, window_.Frame1.viewCentre());
}

float PictureZoom::pixelTwips() const
{
    // At 200 % a pixel shows half of TwipsPerPixel. At 50 % the max keeps the divisor at 100, so
    // an arrow step stays as fine as at 100 %.
    return toolkit::TwipsPerPixel * 100.0F / static_cast<float>(std::max(100, percent_));
}

} // namespace editor
