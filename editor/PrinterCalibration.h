#pragma once

#include <QPageLayout>
#include <QString>

namespace editor {

class Start;

// "Nyomtató kalibrálása...": where the numbered crosses of the calibration sheet landed on the paper of the
// CUPS queue `queue` ("queue/source" for one of its paper sources, printing::profileName), as the user
// measured them, fitted at every keystroke (offset, scale, rotation, the largest residual and the cross
// probably mistyped), then "Mentés" keeps them as the queue's profile in the user's profiles file and
// "Törlés" removes it. `sheet` is the queue's own paper, upright, as the calibration sheet is printed on it.
// A profiles file that is faulty is overwritten only when the user agrees. After a save, text corrections the
// window holds are offered to be set back to 0, as one undo step: with the profile the paper's edges place
// the texts, and corrections found by trial without it would move them twice.
void calibratePrinter(Start& window, const QString& queue, const QPageLayout& sheet);

} // namespace editor
