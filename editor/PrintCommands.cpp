// The print button and the print menu. The boxes a print reads are checked as typed, then the form the
// window shows is laid out on the page.
#include "editor/PrintCommands.h"

#include "editor/PaperAndPicture.h"
#include "editor/PaperSourceChoice.h"
#include "editor/PrintPreview.h"
#include "editor/PrinterCalibration.h"
#include "editor/SettingsBoxes.h"
#include "editor/Start.h"
#include "model/Error.h"
#include "printing/Calibration.h"
#include "printing/LayOutPage.h"
#include "printing/PdfExport.h"
#include "printing/PlanPage.h"
#include "printing/PreviewPage.h"
#include "printing/PrinterProfilesFile.h"
#include "printing/ProfiledPdf.h"
#include "printing/Proofing.h"
#include "printing/TemplatePaper.h"
#include "toolkit/app/BusyPointer.h"
#include "toolkit/controls/FirstPaint.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Handler.h"
#include "toolkit/printer/DefaultPrinter.h"
#include "toolkit/printer/LandscapeTurn.h"
#include "toolkit/printer/Printers.h"

#include <QKeySequence>
#include <QLocale>

#include <algorithm>

namespace editor {

namespace {

const QString PdfWayOut =
    QStringLiteral("A lapot a Nyomtatás menü „Mentés PDF-be...” pontjával PDF-fájlba mentheti.");
const QString TemplatePaperOption = QStringLiteral("Papír: a nyomtatvány mérete (A4, A5 vagy az egyedi méret), "
                                                   "a nyomtató saját papírja helyett");
const QString DefaultMark = QStringLiteral(" (alapértelmezett)");
// A PDF laid out through no printer's profile.
const QString NoProfile = QStringLiteral("nincs");

} // namespace

// Only toolkit::NoPrinterInstalled is caught; it is rethrown as a toolkit::Error made of its own
// text, a space and PdfWayOut. Any other exception from the job passes through unchanged, so
// callers still see other print failures as they were thrown.
void PrintCommands::withPdfWayOut(const std::function<void()>& job)
{
    try {
        job();
    } catch (const toolkit::NoPrinterInstalled& error) {
        throw toolkit::Error(QString::fromStdString(error.what()) + QLatin1Char(' ') + PdfWayOut);
    }
}

// Each button, menu command and key command calls a member through a lambda that captures this.
// Ctrl+P therefore runs exactly the cmdPrint_Click path, checks included, and Ctrl+Shift+P runs
// the mnuNyomtatasiKep_Click path.
PrintCommands::PrintCommands(Start& window) : window_(window)
{
    using toolkit::MenuCommand;
    using toolkit::onEvent;
    onEvent(&window.cmdPrint, &toolkit::CommandButton::Click, &window, [this] { cmdPrint_Click(); });
    onEvent(window.mnuNyomtatasiKep, &MenuCommand::Click, &window, [this] { mnuNyomtatasiKep_Click(); });
    onEvent(window.mnuNyomtatoValasztas, &MenuCommand::Click, &window, [this] { mnuNyomtatoValasztas_Click(); });
    onEvent(window.mnuPdf, &MenuCommand::Click, &window, [this] { mnuPdf_Click(); });
    onEvent(window.mnuKitoltes, &MenuCommand::Click, &window, [this] { mnuKitoltes_Click(); });
    onEvent(window.mnuKalibraloNyomtatas, &MenuCommand::Click, &window, [this] { mnuKalibraloNyomtatas_Click(); });
    onEvent(window.mnuKalibraloKep, &MenuCommand::Click, &window, [this] { mnuKalibraloKep_Click(); });
    onEvent(window.mnuKalibraloPdf, &MenuCommand::Click, &window, [this] { mnuKalibraloPdf_Click(); });
    onEvent(window.mnuNyomtatoKalibralas, &MenuCommand::Click, &window, [this] { mnuNyomtatoKalibralas_Click(); });
    // Ctrl+P prints and Ctrl+Shift+P previews, wherever the focus is.
    onEvent(window.addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_P)}), &MenuCommand::Click, &window,
            [this] { cmdPrint_Click(); });
    onEvent(window.addKeyCommand({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}), &MenuCommand::Click, &window,
            [this] { mnuNyomtatasiKep_Click(); });
    // Once the window is on screen, the correction boxes tell whether the remembered printer has a profile;
    // asking the print service for the default printer's name waits until then.
    toolkit::afterFirstPaint(window.window(), [this] {
        toolkit::runHandler([this] {
            // When no printer is remembered, the queue name is read from the program's printer as
            // it stands. The remembered paper source is passed to profileName either way.
            const PrinterChoice remembered = rememberedPrinterChoice();
            const QString queue = remembered.name.isEmpty() ? toolkit::printer().QueueName() : remembered.name;
            // No lying sheet is given, so the note is worked out as for an upright page. The later
            // profileFor(vbPRORPortrait) calls that refresh the note do the same.
            showProfileNote(profileInUse(printing::profileName(queue, remembered.paperSource), std::nullopt));
        });
    });
}

