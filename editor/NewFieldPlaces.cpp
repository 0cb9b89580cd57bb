// Where fields stand before the user places them: at start-up in the picture's top-left corner, and when
// the field count takes new ones into use, spread down the picture.
#include "editor/FieldPlacement.h"

#include "editor/Start.h"

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

constexpr float StartRowTwips = 175.0F;
constexpr float FirstColumnLeft = 175.0F;
constexpr float SecondColumnLeft = 2000.0F;
// A spread field stands this far inside the picture's left edge.
constexpr float SpreadIndentTwips = 145.0F;

} // namespace

QPointF FieldPlacement::startPlace(int index)
{
    const bool firstColumn = index <= Start::MultiLineSlot;
    // The second column's labels begin a row lower than the first's.
    const int row = firstColumn ? index + 1 : index - Start::SecondColumnFirstSlot + 2;
    return {firstColumn ? FirstColumnLeft : SecondColumnLeft, StartRowTwips * static_cast<float>(row)};
}

QPointF FieldPlacement::spreadPlace(int index, int count) const
{
    const toolkit::Image& picture = window_.Image1;
    const double rowHeight = static_cast<double>(picture.Height()) / std::max(count, 1);
    return {std::round(static_cast<double>(picture.Left() + SpreadIndentTwips)),
            std::round(static_cast<double>(picture.Top()) + rowHeight * index + rowHeight / 4.0)};
}

void FieldPlacement::spreadNewFields(const std::vector<int>& newlyShown, int count)
{
    for (const int index : newlyShown) {
        toolkit::Label& label = window_.Label1(index);
        if (QPointF(label.Left(), label.Top()) != startPlace(index)) {
            continue;
        }
        const QPointF place = spreadPlace(index, count);
        label.Move(static_cast<float>(place.x()), static_cast<float>(place.y()), label.Width(), label.Height());
        PozicioKiir(index);
    }
}

} // namespace editor
