// Leaving the program: work not yet kept in a template is not lost without a question.
#include "editor/Start.h"

#include "toolkit/dialogs/Dialogs.h"

namespace editor {

// What a save would keep of the window, as the controls hold it: the picture, the places, names
// and texts of the fields, and the settings a template stores.
QStringList Start::layoutSnapshot() const
{
    QStringList state{state_.KepUtvonal,
                      cmbMezoNum.Text(),
                      cmbBetuTipus.Text(),
                      cmbBetuMeret.Text(),
                      txtXkorrekcio.Text(),
                      txtYkorrekcio.Text(),
                      txtSzeles.Text(),
                      txtMagas.Text(),
                      QString::number(opA4.Value() ? 1 : opA5.Value() ? 2 : opEgyedi.Value() ? 3 : 0),
                      QString::number(opOrientacio(0).Value() ? 1 : 0)};
    for (int i = 0; i < SlotCount; ++i) {
        state << QString::number(Label1(i).Left()) << QString::number(Label1(i).Top()) << Text1(i).Text()
              << lbMezonev(i).Caption();
    }
    return state;
}

void Start::markLayoutSaved()
{
    savedLayout_ = layoutSnapshot();
    startEditHistory();
}

bool Start::layoutChangedSinceSaved() const
{
    return layoutSnapshot() != savedLayout_;
}

void Start::Form_QueryUnload(bool& cancel)
{
    if (!layoutChangedSinceSaved()) {
        return;
    }
    const int answer = toolkit::MsgBox(
        QStringLiteral("A nyomtatvány változásai nincsenek elmentve.\r\nBiztosan kilép mentés nélkül?"),
        toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Kilépés "));
    cancel = answer != toolkit::vbYes;
    // The changes are given up: closing the program's last window asks its windows once more.
    if (!cancel) {
        markLayoutSaved();
    }
}

} // namespace editor
