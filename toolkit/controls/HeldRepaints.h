#pragma once

#include <QPointer>
#include <QWidget>

namespace toolkit {

// Holds the repaints of an area while many of its controls change, then repaints it whole once. Each
// control changed on its own adds its old and new places to the region the next repaint works out,
// and for dozens of controls scattered over the area working out that region costs more than painting
// the area. A hold inside another repaints at the outer one's end.
class HeldRepaints {
public:
    explicit HeldRepaints(QWidget* area) : area_(area), held_(area->updatesEnabled())
    {
        if (held_) {
            area->setUpdatesEnabled(false);
        }
    }
    ~HeldRepaints()
    {
        if (held_ && area_) {
            area_->setUpdatesEnabled(true);
        }
    }
    HeldRepaints(const HeldRepaints&) = delete;
    HeldRepaints& operator=(const HeldRepaints&) = delete;

private:
    QPointer<QWidget> area_;
    bool held_;
};

} // namespace toolkit
