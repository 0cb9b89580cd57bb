// Filling the form from a table in the window: choosing the table, then previewing, printing or saving its
// rows as one job, every row checked before the first page. A job reads the table's file twice: once to
// check its rows, which gives the first sheet its paper and proofing go by, and once to print.
#include "editor/PrintCommands.h"

#include "editor/PaperAndPicture.h"
#include "editor/PrintPreview.h"
#include "editor/SettingsBoxes.h"
#include "editor/Start.h"
#include "editor/TableFillDialog.h"
#include "fill/BatchCheck.h"
#include "fill/FillLog.h"
#include "fill/RowChoice.h"
#include "model/Error.h"
#include "printing/LayOutPage.h"
#include "printing/PdfExport.h"
#include "printing/PreviewPage.h"
#include "toolkit/app/BusyPointer.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/printer/DefaultPrinter.h"
#include "toolkit/printer/WholeJob.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProgressDialog>

namespace editor {

namespace {

// Title of the message boxes here; the progress window uses it trimmed.
const QString Title = QStringLiteral(" Kitöltés táblázatból ");

// The progress of a batch, with "Mégse" stopping it before the next sheet.
class BatchProgressWindow {
public:
    // The bar runs from 0 to the batch's form count. Window modality blocks the main window while
    // a batch runs, and a minimum duration of 0 shows the dialog at once instead of after Qt's
    // delay.
    BatchProgressWindow(QWidget* owner, std::size_t forms)
        : dialog_(QStringLiteral("Nyomtatás..."), QStringLiteral("Mégse"), 0, static_cast<int>(forms), owner)
    {
        dialog_.setWindowTitle(Title.trimmed());
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(0);
    }