PrintCommands::~PrintCommands() = default;

PrintPreview* PrintCommands::printPreview() const
{
    return preview_;
}

printing::PrintPlan PrintCommands::checkedPrintPlan() const
{
    // checkPrintBoxes throws at the first refused box, before the picture is finished or a plan is
    // built. A bad box therefore leaves the paper and the printer untouched.
    const PictureCorrections corrections = checkPrintBoxes(window_.settingsBoxes(), QLocale());
    // A scan still decoding for the screen is seen through first: one that turns out bad is not printed.
    window_.paper().finishShownPicture();
    // The scan goes into the plan only when chkLogo's value is exactly 1; any other value gives an
    // empty Picture, and the page is laid out without it.
    const toolkit::Picture picture = window_.chkLogo.Value() == 1 ? window_.Image1.Picture() : toolkit::Picture();
    return printing::planPage(window_.form(), {picture, corrections.x, corrections.y});
}

void PrintCommands::cmdPrint_Click()
{
    printOnChosenPrinter(checkedPrintPlan());
}

const PrinterChoice& PrintCommands::printerChoice()
{
    // The choice is worked out once and cached in printerChoice_, so the "gone" message appears at
    // most once per run. mnuNyomtatoValasztas_Click replaces the cache directly.
    if (!printerChoice_) {
        PrinterChoice choice = rememberedPrinterChoice();
        // An empty name stands for the default printer, and its installation is never checked
        // here.
        const bool gone = !choice.name.isEmpty() && !toolkit::isPrinterInstalled(choice.name);
        if (gone) {
            toolkit::MsgBox(QStringLiteral("A legutóbb választott „%1” nyomtató már nincs telepítve, ezért az "
                                           "alapértelmezett nyomtatóra nyomtatok.")
                                .arg(choice.name),
                            toolkit::vbExclamation);
            choice.name.clear();
            choice.paperSource.clear();
            // The cleared choice is saved at once so the next run does not warn again. Only the
            // name and source are cleared; templatePaper is kept.
            rememberPrinterChoice(choice);
        }
        // A remembered printer, or the default in place of one that is gone, becomes the program's
        // printer; with nothing remembered the program's printer keeps the target it has.
        if (gone || !choice.name.isEmpty()) {
            toolkit::setPrinterTarget(std::make_unique<toolkit::SystemPrinterTarget>(choice.name, choice.paperSource));
        }
        // The result is cached even when nothing was installed, so later calls do not repeat these
        // checks.
        printerChoice_ = choice;
    }
    return *printerChoice_;
}

