#include "pdf/PdfFormImport.h"

#include "model/RecordLayout.h"
#include "pdf/PdfPage.h"
#include "printing/PlanPage.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/Printer.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace pdf {

namespace {

// How far inside its box's edge a field's text begins, as a PDF viewer leaves it.
constexpr double InnerMarginMm = 1.0;
// Boxes whose tops lie closer than this are read as one row.
constexpr double RowToleranceMm = 2.0;
// How far a page's size may be from a standard paper's and still be it.
constexpr double PaperToleranceMm = 1.0;
constexpr double A4PageHeightMm = 297.0;
constexpr double A5PageHeightMm = 148.5;

bool near(double a, double b)
{
    return std::abs(a - b) <= PaperToleranceMm;
}

struct PaperOfPage {
    model::Paper paper;
    model::Orientation orientation = model::Orientation::Portrait;
};

PaperOfPage paperOf(QSizeF pageMm)
{
    PaperOfPage result;
    if (near(pageMm.width(), model::A4WidthMm) && near(pageMm.height(), A4PageHeightMm)) {
        result.paper = model::Paper{};
        return result;
    }
    result.orientation = pageMm.width() > pageMm.height() ? model::Orientation::Landscape : model::Orientation::Portrait;
    if (near(pageMm.width(), model::A5WidthMm) && near(pageMm.height(), A5PageHeightMm)) {
        result.paper = {model::PaperKind::A5, model::Millimetres::of(model::A5WidthMm),
                        model::Millimetres::of(model::A5HeightMm)};
        return result;
    }
    // A template keeps paper sizes in whole millimetres.
    result.paper = {model::PaperKind::Custom, model::Millimetres::of(std::round(pageMm.width())),
                    model::Millimetres::of(std::round(pageMm.height()))};
    return result;
}

// The fields in reading order: page by page, rows from the top, each row from the left. A row begins at the
// highest box not yet in one and takes the boxes whose tops lie within RowToleranceMm of its top.
std::vector<PdfTextField> inReadingOrder(std::vector<PdfTextField> fields)
{
    std::stable_sort(fields.begin(), fields.end(), [](const PdfTextField& a, const PdfTextField& b) {
        return a.page != b.page ? a.page < b.page : a.mm.top() < b.mm.top();
    });
    std::vector<PdfTextField> sorted;
    sorted.reserve(fields.size());
    auto rowBegin = fields.begin();
    while (rowBegin != fields.end()) {
        const auto rowEnd = std::find_if(rowBegin, fields.end(), [&](const PdfTextField& field) {
            return field.page != rowBegin->page || field.mm.top() - rowBegin->mm.top() >= RowToleranceMm;
        });
        std::stable_sort(rowBegin, rowEnd,
                         [](const PdfTextField& a, const PdfTextField& b) { return a.mm.left() < b.mm.left(); });
        sorted.insert(sorted.end(), rowBegin, rowEnd);
        rowBegin = rowEnd;
    }
    return sorted;
}

QString fieldName(const PdfTextField& field)
{
    const QString uiName = field.uiName.simplified();
    const QString name = uiName.isEmpty() ? field.name.simplified() : uiName;
    return name.left(static_cast<qsizetype>(model::layout::kMezonevLength)).trimmed();
}

QString leftOutName(const PdfTextField& field)
{
    return QStringLiteral("%1 (%2. oldal)").arg(fieldName(field)).arg(field.page);
}

// The line height of the template's font, in millimetres, as the printer measures it.
double lineHeightMm(const model::Font& font)
{
    toolkit::Printer measuring{std::unique_ptr<toolkit::PrinterTarget>()};
    measuring.setScaleMode(toolkit::vbMillimeters);
    measuring.setFontName(font.face);
    measuring.setFontSize(static_cast<float>(font.points));
    return static_cast<double>(measuring.TextHeight());
}

// A readout at the tenth of a millimetre it shows, so that the field prints exactly where it says.
model::Twips twipsOf(model::Millimetres readout)
{
    const double tenths = std::round(readout.mm() * 10.0) / 10.0;
    return model::Twips::fromScreen(static_cast<float>(tenths * model::MmTwip));
}

// Places `field` over its box `box`, millimetres on the picture as printed.
void place(model::FormField& field, const PdfTextField& pdfField, const QRectF& box, double lineHeight)
{
    const double top = box.center().y() - lineHeight / 2.0;
    double left = box.left() + InnerMarginMm;
    if (pdfField.comb) {
        left = box.left();
        field.extras.boxes = model::Boxes{pdfField.maxLength, box.width() / pdfField.maxLength, {}, 0.0};
        field.extras.align = pdfField.align;
    } else if (pdfField.align != model::Align::Left) {
        field.extras.align = pdfField.align;
        field.extras.width = std::max(box.width() - 2.0 * InnerMarginMm, 0.0);
    }
    const printing::Readouts readouts =
        printing::readoutsOverPicture(model::Millimetres::of(left), model::Millimetres::of(top));
    field.left = twipsOf(readouts.left);
    field.top = twipsOf(readouts.top);
    field.name = fieldName(pdfField);
}

} // namespace

