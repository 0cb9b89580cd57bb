/*
 * Drives the shown main window as a user would, by retyping boxes, placing field labels and
 * pressing print, and swaps the program's printer target to PDF sheets that the tests read back,
 * putting the earlier target back afterwards.
 */
#include "tests/editor/PrintWindow.h"

#include "editor/FieldPlacement.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace editortest {

void PrintWindowFixture::retype(toolkit::Control& box, const QString& text)
{
    box.SetFocus();
    // A drop-down list takes typing in its edit line.
    QWidget* target = box.widget();
    // An editable drop-down takes keys in its line edit, so the keys are sent where its typed text
    // lives.
    if (auto* list = qobject_cast<QComboBox*>(target); list != nullptr && list->lineEdit() != nullptr) {
        target = list->lineEdit();
    }
    // Ctrl+A and then Delete empty the box before typing, so an empty text leaves the box blank.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    typeText(target, text);
}

void PrintWindowFixture::typeField(int slot, const QString& text)
{
    retype(start().Text1(slot), text);
}

void PrintWindowFixture::place(int slot, float leftTwips, float topTwips)
{
    start().Label1(slot).setLeft(leftTwips);
    start().Label1(slot).setTop(topTwips);
    // Only after both coordinates are set are the slot's readouts written, from the label's new
    // place.
    start().placement().PozicioKiir(slot);
}

void PrintWindowFixture::pressPrintOn(const printingtest::PdfSheet& sheet)
{
    // The earlier target is held here and handed back right after the click.
    std::unique_ptr<toolkit::PrinterTarget> previous = toolkit::setPrinterTarget(sheet.target());
    QTest::mouseClick(start().cmdPrint.widget(), Qt::LeftButton);
    toolkit::setPrinterTarget(std::move(previous));
}

void SheetPrintWindowFixture::SetUp()
{
    PrintWindowFixture::SetUp();
    // The base setup runs first, so the window exists before printing is redirected.
    previousTarget_ = toolkit::setPrinterTarget(printerSheet_.target());
}

// Undoes SetUp in reverse: the target goes back, the paper is cleared, and then the base teardown
// runs.
void SheetPrintWindowFixture::TearDown()
{
    toolkit::setPrinterTarget(std::move(previousTarget_));
    toolkit::printer().setPaper(std::nullopt);
    PrintWindowFixture::TearDown();
}

} // namespace editortest
