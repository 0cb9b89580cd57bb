#pragma once

#include <QPointF>

namespace editor {

class Start;

// The zoom of the picture area: the scan and the field labels on it shown from 50 % to 400 %, scrolling in
// their frame. Ctrl+wheel over the picture zooms about the pointer; Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0
// (100 %) and the "Nézet" menu about the middle of the view; "Teljes oldal" shows the whole page. Only the
// screen changes: the labels keep their twips, so the readouts and what prints stay as they were.
class PictureZoom {
public:
    explicit PictureZoom(Start& window);

    static constexpr int SmallestPercent = 50;
    static constexpr int LargestPercent = 400;

    int percent() const { return percent_; }
    // The next step up or down the ladder of zooms, within the limits.
    void zoomIn();
    void zoomOut();
    // The largest zoom, within the limits, at which the whole page shows; the view at the page's corner.
    void showWholePage();
    void showActualSize();
    // Shows the picture at `percent`, held within the limits, the point of the frame `anchor` (twips of the
    // frame) keeping what it shows; the status line tells the zoom.
    void zoomTo(int percent, QPointF anchor);
    void zoomTo(int percent);

    // The paper one screen pixel shows, in twips at the screen scale: a step of the arrow keys. Never more
    // than at 100 %, so a step is never coarser than there.
    float pixelTwips() const;

private:
    void connectEvents();
    // Moves `notches` steps up the ladder (down for a negative count) from the current zoom.
    int stepped(int notches) const;

    Start& window_;
    int percent_ = 100;
};

} // namespace editor
