// A new template from a fillable PDF: its text fields become the fields, its page the picture.
#include "editor/TemplateStore.h"

#include "editor/PaperAndPicture.h"
#include "editor/Start.h"
#include "model/RecordLayout.h"
#include "model/Trim.h"
#include "pdf/PdfFormFields.h"
#include "pdf/PdfFormImport.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QFileInfo>

#include <optional>
#include <vector>

namespace editor {

namespace {

const QString Title = QStringLiteral("Nyomtatvány PDF-ből");

// The page whose fields make the template: the only page with text fields, or the one the user chooses of
// several (nothing when the user cancels). A PDF without text fields gives its first page, which
// templateFromPdf refuses with its message.
std::optional<int> pageToTake(const pdf::PdfForm& pdfForm, const QString& path)
{
    const std::vector<int> pages = pdf::pagesWithTextFields(pdfForm);
    if (pages.size() <= 1) {
        return pages.empty() ? 1 : pages.front();
    }
    toolkit::ChoiceRequest request;
    request.title = Title;
    request.prompt = QStringLiteral("A(z) „%1” PDF több oldalán is vannak kitölthető mezők. Melyik oldalból "
                                    "készüljön a nyomtatvány?")
                         .arg(QFileInfo(path).fileName());
    for (const int page : pages) {
        request.items << QStringLiteral("%1. oldal").arg(page);
    }
    request.current = 0;
    const std::optional<toolkit::ChoiceAnswer> answer = toolkit::dialogs().chooseItem(request);
    if (!answer || answer->index < 0) {
        return std::nullopt;
    }
    return pages.at(static_cast<std::size_t>(answer->index));
}

} // namespace

void TemplateStore::mnuPdfbol_Click()
{
    window_.CommonDialog1.CancelError = false;
    window_.CommonDialog1.Filter = QStringLiteral("*.pdf *.PDF");
    window_.CommonDialog1.FileName = QString();
    window_.CommonDialog1.InitDir = window_.paper().pictureFolder();
    window_.CommonDialog1.ShowOpen();
    const QString path = window_.CommonDialog1.FileName;
    if (path.isEmpty()) {
        return;
    }

    const pdf::PdfForm pdfForm = pdf::readPdfForm(path);
    const std::optional<int> page = pageToTake(pdfForm, path);
    if (!page) {
        return;
    }
    const pdf::ImportedForm imported = pdf::templateFromPdf(pdfForm, path, *page);

    const QString name = toolkit::InputBox(QStringLiteral("Kérem adja meg az új nyomtatvány nevét (max. 48 karakter)."),
                                           Title, static_cast<int>(model::layout::kNevLength));
    if (name.isEmpty()) {
        return;
    }
    if (window_.layoutChangedSinceSaved() && !settleUnsavedChanges(name)) {
        return;
    }
    if (!storeAsNew(imported.form, name)) {
        return;
    }
    const QString entry = model::trimSpaces(name);
    window_.cmbNyomtatvanyok.setText(entry);
    chooseEntry(entry);
    window_.setStatusText(QStringLiteral("A(z) „%1” nyomtatvány elkészült a PDF-ből: %2 mező.")
                              .arg(entry)
                              .arg(imported.form.fieldCount));
    if (const QString leftOut = pdf::leftOutMessage(imported); !leftOut.isEmpty()) {
        toolkit::MsgBox(leftOut, toolkit::vbInformation, Title);
    }
}

} // namespace editor