// Calling printerChoice() first installs the remembered printer before its paper is set. Without
// templatePaper the paper stays nullopt, and setPaper(nullopt) hands the choice back to the
// printer, as calibrationSheet relies on. Paper is set before orientation.
void PrintCommands::askPaperFor(const printing::PrintPlan& plan)
{
    std::optional<QPageSize> paper;
    if (printerChoice().templatePaper) {
        paper = printing::templatePaper(window_.form().paper.kind, plan);
    }
    toolkit::Printer& printer = toolkit::printer();
    printer.setPaper(paper);
    printer.setOrientation(plan.orientation);
}

// printerChoice() is called only for its side effect: the program's printer must point at the
// chosen queue before QueueName and PaperSource are read. For a landscape page the lying sheet
// comes from currentSheet, so callers set the paper first, as printOnChosenPrinter and
// mnuNyomtatasiKep_Click do.
ProfileInUse PrintCommands::profileFor(toolkit::PageOrientation orientation)
{
    printerChoice();
    const toolkit::Printer& printer = toolkit::printer();
    const std::optional<QPageLayout> lyingSheet =
        orientation == toolkit::vbPRORLandscape ? std::optional<QPageLayout>(currentSheet()) : std::nullopt;
    const ProfileInUse used = profileInUse(printing::profileName(printer.QueueName(), printer.PaperSource()), lyingSheet);
    showProfileNote(used);
    return used;
}

bool PrintCommands::profileProblemAccepted(const ProfileInUse& used) const
{
    // An empty unusable text means the profile, or the lack of one, is fine, and no question is
    // asked.
    if (used.unusable.isEmpty()) {
        return true;
    }
    const QString warning = used.unusable + QStringLiteral("\r\n\r\nA „Nyomtatás mégis” profil nélkül, a "
                                                          "nyomtatvány korrekcióival nyomtat.");
    // Only the PrintAnyway answer lets the page go. Cancel, or any other answer, returns false.
    return toolkit::MsgBox(warning, toolkit::MessageButtons::PrintAnywayCancel | toolkit::vbExclamation,
                           QStringLiteral(" Nyomtatás ")) == toolkit::MessageAnswer::PrintAnyway;
}

void PrintCommands::showProfileNote(const ProfileInUse& used)
{
    const QString note = correctionsNote(used);
    window_.txtXkorrekcio.setToolTipText(note);
    window_.txtYkorrekcio.setToolTipText(note);
}

// This is not a pure query. It sets the paper and orientation on the program's printer, and those
// settings stay in force for the printing or export that follows.
QPageLayout PrintCommands::sheetFor(const printing::PrintPlan& plan)
{
    askPaperFor(plan);
    return currentSheet();
}

// Any toolkit::Error from sheet() is read as "no printer to ask"; other exception types propagate.
std::optional<QPageLayout> PrintCommands::printerSheet() const
{
    try {
        return toolkit::printer().sheet();
    } catch (const toolkit::Error&) {
        return std::nullopt;
    }
}

QPageLayout PrintCommands::currentSheet() const
{
    if (std::optional<QPageLayout> sheet = printerSheet()) {
        return *sheet;
    }
    // No printer to ask (none installed, none the default): the page still previews and saves.
    const toolkit::Printer& printer = toolkit::printer();
    // For example, a landscape printer with no paper set gives an A4 sheet of 297 by 210 mm. It
    // has zero margins, so its printable area is the whole page and no text can be off the
    // printable area.
    const auto orientation =
        printer.Orientation() == toolkit::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(printer.Paper().value_or(QPageSize(QPageSize::A4)), orientation, QMarginsF(),
                       QPageLayout::Millimeter);
}

