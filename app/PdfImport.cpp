/*
 * Makes a new template from a fillable PDF for the command line and reports back an exit status
 * and message text. importPdfTemplate works in a fixed order. It checks the name, reads the PDF,
 * and builds the form from its first page with text fields. It then checks the picture path that
 * the import set and refuses a name the template file already lists. Only after all of that does
 * it append the record together with its extras. Every refusal goes through refused and comes back
 * as status 1 with a heading line, whether found by these checks or thrown as a model or toolkit
 * error.
 */
#include "app/PdfImport.h"

#include "model/Error.h"
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/RecordLayout.h"
#include "model/TemplateFile.h"
#include "model/Windows1250.h"
#include "pdf/PdfFormFields.h"
#include "pdf/PdfFormImport.h"
#include "toolkit/events/Error.h"

#include <vector>

namespace app {

namespace {

// A text the record must keep exactly: what is wrong with it, or nothing.
QString notKeptAsIs(const QString& what, const QString& text, std::size_t capacity)
{
    // Unstorable characters are checked before the length, so the length below is only measured
    // for a text that converts whole; the message quotes the characters that would be lost.
    if (const QString lost = model::unstorableCharacters(text); !lost.isEmpty()) {
        return QStringLiteral("%1 olyan karaktereket tartalmaz, amelyeket a nyomtatványfájl nem tud tárolni: „%2”.")
            .arg(what, lost);
    }
    // The capacity is counted in the Windows-1250 form the record keeps, so a 12-character name
    // against a capacity of 10 gives the message with 12 and 10.
    if (const auto length = static_cast<std::size_t>(model::toWindows1250(text).size()); length > capacity) {
        return QStringLiteral("%1 %2 karakter hosszú, a nyomtatványfájl legfeljebb %3 karaktert tárol belőle.")
            .arg(what)
            .arg(length)
            .arg(capacity);
    }
    return {};
}

ImportOutcome refused(Language language, const QString& reason)
{
    // Only the heading follows `language`; the reason is put after it on its own line exactly as
    // the caller worded it.
    const QString heading = language == Language::Hungarian ? QStringLiteral("brevaro: a nyomtatvány nem készült el.")
                                                            : QStringLiteral("brevaro: no template was made.");
    return {1, heading + QLatin1Char('\n') + reason + QLatin1Char('\n')};
}

} // namespace

ImportOutcome importPdfTemplate(const QString& pdfPath, const QString& name, const TemplateChoice& templates,
                                Language language)
{
    try {
        // The name is checked before the PDF is opened, so a name the record cannot keep fails
        // without reading the file.
        const QString nameFault = notKeptAsIs(QStringLiteral("A nyomtatvány neve"), name, model::layout::kNevLength);
        if (!nameFault.isEmpty()) {
            return refused(language, nameFault);
        }
        const pdf::PdfForm pdfForm = pdf::readPdfForm(pdfPath);
        const std::vector<int> pages = pdf::pagesWithTextFields(pdfForm);
        // With no page holding text fields, page 1 is handed to the import.
        pdf::ImportedForm imported = pdf::templateFromPdf(pdfForm, pdfPath, pages.empty() ? 1 : pages.front());
        imported.form.name = name;
        // The picture path is only known once the import has run, so its check comes here, still
        // before the template file is opened.
        const QString pathFault = notKeptAsIs(QStringLiteral("A PDF útvonala"), imported.form.picturePath,
                                              model::layout::kKepUtvonalLength);
        if (!pathFault.isEmpty()) {
            return refused(language, pathFault);
        }

        const model::TemplateFile file(templates.path);
        // A name the file's list already holds is refused here, before appendNew, so the file
        // stays unchanged.
        if (file.list().find(name) > 0) {
            return refused(language, QStringLiteral("A(z) %1 fájlban már van „%2” nevű nyomtatvány; a PDF-ből "
                                                    "készülő nyomtatványnak más nevet adjon.")
                                         .arg(templates.path, name.trimmed()));
        }
        model::Nyomtatvany record = model::recordOf(imported.form);
        // The record and the extras change built from the same form go in one call, so the fields'
        // settings are saved along with the new record.
        file.appendNew(record, model::ExtrasFile(file).changeWith(imported.form));

        const QString done = language == Language::Hungarian
                                 ? QStringLiteral("brevaro: a(z) „%1” nyomtatvány elkészült (%2 mező): %3\n")
                                 : QStringLiteral("brevaro: template \"%1\" made (%2 fields) in %3\n");
        const QString leftOut = pdf::leftOutMessage(imported);
        // Success reports the trimmed name, the field count and the file; the note on left-out
        // fields follows on its own line only when there is one.
        return {0, done.arg(name.trimmed()).arg(imported.form.fieldCount).arg(templates.path) +
                       (leftOut.isEmpty() ? QString() : leftOut + QLatin1Char('\n'))};
    } catch (const model::Error& error) {
        return refused(language, error.message());
    } catch (const toolkit::Error& error) {
        return refused(language, QString::fromStdString(error.what()));
    }
}

} // namespace app
