// Printing the filled form: the window hands the controls' texts and flags over as they stand;
// printing reads every number before a job starts.
#include "editor/Start.h"

namespace editor {

printing::PrintInputs Start::printInputs() const
{
    printing::PrintInputs inputs;
    inputs.betuTipus = cmbBetuTipus.Text();
    inputs.betuMeret = cmbBetuMeret.Text();
    inputs.landscape = opOrientacio(0).Value();
    inputs.xKorrekcio = txtXkorrekcio.Text();
    inputs.yKorrekcio = txtYkorrekcio.Text();
    inputs.xKepKorrekcio = txtXKepKorrekcio.Text();
    inputs.yKepKorrekcio = txtYKepKorrekcio.Text();
    inputs.szeles = txtSzeles.Text();
    inputs.magas = txtMagas.Text();
    inputs.logo = chkLogo.Value() == 1;
    inputs.picture = Image1.Picture();
    for (int i = 0; i < SlotCount; ++i) {
        inputs.fields.push_back({i, Label1(i).Caption(), Label1(i).Visible(), lbBal(i).Caption(), lbTop(i).Caption()});
    }
    return inputs;
}

// Prints at once, without a dialog, on the printer the print menu chose (the system's default
// until one is chosen).
void Start::cmdPrint_Click()
{
    printOnChosenPrinter(checkedPrintPlan());
}

} // namespace editor
