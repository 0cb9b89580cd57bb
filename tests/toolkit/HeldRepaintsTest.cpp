// Holding an area's repaints while its controls change: released, the area and its controls repaint
// again; a hold inside another, or over an area already held by its owner, leaves the release to them.
#include "toolkit/controls/HeldRepaints.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HeldRepaints, AnAreaAndItsControlsRepaintAgainOnlyWhenTheOutermostHoldEnds)
{
    QWidget area;
    auto* control = new QLabel(QStringLiteral("szöveg"), &area);
    auto outer = std::make_unique<toolkit::HeldRepaints>(&area);
    EXPECT_FALSE(area.updatesEnabled());
    EXPECT_FALSE(control->updatesEnabled());
    {
        const toolkit::HeldRepaints inner(&area);
        EXPECT_FALSE(area.updatesEnabled());
    }
    EXPECT_FALSE(area.updatesEnabled()) << "the inner hold ended, the outer one holds on";
    outer.reset();
    EXPECT_TRUE(area.updatesEnabled());
    EXPECT_TRUE(control->updatesEnabled());
}

TEST(HeldRepaints, AnAreaItsOwnerKeepsFromRepaintingStaysSo)
{
    QWidget area;
    area.setUpdatesEnabled(false);
    {
        const toolkit::HeldRepaints held(&area);
    }
    EXPECT_FALSE(area.updatesEnabled());
}

} // namespace