    fill::GoOn goOn()
    {
        // fill::printBatch calls this before each sheet. With first row 12 and 4 forms done out of
        // 20, the label reads "A(z) 12. sor nyomtatása (5 / 20)...". Returning false stops the
        // batch. The lambda captures this, so it must not outlive the window.
        return [this](const fill::BatchProgress& progress) {
            dialog_.setValue(static_cast<int>(progress.formsDone));
            dialog_.setLabelText(QStringLiteral("A(z) %1. sor nyomtatása (%2 / %3)...")
                                     .arg(progress.firstRow)
                                     .arg(progress.formsDone + 1)
                                     .arg(progress.formCount));
            // The batch runs on the GUI thread, so without this the dialog would neither repaint
            // nor see a click on Mégse.
            QCoreApplication::processEvents();
            return !dialog_.wasCanceled();
        };
    }

private:
    QProgressDialog dialog_;
};

// The rows of a batch that went out: the first `forms` of those chosen.
QString rowsSent(const fill::Batch& batch, std::size_t forms)
{
    // forms must not exceed batch.rows.size(). With chosen rows {3, 4, 9, 10} and 2 forms sent,
    // this gives {3, 4}, turned into the table's own line numbers by lineOfRow.
    const std::vector<std::size_t> sent(batch.rows.begin(), batch.rows.begin() + static_cast<std::ptrdiff_t>(forms));
    return fill::rowListOf(batch.table->lineOfRow(), sent);
}

// The rows of the forms on sheet `sheet`, from the rows the dialog holds: the preview shows any sheet at once.
std::vector<QStringList> cellsOnSheet(const fill::Batch& batch, std::size_t sheet, const table::Table& rows)
{
    std::vector<QStringList> cells;
    // Each entry of batch.rows indexes the dialog's rows. at() throws std::out_of_range rather
    // than reading past either list.
    const std::size_t first = fill::firstFormOn(batch, sheet);
    for (std::size_t form = first; form < first + fill::formsOn(batch, sheet); ++form)
        cells.push_back(rows.rows.at(batch.rows.at(form)));
    return cells;
}

} // namespace

TableFillDialog* PrintCommands::tableFill() const
{
    return tableFill_;
}

void PrintCommands::mnuKitoltes_Click()
{
    // Cancelling or an empty path does nothing. Reading errors are not caught here.
    const std::optional<QString> path = toolkit::dialogs().openFile(
        {QStringLiteral("Táblázatok (*.csv *.tsv *.txt *.xlsx *.ods)"), QString(), QString()});
    if (!path || path->isEmpty()) {
        return;
    }
    QStringList sheets;
    LoadedTable data;
    {
        const toolkit::BusyPointer busy;
        sheets = table::sheetNames(*path, *tableFileSystem_);
        // value(0) gives an empty name when the file lists no sheets.
        data = loadTable(*path, sheets.value(0), *tableFileSystem_);
    }
    // The print boxes are checked, and the corrections fixed, when the dialog opens, so later
    // edits in the window reach a batch only after reopening it.
    const PictureCorrections corrections = checkPrintBoxes(window_.settingsBoxes(), QLocale());
    // A scan still decoding for the screen is seen through first: one that turns out bad is not printed.
    window_.paper().finishShownPicture();
    const toolkit::Picture picture = window_.chkLogo.Value() == 1 ? window_.Image1.Picture() : toolkit::Picture();
    // Only one table dialog is open at a time.
    if (tableFill_) {
        tableFill_->close();
    }
    TableFillDialog::Actions actions;
    // The dialog hands only batches that built without error to these callbacks into this object.
    actions.preview = [this](const fill::Batch& batch, const LoadedTable& table) { previewBatch(batch, table); };
    actions.print = [this](const fill::Batch& batch) { printBatch(batch); };
    actions.savePdf = [this](const fill::Batch& batch) { saveBatchPdf(batch); };
    tableFill_ = new TableFillDialog(window_.window(), window_.form(), {picture, corrections.x, corrections.y}, *path,
                                     sheets, std::move(data), std::move(actions));
    tableFill_->show();
}

std::optional<std::vector<printing::PrintPlan>> PrintCommands::batchReady(const fill::Batch& batch)
{
    // Every chosen row is checked against the current printer before any page is drawn. With no
    // faults, the plans of the first sheet are returned. Otherwise the faulty rows are listed in a
    // message and nullopt stops the caller.
    fill::CheckedBatch checked = fill::checkBatch(toolkit::printer(), batch);
    if (checked.faults.empty()) {
        return std::move(checked.firstSheet);
    }
    toolkit::MsgBox(fill::rowFaultsText(checked.faults) +
                        QStringLiteral("\n\nJavítsa ezeket a sorokat a táblázatban, vagy hagyja ki őket a választásból."),
                    toolkit::vbExclamation, Title);
    return std::nullopt;
}

bool PrintCommands::batchProofed(const std::vector<printing::PrintPlan>& firstSheet, const QPageLayout& sheet,
                                 bool onPaper, const std::optional<printing::ProfileInForce>& profile) const
{
    // Merges the first sheet's plans into one. The first plan with texts becomes the base, keeping
    // its other settings, and later plans add their texts. Plans A with 3 texts and B with 2 give
    // A with 5 texts, proofed once for the whole sheet.
    printing::PrintPlan first;
    for (const printing::PrintPlan& plan : firstSheet) {
        if (first.texts.empty())
            first = plan;
        else
            first.texts.insert(first.texts.end(), plan.texts.begin(), plan.texts.end());
    }
    return proofed(first, sheet, onPaper, profile);
}

void PrintCommands::previewBatch(const fill::Batch& batch, const LoadedTable& table)
{
    const std::optional<std::vector<printing::PrintPlan>> firstSheet = batchReady(batch);
    if (!firstSheet) {
        return;
    }
    // The preview's page layout comes from the first sheet's first plan.
    const QPageLayout sheet = sheetFor(firstSheet->front());
    // The preview keeps the table, its rows and its file, for as long as it is open.
    const auto shown = std::make_shared<const fill::Batch>(batch);
    const auto rows = table.rows;
    const auto source = table.source;
    // Maps a page to its sheet's forms and names their table lines. A sheet holding forms 4 to 7
    // shows the lines of chosen rows 4 to 7.
    const auto caption = [shown, rows](int page) {
        const auto sheetNumber = static_cast<std::size_t>(page);
        const std::size_t first = fill::firstFormOn(*shown, sheetNumber);
        const std::size_t last = first + fill::formsOn(*shown, sheetNumber) - 1;
        const std::vector<std::size_t> chosen(shown->rows.begin() + static_cast<std::ptrdiff_t>(first),
                                              shown->rows.begin() + static_cast<std::ptrdiff_t>(last + 1));
        return QStringLiteral("%1. sor").arg(fill::rowListOf(rows->lineOfRow, chosen));
    };
    // Each preview sheet is built on demand from the shared copies. Its plans pass through
    // previewPage and are drawn as one whole job.
    const auto draw = [shown, rows](toolkit::Printer& printer, int page) {
        const auto sheetNumber = static_cast<std::size_t>(page);
        std::vector<printing::PrintPlan> plans;
        for (printing::PrintPlan& plan : fill::sheetPlans(*shown, sheetNumber, cellsOnSheet(*shown, sheetNumber, *rows)))
            plans.push_back(printing::previewPage(std::move(plan), {}).plan);
        toolkit::printWhole(printer, [&] { printing::drawSheet(printer, plans); });
    };
    openPreview().showPages(QStringLiteral("Nyomtatási kép – %1 sor").arg(batch.rows.size()), sheet,
                            static_cast<int>(fill::sheetCount(batch)), caption, draw,
                            [this, shown, source] { printBatch(*shown); });
}

void PrintCommands::printBatch(const fill::Batch& batch)
{
    // Held until the function returns, so it covers checking, proofing and printing alike.
    const toolkit::FullImageForJob fullImage(batch.picture.picture);
    const std::optional<std::vector<printing::PrintPlan>> firstSheet = batchReady(batch);
    if (!firstSheet) {
        return;
    }
    const printing::PrintPlan& first = firstSheet->front();
    // The order matters: paper for the first plan, then the colour profile, then proofing. Each of
    // the last two can stop the job before any sheet goes out.
    askPaperFor(first);
    const ProfileInUse used = profileFor(first.orientation);
    if (!profileProblemAccepted(used)) {
        return;
    }
    const std::optional<QPageLayout> sheet = printerSheet();
    // Proofing is skipped when printerSheet yields no layout.
    if (sheet && !batchProofed(*firstSheet, *sheet, toolkit::printer().PrintsOnPaper(), used.profile)) {
        return;
    }
    fill::BatchResult result;
    {
        // The progress window is scoped so it closes before batchSent writes the status.
        BatchProgressWindow progress(window_.window(), batch.formCount());
        withPdfWayOut([&] {
            const printing::DrawnThroughProfile through(toolkit::printer(), used.profile);
            result = fill::printBatch(toolkit::printer(), batch, progress.goOn());
        });
    }
    batchSent(batch, result, toolkit::printer().DeviceName());
}

void PrintCommands::saveBatchPdf(const fill::Batch& batch)
{
    const toolkit::FullImageForJob fullImage(batch.picture.picture);
    const std::optional<std::vector<printing::PrintPlan>> firstSheet = batchReady(batch);
    if (!firstSheet) {
        return;
    }
    // Same checks as printing, but the sheet and profile come from the PDF layout and are proofed
    // as not on paper.
    const std::optional<PdfLayout> layout = askPdfLayout(firstSheet->front());
    if (!layout || !batchProofed(*firstSheet, layout->sheet, false, layout->profile)) {
        return;
    }
    const std::optional<QString> path = askPdfPath(QStringLiteral("nyomtatvanyok.pdf"));
    if (!path) {
        return;
    }
    fill::BatchResult result;
    {
        BatchProgressWindow progress(window_.window(), batch.formCount());
        printing::exportPdf(*path, layout->sheet, [&](toolkit::Printer& pdf) {
            const printing::DrawnThroughProfile through(pdf, layout->profile);
            result = fill::printBatch(pdf, batch, progress.goOn());
        });
    }
    batchSent(batch, result, *path);
}

void PrintCommands::batchSent(const fill::Batch& batch, const fill::BatchResult& result, const QString& device)
{
    // Counters advance by the forms actually sent, not by the forms chosen, so a stopped batch
    // counts only its finished part.
    window_.advanceCounters(static_cast<int>(result.formsSent));
    const QString rows = rowsSent(batch, result.formsSent);
    QString status = result.formsSent == 0
                         ? QStringLiteral("A nyomtatás leállt, egy lap sem ment ki.")
                         : QStringLiteral("%1 nyomtatvány (%2. sor) elküldve: %3").arg(result.formsSent).arg(rows, device);
    if (result.stopped && result.formsSent > 0) {
        status += QStringLiteral(" – a nyomtatás itt leállt.");
    }
    // The log is written only when some form went out. A failing log only warns, because the
    // sheets are already gone.
    if (result.formsSent > 0) {
        try {
            fill::appendFillLog(batch.dataPath, QDateTime::currentDateTime(), device, rows);
        } catch (const model::Error& error) {
            toolkit::MsgBox(error.message() + QStringLiteral("\r\nA napló nem íródott, a lapok kimentek."),
                            toolkit::vbExclamation, Title);
        }
    }
    window_.setStatusText(status);
}

} // namespace editor
