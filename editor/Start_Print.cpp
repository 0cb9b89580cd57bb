// Printing the filled form: the window hands the controls' texts and flags over as they stand;
// printing reads every number before a job starts.
#include "editor/Start.h"

#include "printing/PrintForm.h"
#include "toolkit/app/BusyPointer.h"
#include "toolkit/printer/DefaultPrinter.h"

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

void Start::cmdPrint_Click()
{
    toolkit::Printer& printer = toolkit::printer();
    {
        const toolkit::BusyPointer busy;
        printing::printForm(printInputs(), printer, QLocale());
    }
    setStatusText(QStringLiteral("A nyomtatás elküldve: %1").arg(printer.DeviceName()));
}

} // namespace editor