// faultsOn is shared by proofed and by the preview's red marks, so both name the same texts for
// the same sheet, profile and onPaper flag.
std::vector<printing::SheetFault> PrintCommands::faultsOn(const std::vector<printing::TextExtent>& extents,
                                                         const QPageLayout& sheet, bool onPaper,
                                                         const std::optional<printing::ProfileInForce>& profile)
{
    std::vector<printing::SheetFault> faults = printing::sheetFaults(extents, sheet, profile);
    if (!onPaper) {
        // A PDF has no unprintable edge, so off-printable-area faults are dropped when the page
        // does not go to paper. Off-paper faults are always kept.
        std::erase_if(faults, [](const printing::SheetFault& fault) {
            return fault.where == printing::SheetFault::Where::OffPrintableArea;
        });
    }
    return faults;
}

bool PrintCommands::proofed(const printing::PrintPlan& plan, const QPageLayout& sheet, bool onPaper,
                            const std::optional<printing::ProfileInForce>& profile) const
{
    // Text extents are measured on the program's printer even when the page is for a PDF.
    const std::vector<printing::TextExtent> extents = printing::textExtents(toolkit::printer(), plan);
    const std::vector<printing::SheetFault> faults = faultsOn(extents, sheet, onPaper, profile);
    if (faults.empty()) {
        return true;
    }
    // Turning is suggested only when the sheet is upright, at least one text is off the paper
    // itself, and wouldFitTurned says every text would fit on the turned sheet.
    const bool turningHelps = sheet.orientation() == QPageLayout::Portrait
                              && std::any_of(faults.cbegin(), faults.cend(), [](const printing::SheetFault& fault) {
                                     return fault.where == printing::SheetFault::Where::OffPaper;
                                 })
                              && printing::wouldFitTurned(extents, sheet, profile);
    return toolkit::MsgBox(printing::proofingWarning(faults, turningHelps),
                           toolkit::MessageButtons::PrintAnywayCancel | toolkit::vbExclamation,
                           QStringLiteral(" Nyomtatás ")) == toolkit::MessageAnswer::PrintAnyway;
}

// The order matters. Paper and orientation are set before profileFor reads the lying sheet, the
// profile question comes before the proofing, and the drawing runs last. fullImage lives for the
// whole call, so the plan's picture is held through layOutPage.
void PrintCommands::printOnChosenPrinter(const printing::PrintPlan& plan)
{
    const toolkit::FullImageForJob fullImage(plan.picture);
    askPaperFor(plan);
    const ProfileInUse used = profileFor(plan.orientation);
    if (!profileProblemAccepted(used)) {
        return;
    }
    // Without a printer to ask for its sheet there is nothing to proof against: the job fails as it is sent.
    const std::optional<QPageLayout> sheet = printerSheet();
    // Proofing is skipped only when no sheet could be asked for. In that case the print itself
    // reports the missing printer.
    if (sheet && !proofed(plan, *sheet, toolkit::printer().PrintsOnPaper(), used.profile)) {
        return;
    }
    {
        // The busy pointer is scoped to the drawing alone, so it is restored before the counters
        // and status line change or an error is shown.
        const toolkit::BusyPointer busy;
        withPdfWayOut([&plan, &used] {
            // through is alive for the whole layOutPage call, so every drawing call goes through
            // the profile when one is in force.
            const printing::DrawnThroughProfile through(toolkit::printer(), used.profile);
            printing::layOutPage(toolkit::printer(), plan);
        });
    }
    // The counters advance only after layOutPage returns. A job that throws leaves them as they
    // were.
    window_.advanceCounters(1);
    const QString sent = QStringLiteral("A nyomtatás elküldve: %1").arg(toolkit::printer().DeviceName());
    window_.setStatusText(used.profile ? sent + QStringLiteral(", a nyomtató profiljával.") : sent);
}

std::optional<QString> PrintCommands::askPdfPath(const QString& suggestedName)
{
    const std::optional<QString> chosen = toolkit::dialogs().saveFile(
        {QStringLiteral("Mentés PDF-be"), QStringLiteral("PDF-fájl (*.pdf)"), suggestedName});
    // A cancelled dialog, or a name made only of spaces, gives no path, and nothing is saved.
    if (!chosen || chosen->trimmed().isEmpty()) {
        return std::nullopt;
    }
    // The check ignores case. "lap.PDF" is kept as typed, "lap" becomes "lap.pdf", and
    // "lap.pdf.txt" becomes "lap.pdf.txt.pdf".
    if (!chosen->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return *chosen + QStringLiteral(".pdf");
    }
    return chosen;
}

