// The print button and the print menu. The boxes a print reads are checked as typed, then the form the
// window shows is laid out on the page.
#include "editor/PrintCommands.h"

#include "editor/PrintPreview.h"
#include "editor/SettingsBoxes.h"
#include "editor/Start.h"
#include "model/NumberReading.h"
#include "printing/Calibration.h"
#include "printing/LayOutPage.h"
#include "printing/PdfExport.h"
#include "printing/PlanPage.h"
#include "printing/PreviewPage.h"
#include "printing/Proofing.h"
#include "printing/TemplatePaper.h"
#include "toolkit/app/BusyPointer.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Handler.h"
#include "toolkit/printer/DefaultPrinter.h"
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
// The largest distance the calibration dialog takes: the sheet is no larger than A3.
constexpr double LargestMeasuredMm = 500.0;

double measuredDistance(const QString& text, const QString& whatIsIt)
{
    const std::optional<double> mm = model::localeNumber(text.trimmed(), QLocale());
    if (!mm || !(*mm > 0.0) || *mm > LargestMeasuredMm) {
        throw toolkit::Error(QStringLiteral("%1 nem használható: „%2”. Adja meg milliméterben, például 101,5.")
                                 .arg(whatIsIt, text));
    }
    return *mm;
}

} // namespace

void PrintCommands::withPdfWayOut(const std::function<void()>& job)
{
    try {
        job();
    } catch (const toolkit::NoPrinterInstalled& error) {
        throw toolkit::Error(QString::fromStdString(error.what()) + QLatin1Char(' ') + PdfWayOut);
    }
}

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
    onEvent(window.mnuKalibralas, &MenuCommand::Click, &window, [this] { mnuKalibralas_Click(); });
    // Ctrl+P prints and Ctrl+Shift+P previews, wherever the focus is.
    onEvent(window.addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_P)}), &MenuCommand::Click, &window,
            [this] { cmdPrint_Click(); });
    onEvent(window.addKeyCommand({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}), &MenuCommand::Click, &window,
            [this] { mnuNyomtatasiKep_Click(); });
}

PrintCommands::~PrintCommands() = default;

PrintPreview* PrintCommands::printPreview() const
{
    return preview_;
}

printing::PrintPlan PrintCommands::checkedPrintPlan() const
{
    const PictureCorrections corrections = checkPrintBoxes(window_.settingsBoxes(), QLocale());
    const toolkit::Picture picture = window_.chkLogo.Value() == 1 ? window_.Image1.Picture() : toolkit::Picture();
    return printing::planPage(window_.form(), {picture, corrections.x, corrections.y});
}

void PrintCommands::cmdPrint_Click()
{
    printOnChosenPrinter(checkedPrintPlan());
}

const PrinterChoice& PrintCommands::printerChoice()
{
    if (!printerChoice_) {
        PrinterChoice choice = rememberedPrinterChoice();
        const bool gone = !choice.name.isEmpty() && !toolkit::isPrinterInstalled(choice.name);
        if (gone) {
            toolkit::MsgBox(QStringLiteral("A legutóbb választott „%1” nyomtató már nincs telepítve, ezért az "
                                           "alapértelmezett nyomtatóra nyomtatok.")
                                .arg(choice.name),
                            toolkit::vbExclamation);
            choice.name.clear();
            rememberPrinterChoice(choice);
        }
        // A remembered printer, or the default in place of one that is gone, becomes the program's
        // printer; with nothing remembered the program's printer keeps the target it has.
        if (gone || !choice.name.isEmpty()) {
            toolkit::setPrinterTarget(std::make_unique<toolkit::SystemPrinterTarget>(choice.name));
        }
        printerChoice_ = choice;
    }
    return *printerChoice_;
}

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

QPageLayout PrintCommands::sheetFor(const printing::PrintPlan& plan)
{
    askPaperFor(plan);
    return currentSheet();
}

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
    const auto orientation =
        printer.Orientation() == toolkit::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(printer.Paper().value_or(QPageSize(QPageSize::A4)), orientation, QMarginsF(),
                       QPageLayout::Millimeter);
}

