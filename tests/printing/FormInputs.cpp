/*
 * Builds the main window's start-up inputs as a test baseline and makes single slots visible with
 * given captions and readouts. Tests start from startInputs() and then call showField() for the
 * slots they need.
 */
#include "tests/printing/FormInputs.h"

namespace printingtest {

QLocale hungarian()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

printing::PrintInputs startInputs()
{
    printing::PrintInputs inputs;
    inputs.betuTipus = QStringLiteral("Times New Roman");
    inputs.betuMeret = QStringLiteral("12");
    inputs.xKorrekcio = QStringLiteral("0");
    inputs.yKorrekcio = QStringLiteral("0");
    inputs.xKepKorrekcio = QStringLiteral("0");
    inputs.yKepKorrekcio = QStringLiteral("0");
    inputs.szeles = QStringLiteral("210");
    inputs.magas = QStringLiteral("296");
    for (int slot = 0; slot < printing::FieldSlotCount; ++slot) {
        // Every slot starts hidden with no caption and ",0" readouts, in slot order, so slot n
        // sits at index n.
        inputs.fields.push_back({slot, QString(), false, QStringLiteral(",0"), QStringLiteral(",0")});
    }
    return inputs;
}

void showField(printing::PrintInputs& inputs, int slot, const QString& caption, const QString& bal,
               const QString& top)
{
    // at() throws std::out_of_range for a slot outside 0 to FieldSlotCount − 1.
    printing::PrintInputs::Field& field = inputs.fields.at(static_cast<std::size_t>(slot));
    field.caption = caption;
    field.visible = true;
    field.bal = bal;
    field.top = top;
}

} // namespace printingtest