std::optional<PrintCommands::PdfLayout> PrintCommands::askPdfLayout(const printing::PrintPlan& plan)
{
    // sheetFor also sets the program's printer's paper, so profiledPdf below reads the paper
    // chosen for this plan.
    PdfLayout layout{sheetFor(plan), std::nullopt};
    const printing::PrinterProfilesFile file;
    QStringList queues;
    for (const QString& name : file.profileNames()) {
        const QString queue = printing::queueOfProfile(name);
        // A profile is measured on an upright sheet: a lying page goes through the profile of a queue that tells
        // how it turns the page onto the paper, and elsewhere is saved as without one, as it would print.
        if (toolkit::isPrinterInstalled(queue)
            && (plan.orientation == toolkit::vbPRORPortrait
                || toolkit::landscapeTurn(queue) != toolkit::LandscapeTurn::Unknown)) {
            queues << name;
        }
    }
    // With no usable profile, the chosen printer's sheet is returned without asking the user
    // anything.
    if (queues.isEmpty()) {
        return layout;
    }
    const std::optional<toolkit::ChoiceAnswer> answer = toolkit::dialogs().chooseItem(
        {QStringLiteral("Mentés PDF-be"), QStringLiteral("Nyomtató profilja:"), QStringList{NoProfile} + queues, 0,
         QString(), false});
    // Item 0 is NoProfile and item i is queues[i - 1]. With two queues, indices 0 to 2 are valid,
    // and 2 picks queues.at(1). Any index above queues.size() counts as a cancel.
    if (!answer || answer->index < 0 || answer->index > queues.size()) {
        return std::nullopt;
    }
    if (answer->index == 0) {
        return layout;
    }
    const QString& queue = queues.at(answer->index - 1);
    try {
        printing::ProfiledPdf profiled = printing::profiledPdf(file, queue, toolkit::printer().Paper(), plan.orientation);
        return PdfLayout{profiled.sheet, std::move(profiled.profile)};
    } catch (const model::Error& error) {
        toolkit::MsgBox(error.message() + QStringLiteral(" A PDF-et nem mentettem."), toolkit::vbExclamation,
                        QStringLiteral(" Mentés PDF-be "));
        return std::nullopt;
    }
}

PrintPreview& PrintCommands::openPreview()
{
    // QPointer turns null once the preview is destroyed, and then a new one is built. Otherwise
    // the same window is reused with its size and place.
    if (!preview_) {
        preview_ = new PrintPreview(window_.window());
    }
    return *preview_;
}

void PrintCommands::mnuNyomtatasiKep_Click()
{
    // The plan, sheet and profile are fixed here. The preview's print button captures this plan by
    // value, so boxes edited while the preview is open are not printed from it.
    const printing::PrintPlan plan = checkedPrintPlan();
    const QPageLayout sheet = sheetFor(plan);
    const ProfileInUse used = profileFor(plan.orientation);
    // The page as it lands on the paper, not as the printer is sent it.
    const QTransform landing = used.profile ? printing::previewWithProfile(sheet) : QTransform();
    // The page is built once and shared as const. The draw lambda runs on every redraw of the
    // preview, and each redraw reuses this page.
    auto page = std::make_shared<const printing::PreviewPage>(printing::previewPage(plan, window_.Image1.Picture()));
    // The preview draws its own copy, scaled from the full decode.
    window_.Image1.Picture().releaseFullImage();
    PrintPreview& preview = openPreview();
    // Passing true offers the faint-scan box; the lambda receives its state on each redraw.
    preview.showPage(
        QStringLiteral("Nyomtatási kép") + previewNote(used), sheet,
        [page, landing](toolkit::Printer& printer, bool faint) {
            printer.setPageTransform(landing);
            printing::layOutPreview(printer, *page, faint);
        },
        true, [this, plan] { printOnChosenPrinter(plan); });
    // The texts that printing would warn of stand out in red, where the page shows them.
    std::vector<QRectF> marks;
    for (const printing::SheetFault& fault : faultsOn(printing::textExtents(toolkit::printer(), plan), sheet,
                                                      toolkit::printer().PrintsOnPaper(), used.profile)) {
        // Each fault rectangle is mapped through the same landing transform as the drawing, so the
        // mark sits where the preview shows the text.
        marks.push_back(landing.mapRect(fault.mm));
    }
    preview.markFaults(std::move(marks));
}

