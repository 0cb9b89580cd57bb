#include "app/FillJob.h"

#include "fill/Batch.h"
#include "fill/BatchCheck.h"
#include "fill/FillLog.h"
#include "fill/RowCheck.h"
#include "fill/RowChoice.h"
#include "model/Error.h"
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/PrintedTexts.h"
#include "model/TemplateFile.h"
#include "model/Trim.h"
#include "pdf/PictureFile.h"
#include "printing/LayOutPage.h"
#include "printing/PdfExport.h"
#include "printing/PrinterProfile.h"
#include "printing/PrinterProfilesFile.h"
#include "printing/ProfiledPdf.h"
#include "printing/TemplatePaper.h"
#include "table/Table.h"
#include "table/TableSource.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/PaperSources.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QDateTime>
#include <QPageLayout>

#include <memory>
#include <optional>

namespace app {

namespace {

// A job's bad input or failure, told as it is and ending the job with status 1.
struct JobFailure {
    QString message;
};

// The template as the window would load it: its record, and its field settings when they are its own.
model::Form loadTemplate(const model::TemplateFile& file, const QString& name, QTextStream& errors)
{
    const model::TemplateFile::Listing listing = file.list();
    const int recordNumber = listing.find(name);
    if (recordNumber == 0) {
        throw JobFailure{QStringLiteral("A(z) „%1” nevű nyomtatvány nincs a(z) „%2” fájlban. A nevek: brevaro --list")
                             .arg(name.trimmed(), file.path())};
    }
    model::Form form = model::formOf(file.read(recordNumber));
    const model::ExtrasFile extras(file);
    const model::ExtrasDocument document = extras.read();
    if (document.applyTo(form, form.name, form.sorszam) == model::ExtrasDocument::Found::Stale) {
        errors << QStringLiteral("Figyelem: a(z) „%1” nyomtatvány mezőbeállításai a(z) „%2” fájlban egy korábbi, azonos "
                                 "nevű nyomtatványé, ezért nélkülük nyomtatok.\n")
                      .arg(model::trimSpaces(form.name), extras.path());
    }
    return form;
}

// The columns and fields left out of the matching, told before anything prints.
void tellMatching(const fill::Batch& batch, QTextStream& errors)
{
    const QStringList columns = fill::unmatchedColumns(batch.match, batch.table->header());
    if (!columns.isEmpty()) {
        errors << QStringLiteral("Ezek az oszlopok egyik mezőt sem töltik ki: %1\n").arg(columns.join(QStringLiteral(", ")));
    }
    QStringList fields;
    for (const int slot : fill::unfilledFields(batch.match, batch.form))
        fields.append(model::fieldTitle(batch.form, slot));
    if (!fields.isEmpty()) {
        errors << QStringLiteral("Ezeket a mezőket egyik oszlop sem tölti ki, a mentett szövegük nyomtatódik: %1\n")
                      .arg(fields.join(QStringLiteral(", ")));
    }
}

// Checks what the batch will print before the first page: the saved texts, or the rows of a table that
// `wanted` chooses. The check reads the table once: it finds the header, which the columns are matched by
// (what stays out of the matching is told on `errors`), the numbers the rows go by, and so the batch's rows.
// Gives the pages of the first sheet, which the PDF's paper goes by.
std::vector<printing::PrintPlan> checkBatch(fill::Batch& batch, const fill::RowList& wanted, QTextStream& errors)
{
    toolkit::Printer measuring(std::make_unique<toolkit::PdfFileTarget>(QString()));
    if (batch.table == nullptr) {
        std::vector<printing::PrintPlan> sheet = fill::sheetPlans(batch, 0, {});
        printing::requireTextsFit(measuring, sheet.front());
        return sheet;
    }
    const auto match = [&errors](fill::Batch& matched, const QStringList& header) {
        matched.match = fill::matchColumns(matched.form, header);
        tellMatching(matched, errors);
    };
    fill::CheckedBatch checked = fill::checkBatch(measuring, batch, wanted, match);
    if (!checked.faults.empty())
        throw JobFailure{fill::rowFaultsText(checked.faults)};
    return std::move(checked.firstSheet);
}

// The sheet of a PDF file: the template's paper as it lies, the texts measured from the corner of its first
// page, which is the batch's own, filled from its first row: the saved texts alone may print nothing.
QPageLayout pdfSheet(const fill::Batch& batch, const printing::PrintPlan& first)
{
    return QPageLayout(printing::templatePaper(batch.form.paper.kind, first),
                       batch.form.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

// Moves the template's running numbers on by the forms printed, in its entry of the extras file.
void advanceStoredNumbers(const model::TemplateFile& file, const model::Form& form, std::size_t forms,
                          QTextStream& errors)
{
    if (!model::hasRunningNumbers(form))
        return;
    try {
        model::ExtrasFile(file).changeEntry(form.name, form.sorszam, [forms](model::Form& stored) {
            model::advanceRunningNumbers(stored, static_cast<std::int64_t>(forms));
        });
    } catch (const model::Error& error) {
        errors << error.message() << QStringLiteral("\nA sorszámok a fájlban nem léptek tovább.\n");
    }
}

// A paper source asked for that the printer does not have is refused before anything goes out, naming those
// it has: the print service might otherwise take the job and print from its own choice.
void requirePaperSource(const toolkit::Printer& printer)
{
    const QString source = printer.PaperSource();
    if (source.isEmpty()) {
        return;
    }
    // A printer that is not there is told as such, not as one without the source.
    printer.sheet();
    const QString queue = printer.QueueName();
    QStringList known;
    for (const toolkit::PaperSource& offered : toolkit::paperSources(queue)) {
        if (offered.keyword == source) {
            return;
        }
        known << offered.keyword;
    }
    if (known.isEmpty()) {
        throw toolkit::Error(QStringLiteral("A(z) „%1” nyomtatónak nincs választható papírforrása.").arg(queue));
    }
    throw toolkit::Error(QStringLiteral("A(z) „%1” nyomtatónak nincs „%2” papírforrása; a papírforrásai: %3.")
                             .arg(queue, source, known.join(QStringLiteral(", "))));
}

fill::BatchResult printOut(const fill::Batch& batch, const printing::PrintPlan& firstPage, const FillRequest& request,
                           QString& device)
{
    const fill::GoOn goOn;
    if (!request.pdf.isEmpty()) {
        QPageLayout sheet = pdfSheet(batch, firstPage);
        std::optional<printing::ProfileInForce> profile;
        if (!request.profile.isEmpty()) {
            printing::ProfiledPdf profiled =
                printing::profiledPdf(printing::PrinterProfilesFile(), request.profile, std::nullopt,
                                      batch.form.landscape() ? toolkit::vbPRORLandscape : toolkit::vbPRORPortrait);
            sheet = profiled.sheet;
            profile = std::move(profiled.profile);
        }
        fill::BatchResult result;
        printing::exportPdf(request.pdf, sheet, [&](toolkit::Printer& pdf) {
            const printing::DrawnThroughProfile through(pdf, profile);
            result = fill::printBatch(pdf, batch, goOn);
        });
        device = request.pdf;
        return result;
    }
    toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>(request.printer, request.source));
    requirePaperSource(printer);
    const printing::DrawnThroughProfile through(
        printer, printing::printerProfile(printing::PrinterProfilesFile(), printer,
                                          batch.form.landscape() ? toolkit::vbPRORLandscape : toolkit::vbPRORPortrait));
    const fill::BatchResult result = fill::printBatch(printer, batch, goOn);
    device = printer.DeviceName();
    return result;
}

int printFilled(const QString& templateFile, const FillRequest& request, QTextStream& output, QTextStream& errors,
                model::FileSystem& fileSystem)
{
    const model::TemplateFile file(templateFile);
    fill::Batch batch;
    batch.form = loadTemplate(file, request.templateName, errors);
    batch.startSlot = request.startSlot;
    fill::requireStartSlot(batch);
    if (request.withPicture) {
        batch.picture.picture = pdf::loadPictureFile(batch.form.picturePath);
    }
    // The table is read from its file once to check its rows and once to print them, never held: its rows'
    // memory does not grow with them.
    const fill::RowList wanted(request.rows);
    std::optional<table::TableSource> data;
    if (!request.data.isEmpty()) {
        table::ReadOptions options;
        options.encoding = table::encodingNamed(request.encoding).value_or(table::Encoding::Detect);
        options.sheet = request.sheet;
        data.emplace(request.data, options, fileSystem);
        batch.table = &*data;
        batch.dataPath = request.data;
    }
    const std::vector<printing::PrintPlan> firstSheet = checkBatch(batch, wanted, errors);

    QString device;
    const fill::BatchResult result = printOut(batch, firstSheet.front(), request, device);
    advanceStoredNumbers(file, batch.form, result.formsSent, errors);
    if (data) {
        const QString rows = fill::rowListOf(data->lineOfRow(), batch.rows);
        output << QStringLiteral("%1 nyomtatvány, %2 lap: %3 (sorok: %4)\n")
                      .arg(result.formsSent)
                      .arg(result.sheets)
                      .arg(device, rows);
        try {
            fill::appendFillLog(batch.dataPath, QDateTime::currentDateTime(), device, rows);
        } catch (const model::Error& error) {
            errors << QStringLiteral("Figyelem: a napló nem íródott: %1\n").arg(error.message());
        }
    } else {
        output << QStringLiteral("%1 lap: %2\n").arg(result.sheets).arg(device);
    }
    return 0;
}

} // namespace

int listTemplates(const QString& templateFile, QTextStream& output, QTextStream& errors)
{
    try {
        for (const QString& name : model::TemplateFile(templateFile).list().names)
            output << model::trimSpaces(name) << '\n';
        return 0;
    } catch (const model::Error& error) {
        errors << error.message() << '\n';
        return 1;
    }
}

int runFill(const QString& templateFile, const FillRequest& request, QTextStream& output, QTextStream& errors,
            model::FileSystem& fileSystem)
{
    try {
        return printFilled(templateFile, request, output, errors, fileSystem);
    } catch (const JobFailure& failure) {
        errors << failure.message << '\n';
    } catch (const model::Error& error) {
        errors << error.message() << '\n';
    } catch (const toolkit::Error& error) {
        errors << QString::fromStdString(error.what()) << '\n';
    }
    errors << QStringLiteral("Egy lap sem készült el.\n");
    return 1;
}

} // namespace app
