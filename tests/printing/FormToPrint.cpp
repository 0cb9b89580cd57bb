/*
 * Helpers that build the form as it stands after start-up, show single fields at millimetre
 * readouts, and print a form. Printing first plans the page from the form and picture, then lays
 * that plan out on the given printer.
 */
#include "tests/printing/FormToPrint.h"

#include "printing/LayOutPage.h"

namespace printingtest {

QLocale hungarian()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

model::Form startForm()
{
    model::Form form;
    // Every field starts hidden, so only the fields a test passes to showField can print.
    for (model::FormField& field : form.fields) {
        field.shown = false;
    }
    return form;
}

void showField(model::Form& form, int slot, const QString& text, double leftMm, double topMm)
{
    model::FormField& field = form.field(slot);
    field.text = text;
    field.shown = true;
    field.left = model::Twips::fromScreen(static_cast<float>(leftMm * model::MmTwip));
    field.top = model::Twips::fromScreen(static_cast<float>(topMm * model::MmTwip));
}

void printForm(const model::Form& form, toolkit::Printer& printer, const printing::PictureOnPage& picture)
{
    printing::layOutPage(printer, printing::planPage(form, picture));
}

} // namespace printingtest