void PrintCommands::mnuNyomtatoValasztas_Click()
{
    // printerChoice() runs first, so a remembered printer that is gone is reported and cleared
    // before the list is offered.
    const PrinterChoice current = printerChoice();
    const std::vector<toolkit::InstalledPrinter> printers = toolkit::installedPrinters();
    if (printers.empty()) {
        toolkit::MsgBox(QStringLiteral("Nincs telepített nyomtató.") + QLatin1Char(' ') + PdfWayOut,
                        toolkit::vbExclamation);
        return;
    }
    toolkit::ChoiceRequest request{QStringLiteral("Nyomtató kiválasztása"), QStringLiteral("Nyomtató:"), {}, -1,
                                   TemplatePaperOption, current.templatePaper};
    for (std::size_t i = 0; i < printers.size(); ++i) {
        const toolkit::InstalledPrinter& printer = printers[i];
        request.items.append(printer.description + (printer.isDefault ? DefaultMark : QString()));
        // With no remembered name the default printer is preselected; otherwise the printer with
        // the remembered name is. If neither is listed, current stays -1.
        const bool chosen = current.name.isEmpty() ? printer.isDefault : printer.name == current.name;
        if (chosen) {
            request.current = static_cast<int>(i);
        }
    }
    const std::optional<toolkit::ChoiceAnswer> answer = toolkit::dialogs().chooseItem(request);
    if (!answer || answer->index < 0 || answer->index >= static_cast<int>(printers.size())) {
        return;
    }
    const QString name = printers[static_cast<std::size_t>(answer->index)].name;
    const std::optional<QString> source =
        askPaperSource(QStringLiteral("Nyomtató kiválasztása"), name, rememberedPaperSource(name));
    // Cancelling the paper source leaves the target, the remembered choice and the cache as they
    // were.
    if (!source) {
        return;
    }
    const PrinterChoice choice{name, answer->optionChecked, *source};
    // The target is switched before profileFor runs below, so the note describes the new printer.
    toolkit::setPrinterTarget(std::make_unique<toolkit::SystemPrinterTarget>(choice.name, choice.paperSource));
    rememberPrinterChoice(choice);
    printerChoice_ = choice;
    // The correction boxes tell of the printer now chosen; the note reads the same for either orientation.
    profileFor(toolkit::vbPRORPortrait);
}

void PrintCommands::mnuPdf_Click()
{
    const printing::PrintPlan plan = checkedPrintPlan();
    const toolkit::FullImageForJob fullImage(plan.picture);
    const std::optional<PdfLayout> layout = askPdfLayout(plan);
    // Proofing with onPaper false reports only texts off the sheet. The profile is chosen before
    // the file name, so a refused profile never opens a save dialog.
    if (!layout || !proofed(plan, layout->sheet, false, layout->profile)) {
        return;
    }
    const std::optional<QString> path = askPdfPath(QStringLiteral("nyomtatvany.pdf"));
    if (!path) {
        return;
    }
    // The plan and layout are captured by reference. exportPdf is called inside this scope, and
    // through wraps the whole layout.
    printing::exportPdf(*path, layout->sheet, [&plan, &layout](toolkit::Printer& pdf) {
        const printing::DrawnThroughProfile through(pdf, layout->profile);
        printing::layOutPage(pdf, plan);
    });
    // As with printing, the counters move on only if the export returned without throwing.
    window_.advanceCounters(1);
}

