// Choosing a field on the picture and moving it by keyboard: a click on a field label, or F6 and
// Shift+F6 from anywhere, chooses it and marks it with a thin frame; the arrow keys then move it by what
// one screen pixel shows of the paper (finer when zoomed in, never coarser than at 100 %), with Shift by ten, and write its readouts as a drag does; Enter asks its exact place,
// F2 renames it; Escape ends the choice. The status line shows where
// the field under the pointer stands. A right click on the picture area lists the fields lost
// outside it and brings a chosen one back.
#include "editor/FieldEditing.h"
#include "editor/FieldPlacement.h"

#include "editor/Start.h"
#include "editor/Zoom.h"
#include "model/PrintedTexts.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/units/Twips.h"

#include <QRectF>

#include <algorithm>

namespace editor {

namespace {

constexpr float ShiftStepPixels = 10.0F;

// The visible part of the picture area, in the labels' twips from the frame's corner, as far as the view
// shows it at its zoom and scroll. The frame stands at Top -60: its first 60 twips lie above the client
// area and cannot be seen.
//
//                   Frame1 (0, 0), hidden
//     client area  +- - - - - - - - - - -+
//     +------------|---------------------|---   client top = frame's 60
//     |            | (0, 60)  visible     |
//     |            |      picture         |
QRectF visiblePictureArea(const Start& window)
{
    const toolkit::Frame& frame = window.Frame1;
    const float left = std::max(0.0F, -frame.Left());
    const float top = std::max(0.0F, -frame.Top());
    const float right = std::min(frame.Width(), window.ScaleWidth() - frame.Left());
    const float bottom = std::min(frame.Height(), window.ScaleHeight() - frame.Top());
    return window.Frame1.shownContent({QPointF(left, top), QPointF(right, bottom)});
}

} // namespace

void FieldPlacement::Label1_Click(int index)
{
    chooseField(index);
}

void FieldPlacement::Label1_DblClick(int index)
{
    // The dialog takes the second press's release: the drag it began ends here.
    Label1_MouseUp(index, 0, 0, 0.0F, 0.0F);
    chooseField(index);
    askExactPlace(index);
}

void FieldPlacement::chooseField(int index)
{
    if (state_.Kijelolt >= 0) {
        window_.Label1(state_.Kijelolt).setMarked(false);
    }
    state_.Kijelolt = static_cast<std::int16_t>(index);
    window_.Label1(index).setMarked(true);
    window_.Frame1.SetFocus();
    showFieldPosition(index);
}

void FieldPlacement::chooseNeighbour(int direction)
{
    const int start = state_.Kijelolt >= 0 ? state_.Kijelolt : (direction > 0 ? -1 : 0);
    for (int step = 1; step <= Start::SlotCount; ++step) {
        const int index = ((start + direction * step) % Start::SlotCount + Start::SlotCount) % Start::SlotCount;
        if (window_.Label1(index).Visible()) {
            chooseField(index);
            return;
        }
    }
}

void FieldPlacement::endFieldChoice()
{
    if (state_.Kijelolt >= 0) {
        window_.Label1(state_.Kijelolt).setMarked(false);
    }
    state_.Kijelolt = -1;
}

void FieldPlacement::Frame1_KeyDown(int keyCode, int shift)
{
    if (state_.Kijelolt < 0) {
        return;
    }
    // A field hidden by the field count cannot be moved.
    if (!window_.Label1(state_.Kijelolt).Visible()) {
        endFieldChoice();
        return;
    }
    const float step = window_.zoom().pixelTwips() * ((shift & toolkit::vbShiftMask) != 0 ? ShiftStepPixels : 1.0F);
    float dx = 0.0F;
    float dy = 0.0F;
    switch (keyCode) {
    case toolkit::vbKeyLeft: dx = -step; break;
    case toolkit::vbKeyRight: dx = step; break;
    case toolkit::vbKeyUp: dy = -step; break;
    case toolkit::vbKeyDown: dy = step; break;
    case toolkit::vbKeyReturn: askExactPlace(state_.Kijelolt); return;
    case toolkit::vbKeyF2: window_.fields().lbMezonev_Click(state_.Kijelolt); return;
    default: return;
    }
    const int index = state_.Kijelolt;
    moveField(index, window_.Label1(index).Left() + dx, window_.Label1(index).Top() + dy);
    window_.history.rememberNudge(index);
}

void FieldPlacement::moveField(int index, float left, float top)
{
    toolkit::Label& label = window_.Label1(index);
    label.Move(left, top, label.Width(), label.Height());
    PozicioKiir(index);
    showFieldPosition(index);
}

void FieldPlacement::showFieldPosition(int index)
{
    window_.setStatusText(QStringLiteral("%1. mező: balról %2 mm, felülről %3 mm")
                      .arg(QString::number(index + 1), window_.lbBal.caption(index), window_.lbTop.caption(index)));
}

void FieldPlacement::showFieldMenu(int index)
{
    const std::optional<int> chosen =
        toolkit::PopupMenu({QStringLiteral("Pontos hely megadása..."), QStringLiteral("Mező beállításai...")});
    if (!chosen) {
        return;
    }
    chooseField(index);
    if (*chosen == 0) {
        askExactPlace(index);
    } else {
        window_.fields().askFieldSettings(index);
    }
}

void FieldPlacement::Frame1_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/)
{
    if (button != toolkit::vbRightButton) {
        return;
    }
    const std::vector<int> lost = lostFields();
    QStringList items;
    for (const int slot : lost) {
        items << QStringLiteral("%1. mező (%2) visszahozása a képre")
                     .arg(QString::number(slot + 1), model::plainFieldName(window_.lbMezonev(slot).Caption()));
    }
    if (items.isEmpty()) {
        items << QStringLiteral("Minden mező látszik a képen");
    }
    const std::optional<int> chosen = toolkit::PopupMenu(items);
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(lost.size())) {
        bringBack(lost[static_cast<std::size_t>(*chosen)]);
    }
}

std::vector<int> FieldPlacement::lostFields() const
{
    const QRectF area = visiblePictureArea(window_);
    std::vector<int> lost;
    for (int i = 0; i < Start::SlotCount; ++i) {
        const toolkit::Label& label = window_.Label1(i);
        if (!label.Visible()) {
            continue;
        }
        // A label without text still has a place, at least a pixel in size.
        const QRectF place(label.Left(), label.Top(), std::max(label.Width(), toolkit::TwipsPerPixel),
                           std::max(label.Height(), toolkit::TwipsPerPixel));
        if (!area.intersects(place)) {
            lost.push_back(i);
        }
    }
    return lost;
}

void FieldPlacement::bringBack(int index)
{
    const QPointF corner = visiblePictureArea(window_).topLeft();
    moveField(index, static_cast<float>(corner.x()), static_cast<float>(corner.y()));
    window_.history.remember();
    chooseField(index);
}

} // namespace editor