std::vector<int> pagesWithTextFields(const PdfForm& pdfForm)
{
    std::vector<int> pages;
    for (const PdfTextField& field : pdfForm.textFields) {
        if (pages.empty() || pages.back() != field.page) {
            pages.push_back(field.page);
        }
    }
    return pages;
}

ImportedForm templateFromPdf(const PdfForm& pdfForm, const QString& path, int page)
{
    const std::vector<PdfTextField> ordered = inReadingOrder(pdfForm.textFields);
    std::vector<PdfTextField> onPage;
    ImportedForm imported;
    for (const PdfTextField& field : ordered) {
        if (field.page == page) {
            onPage.push_back(field);
        }
    }
    if (onPage.empty()) {
        const QString where = ordered.empty() ? QStringLiteral("A(z) „%1” PDF-ben").arg(path)
                                              : QStringLiteral("A(z) „%1” PDF %2. oldalán").arg(path).arg(page);
        throw toolkit::Error(where + QStringLiteral(" nincs kitölthető szövegmező, ezért nem készülhet belőle nyomtatvány."));
    }

    model::Form& form = imported.form;
    const QSizeF pageMm = pdfForm.pageSizesMm.at(static_cast<std::size_t>(page - 1));
    const PaperOfPage paper = paperOf(pageMm);
    form.paper = paper.paper;
    form.orientation = paper.orientation;
    form.picturePath = joinPicturePath(QFileInfo(path).absoluteFilePath(), page);

    // The page is printed stretched over the paper-size boxes; the boxes scale with it.
    const double scaleX = form.paper.width.mm() / pageMm.width();
    const double scaleY = form.paper.height.mm() / pageMm.height();
    const double lineHeight = lineHeightMm(form.font);
    const auto taken = static_cast<int>(std::min<std::size_t>(onPage.size(), model::Form::SlotCount));
    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        model::FormField& field = form.field(slot);
        field.shown = slot < taken;
        if (field.shown) {
            const PdfTextField& pdfField = onPage.at(static_cast<std::size_t>(slot));
            const QRectF box(pdfField.mm.left() * scaleX, pdfField.mm.top() * scaleY, pdfField.mm.width() * scaleX,
                             pdfField.mm.height() * scaleY);
            place(field, pdfField, box, lineHeight);
        }
    }
    form.fieldCount = taken;

    for (std::size_t k = static_cast<std::size_t>(taken); k < onPage.size(); ++k) {
        imported.leftOut << leftOutName(onPage[k]);
    }
    for (const PdfTextField& field : ordered) {
        if (field.page != page) {
            imported.leftOut << leftOutName(field);
        }
    }
    return imported;
}

QString leftOutMessage(const ImportedForm& imported)
{
    if (imported.leftOut.isEmpty()) {
        return {};
    }
    return QStringLiteral("A nyomtatvány legfeljebb %1 mezőt tart, és csak egy oldalt; ezek a PDF-mezők kimaradtak "
                          "(%2 db):\n%3")
        .arg(model::Form::SlotCount)
        .arg(imported.leftOut.size())
        .arg(imported.leftOut.join(QStringLiteral(", ")));
}

} // namespace pdf