std::vector<printing::SheetFault> PrintCommands::faultsOn(const std::vector<printing::TextExtent>& extents,
                                                         const QPageLayout& sheet, bool onPaper)
{
    std::vector<printing::SheetFault> faults = printing::sheetFaults(extents, sheet);
    if (!onPaper) {
        std::erase_if(faults, [](const printing::SheetFault& fault) {
            return fault.where == printing::SheetFault::Where::OffPrintableArea;
        });
    }
    return faults;
}

bool PrintCommands::proofed(const printing::PrintPlan& plan, const QPageLayout& sheet, bool onPaper) const
{
    const std::vector<printing::TextExtent> extents = printing::textExtents(toolkit::printer(), plan);
    const std::vector<printing::SheetFault> faults = faultsOn(extents, sheet, onPaper);
    if (faults.empty()) {
        return true;
    }
    const bool turningHelps = sheet.orientation() == QPageLayout::Portrait
                              && std::any_of(faults.cbegin(), faults.cend(), [](const printing::SheetFault& fault) {
                                     return fault.where == printing::SheetFault::Where::OffPaper;
                                 })
                              && printing::wouldFitTurned(extents, sheet);
    return toolkit::MsgBox(printing::proofingWarning(faults, turningHelps),
                           toolkit::MessageButtons::PrintAnywayCancel | toolkit::vbExclamation,
                           QStringLiteral(" Nyomtatás ")) == toolkit::MessageAnswer::PrintAnyway;
}

void PrintCommands::printOnChosenPrinter(const printing::PrintPlan& plan)
{
    askPaperFor(plan);
    // Without a printer to ask for its sheet there is nothing to proof against: the job fails as it is sent.
    const std::optional<QPageLayout> sheet = printerSheet();
    if (sheet && !proofed(plan, *sheet, toolkit::printer().PrintsOnPaper())) {
        return;
    }
    {
        const toolkit::BusyPointer busy;
        withPdfWayOut([&plan] { printing::layOutPage(toolkit::printer(), plan); });
    }
    window_.advanceCounters(1);
    window_.setStatusText(QStringLiteral("A nyomtatás elküldve: %1").arg(toolkit::printer().DeviceName()));
}

std::optional<QString> PrintCommands::askPdfPath(const QString& suggestedName)
{
    const std::optional<QString> chosen = toolkit::dialogs().saveFile(
        {QStringLiteral("Mentés PDF-be"), QStringLiteral("PDF-fájl (*.pdf)"), suggestedName});
    if (!chosen || chosen->trimmed().isEmpty()) {
        return std::nullopt;
    }
    if (!chosen->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return *chosen + QStringLiteral(".pdf");
    }
    return chosen;
}

PrintPreview& PrintCommands::openPreview()
{
    if (!preview_) {
        preview_ = new PrintPreview(window_.window());
    }
    return *preview_;
}

void PrintCommands::mnuNyomtatasiKep_Click()
{
    const printing::PrintPlan plan = checkedPrintPlan();
    const QPageLayout sheet = sheetFor(plan);
    auto page = std::make_shared<const printing::PreviewPage>(printing::previewPage(plan, window_.Image1.Picture()));
    PrintPreview& preview = openPreview();
    preview.showPage(
        QStringLiteral("Nyomtatási kép"), sheet,
        [page](toolkit::Printer& printer, bool faint) { printing::layOutPreview(printer, *page, faint); },
        true, [this, plan] { printOnChosenPrinter(plan); });
    // The texts that printing would warn of stand out in red.
    std::vector<QRectF> marks;
    for (const printing::SheetFault& fault :
         faultsOn(printing::textExtents(toolkit::printer(), plan), sheet, toolkit::printer().PrintsOnPaper())) {
        marks.push_back(fault.mm);
    }
    preview.markFaults(std::move(marks));
}

void PrintCommands::mnuNyomtatoValasztas_Click()
{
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
        const bool chosen = current.name.isEmpty() ? printer.isDefault : printer.name == current.name;
        if (chosen) {
            request.current = static_cast<int>(i);
        }
    }
    const std::optional<toolkit::ChoiceAnswer> answer = toolkit::dialogs().chooseItem(request);
    if (!answer || answer->index < 0 || answer->index >= static_cast<int>(printers.size())) {
        return;
    }
    const PrinterChoice choice{printers[static_cast<std::size_t>(answer->index)].name, answer->optionChecked};
    toolkit::setPrinterTarget(std::make_unique<toolkit::SystemPrinterTarget>(choice.name));
    rememberPrinterChoice(choice);
    printerChoice_ = choice;
}

