/*
 * Works out where the characters of a boxed field go. boxCentresMm places each box's centre from
 * the pitch, the group gaps and the box count, and boxesTaken picks the centres that a text of a
 * given length occupies, at the start or at the end.
 */
#include "model/BoxCells.h"

namespace model {

std::vector<double> boxCentresMm(const Boxes& boxes)
{
    std::vector<int> groupOfBox;
    for (std::size_t group = 0; group < boxes.groups.size(); ++group)
        groupOfBox.insert(groupOfBox.end(), static_cast<std::size_t>(boxes.groups[group]), static_cast<int>(group));
    std::vector<double> centres;
    for (int k = 0; k < boxes.count; ++k) {
        // With no groups, no box has a gap before it.
        const int gapsBefore = groupOfBox.empty() ? 0 : groupOfBox.at(static_cast<std::size_t>(k));
        // Example: pitch 5, gap 2, box 3 of groups {3,2}: 15 + 2 + 2.5 = 19.5 mm.
        centres.push_back(k * boxes.pitch + gapsBefore * boxes.gap + boxes.pitch / 2.0);
    }
    return centres;
}

std::vector<double> boxesTaken(const std::vector<double>& centres, Align align, int characters)
{
    const auto taken = static_cast<std::ptrdiff_t>(characters);
    // Right-aligned text takes the last `characters` centres, and any other alignment takes the
    // first ones.
    const auto first = align == Align::Right ? centres.end() - taken : centres.begin();
    return {first, first + taken};
}

} // namespace model
