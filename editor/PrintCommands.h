#pragma once

#include "editor/PrinterChoice.h"
#include "editor/ProfileInUse.h"
#include "editor/TableRows.h"
#include "fill/Batch.h"
#include "model/FileSystem.h"
#include "printing/PrintPlan.h"
#include "printing/Proofing.h"
#include "table/Table.h"

#include <QPageLayout>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace editor {

class PrintPreview;
class Start;
class TableFillDialog;

// Printing the form the window shows, and the print menu: the print preview, the printer choice, saving
// the page as PDF, and the calibration sheet with the dialog that turns its measurement into the printer's
// profile. Every page goes through the one print layout; only the device differs, and a page printed on a
// printer with a profile goes through the profile (never the calibration sheet). A PDF file goes through
// none unless the user chooses a printer's profile for it. The correction boxes' tooltip says when the
// chosen printer has a profile.
class PrintCommands {
public:
    explicit PrintCommands(Start& window);
    ~PrintCommands();
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    // Prints at once, without a dialog, on the printer the print menu chose (the system's default until
    // one is chosen).
    void cmdPrint_Click();
    void mnuNyomtatasiKep_Click();
    void mnuNyomtatoValasztas_Click();
    void mnuPdf_Click();
    void mnuKalibraloNyomtatas_Click();
    void mnuKalibraloKep_Click();
    void mnuKalibraloPdf_Click();
    void mnuNyomtatoKalibralas_Click();
    // "Kitöltés táblázatból...": a table chosen and read, then the window that prints its rows.
    void mnuKitoltes_Click();
    // The preview window while it exists (null before the first preview).
    PrintPreview* printPreview() const;
    // The table fill window while it is open (null otherwise).
    TableFillDialog* tableFill() const;

private:
    // Tests read tables through a file layer that watches them (tests/editor/StartTestHook.h).
    friend class StartTestHook;

    // Runs a job on the program's printer; a job that fails for want of any printer says how to save the
    // page as PDF instead.
    static void withPdfWayOut(const std::function<void()>& job);
    // The page the print button prints: the boxes it reads checked as typed, then the window's form.
    printing::PrintPlan checkedPrintPlan() const;
    // The printer choice in force; the first call of a run installs the remembered printer, or tells
    // the user once that it is gone and falls back to the default.
    const PrinterChoice& printerChoice();
    // Asks the program's printer for the paper the choice wants for this page.
    void askPaperFor(const printing::PrintPlan& plan);
    // The profile the program's printer prints a page of that orientation through (a lying page on the sheet
    // asked for by askPaperFor), told beside the correction boxes.
    ProfileInUse profileFor(toolkit::PageOrientation orientation);
    // Before a page goes to a printer whose profile cannot be used: the user is told why and chooses
    // "Nyomtatás mégis" (without the profile) or "Mégse". True when it may go out.
    bool profileProblemAccepted(const ProfileInUse& used) const;
    void showProfileNote(const ProfileInUse& used);
    // The sheet the chosen printer would print the plan on; A4 (or the template's paper) without
    // margins when no printer can be asked.
    QPageLayout sheetFor(const printing::PrintPlan& plan);
    // The sheet of the program's printer with its paper and orientation as they are set.
    QPageLayout currentSheet() const;
    // The chosen printer's sheet, or nothing when there is no printer to ask.
    std::optional<QPageLayout> printerSheet() const;
    QPageLayout calibrationSheet();
    // Sends the checked page to the chosen printer.
    void printOnChosenPrinter(const printing::PrintPlan& plan);
    // Before a page goes out: texts that would fall off the sheet, or off its printable area when it goes to
    // a printer, are named, with the way to turn a lying form, and the user chooses "Nyomtatás mégis" or
    // "Mégse". True when it may go out.
    bool proofed(const printing::PrintPlan& plan, const QPageLayout& sheet, bool onPaper,
                 const std::optional<printing::ProfileInForce>& profile) const;
    // The texts that would fall off the sheet, and off its printable area when it goes to paper.
    static std::vector<printing::SheetFault> faultsOn(const std::vector<printing::TextExtent>& extents,
                                                      const QPageLayout& sheet, bool onPaper,
                                                      const std::optional<printing::ProfileInForce>& profile);
    void printCalibrationSheet();
    // The PDF file the user names in the save dialog, ".pdf" added when missing; none on Cancel.
    std::optional<QString> askPdfPath(const QString& suggestedName);
    // The sheet a PDF of the page is laid out on, and the printer profile it goes through: when installed
    // printers have a profile, the user chooses "nincs" (the chosen printer's sheet, no profile, as at
    // first) or one of them (that printer's sheet and profile). None when the user cancels, or the chosen
    // profile cannot be used (the user is told why).
    struct PdfLayout {
        QPageLayout sheet;
        std::optional<printing::ProfileInForce> profile;
    };
    std::optional<PdfLayout> askPdfLayout(const printing::PrintPlan& plan);
    PrintPreview& openPreview();

    // A table's batch: every row checked first (the faults told, and nothing), which gives the pages of its
    // first sheet; then previewed sheet by sheet, printed as one job or saved as one PDF file, with progress
    // and a way to stop between sheets.
    std::optional<std::vector<printing::PrintPlan>> batchReady(const fill::Batch& batch);
    // Before the batch goes out: its first sheet proofed as a single page is.
    bool batchProofed(const std::vector<printing::PrintPlan>& firstSheet, const QPageLayout& sheet, bool onPaper,
                      const std::optional<printing::ProfileInForce>& profile) const;
    void previewBatch(const fill::Batch& batch, const LoadedTable& table);
    void printBatch(const fill::Batch& batch);
    void saveBatchPdf(const fill::Batch& batch);
    // After a batch: the running numbers moved on, the status line and the log beside the table.
    void batchSent(const fill::Batch& batch, const fill::BatchResult& result, const QString& device);

    Start& window_;
    std::optional<PrinterChoice> printerChoice_;
    QPointer<PrintPreview> preview_;
    QPointer<TableFillDialog> tableFill_;
    model::FileSystem* tableFileSystem_ = &model::FileSystem::posix(); // what tables are read through
};

} // namespace editor