void PrintCommands::mnuPdf_Click()
{
    const printing::PrintPlan plan = checkedPrintPlan();
    const QPageLayout sheet = sheetFor(plan);
    if (!proofed(plan, sheet, false)) {
        return;
    }
    const std::optional<QString> path = askPdfPath(QStringLiteral("nyomtatvany.pdf"));
    if (!path) {
        return;
    }
    printing::exportPdf(*path, sheet, [&plan](toolkit::Printer& pdf) { printing::layOutPage(pdf, plan); });
    window_.advanceCounters(1);
}

QPageLayout PrintCommands::calibrationSheet()
{
    // The calibration sheet measures the printer on its own paper, upright.
    printerChoice();
    toolkit::Printer& printer = toolkit::printer();
    printer.setPaper(std::nullopt);
    printer.setOrientation(toolkit::vbPRORPortrait);
    return currentSheet();
}

namespace {

toolkit::DrawPage calibrationPage(const QPageLayout& sheet)
{
    const QSizeF printable = sheet.paintRect(QPageLayout::Millimeter).size();
    return [printable](toolkit::Printer& printer) { printing::layOutCalibrationSheet(printer, printable); };
}

} // namespace

void PrintCommands::printCalibrationSheet()
{
    const toolkit::DrawPage draw = calibrationPage(calibrationSheet());
    withPdfWayOut([&draw] { draw(toolkit::printer()); });
}

void PrintCommands::mnuKalibraloNyomtatas_Click()
{
    printCalibrationSheet();
}

void PrintCommands::mnuKalibraloKep_Click()
{
    const QPageLayout sheet = calibrationSheet();
    const toolkit::DrawPage draw = calibrationPage(sheet);
    openPreview().showPage(
        QStringLiteral("Kalibráló lap – nyomtatási kép"), sheet,
        [draw](toolkit::Printer& printer, bool /*faint*/) { draw(printer); }, false,
        [this] { printCalibrationSheet(); });
}

void PrintCommands::mnuKalibraloPdf_Click()
{
    const QPageLayout sheet = calibrationSheet();
    const std::optional<QString> path = askPdfPath(QStringLiteral("kalibralo-lap.pdf"));
    if (!path) {
        return;
    }
    printing::exportPdf(*path, sheet, calibrationPage(sheet));
}

void PrintCommands::mnuKalibralas_Click()
{
    const QString horizontal = QStringLiteral("Vízszintes távolság (mm):");
    const QString vertical = QStringLiteral("Függőleges távolság (mm):");
    const std::optional<QStringList> texts = toolkit::TextsBox(
        QStringLiteral("Milyen messze van a kalibráló lapon a 100/100 jelű kereszt közepe a papír bal szélétől "
                       "(vízszintes) és a felső szélétől (függőleges)?"),
        {horizontal, vertical}, {QString(), QString()}, QStringLiteral("Kalibrálás"));
    if (!texts || texts->size() != 2) {
        return;
    }
    const double measuredX = measuredDistance(texts->at(0), QStringLiteral("A vízszintes távolság"));
    const double measuredY = measuredDistance(texts->at(1), QStringLiteral("A függőleges távolság"));
    const printing::TextCorrections corrections = printing::correctionsFromMeasured(measuredX, measuredY);
    const QString x = QString::number(corrections.x);
    const QString y = QString::number(corrections.y);
    const toolkit::MessageAnswer answer = toolkit::MsgBox(
        QStringLiteral("A szövegek javító értékei ehhez a nyomtatóhoz: vízszintesen %1 mm, függőlegesen %2 mm.\n"
                       "Beírjam őket a javító mezőkbe?")
            .arg(x, y),
        toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Kalibrálás "));
    if (answer == toolkit::vbYes) {
        window_.txtXkorrekcio.setText(x);
        window_.txtYkorrekcio.setText(y);
    }
}

} // namespace editor