QPageLayout PrintCommands::calibrationSheet()
{
    // The calibration sheet measures the printer on its own paper, upright.
    printerChoice();
    // These paper and orientation settings stay on the program's printer afterwards. The next page
    // printed resets them through askPaperFor.
    toolkit::Printer& printer = toolkit::printer();
    printer.setPaper(std::nullopt);
    printer.setOrientation(toolkit::vbPRORPortrait);
    return currentSheet();
}

namespace {

toolkit::DrawPage calibrationPage(const QPageLayout& sheet)
{
    // Only the printable size in millimetres is captured: the page size less the sheet's margins.
    // The drawing no longer depends on the sheet object.
    const QSizeF printable = sheet.paintRect(QPageLayout::Millimeter).size();
    return [printable](toolkit::Printer& printer) { printing::layOutCalibrationSheet(printer, printable); };
}

} // namespace

void PrintCommands::printCalibrationSheet()
{
    const toolkit::DrawPage draw = calibrationPage(calibrationSheet());
    // The sheet measures the printer as it is: never through its profile.
    withPdfWayOut([&draw] {
        const printing::DrawnThroughProfile asItIs(toolkit::printer(), std::nullopt);
        draw(toolkit::printer());
    });
}

void PrintCommands::mnuKalibraloNyomtatas_Click()
{
    printCalibrationSheet();
}

// The faint-scan box is not offered and the faint flag is ignored. The preview's print button
// rebuilds the calibration sheet from scratch.
void PrintCommands::mnuKalibraloKep_Click()
{
    const QPageLayout sheet = calibrationSheet();
    const toolkit::DrawPage draw = calibrationPage(sheet);
    openPreview().showPage(
        QStringLiteral("Kalibráló lap – nyomtatási kép"), sheet,
        [draw](toolkit::Printer& printer, bool /*faint*/) { draw(printer); }, false,
        [this] { printCalibrationSheet(); });
}

// The PDF is drawn without a profile and does not advance the counters.
void PrintCommands::mnuKalibraloPdf_Click()
{
    const QPageLayout sheet = calibrationSheet();
    const std::optional<QString> path = askPdfPath(QStringLiteral("kalibralo-lap.pdf"));
    if (!path) {
        return;
    }
    printing::exportPdf(*path, sheet, calibrationPage(sheet));
}

void PrintCommands::mnuNyomtatoKalibralas_Click()
{
    // calibrationSheet() runs first so the remembered printer is installed before its queue name
    // is read. An empty queue means there is no printer.
    const QPageLayout sheet = calibrationSheet();
    const QString queue = toolkit::printer().QueueName();
    if (queue.isEmpty()) {
        toolkit::MsgBox(QStringLiteral("Nincs nyomtató, amelyet kalibrálni lehetne. Válasszon nyomtatót a Nyomtatás menü "
                                       "„Nyomtató kiválasztása...” pontjában."),
                        toolkit::vbExclamation);
        return;
    }
    // Each paper source lands the page its own way, so one is measured at a time; the printer's own source
    // (the one the window prints from) is offered first.
    const std::optional<QString> source =
        askPaperSource(QStringLiteral("Nyomtató kalibrálása"), queue, toolkit::printer().PaperSource());
    if (!source) {
        return;
    }
    // The measurement is stored under the profile name for this queue and source. profileFor then
    // refreshes the correction boxes' note.
    calibratePrinter(window_, printing::profileName(queue, *source), sheet);
    profileFor(toolkit::vbPRORPortrait);
}

} // namespace editor
