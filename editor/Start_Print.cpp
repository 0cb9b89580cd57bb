// Printing the filled form: the boxes a print reads are checked as typed, then the form the window shows
// is laid out on the page.
#include "editor/Start.h"

#include "editor/PrintBoxes.h"
#include "printing/PlanPage.h"

#include <QLocale>

namespace editor {

printing::PrintPlan Start::checkedPrintPlan() const
{
    const PictureCorrections corrections =
        checkPrintBoxes({cmbBetuMeret.Text(), txtXKepKorrekcio.Text(), txtYKepKorrekcio.Text(), txtSzeles.Text(),
                         txtMagas.Text(), txtXkorrekcio.Text(), txtYkorrekcio.Text()},
                        QLocale());
    const toolkit::Picture picture = chkLogo.Value() == 1 ? Image1.Picture() : toolkit::Picture();
    return printing::planPage(form(), {picture, corrections.x, corrections.y});
}

// Prints at once, without a dialog, on the printer the print menu chose (the system's default
// until one is chosen).
void Start::cmdPrint_Click()
{
    printOnChosenPrinter(checkedPrintPlan());
}

} // namespace editor
