/*
 * Checks each chosen row of a table against a form before anything prints, collecting every fault
 * instead of stopping at the first. checkRows reads the table once. For each chosen row, RowForm
 * writes the matched cells into one reused copy of the form, and each matched value is checked for
 * length and for characters the font lacks through a FontCoverage cache. A PagePlanner then lays
 * the page out, and its field faults are traced back to a column. rowFaultsText turns the
 * collected faults into one message.
 */
#include "fill/RowCheck.h"

#include "model/RecordLayout.h"
#include "printing/FieldFault.h"
#include "printing/LayOutPage.h"

#include <QHash>

#include <cstdint>
#include <optional>
#include <vector>

namespace fill {

namespace {

// The most characters a field's text has in a template.
qsizetype textCapacity(int slot)
{
    // Only the multi-line slot has the longer capacity; every other slot shares the short one.
    return static_cast<qsizetype>(slot == model::Form::MultiLineSlot ? model::layout::kHosszuSzovegLength
                                                                     : model::layout::kSzovegLength);
}

// Characters of the print font, each looked up once for the whole batch: those of the Basic Multilingual Plane
// (every letter a table is likely to hold) in a table indexed by the character, as a batch asks for each
// character of every row's texts; the rest in a hash.
class FontCoverage {
public:
    // One entry per code point of the Basic Multilingual Plane, 65536 in all, each NotAsked until
    // it is first looked up.
    explicit FontCoverage(toolkit::Printer& printer) : printer_(printer), basic_(0x10000, Known::NotAsked) {}

    QString missingIn(const QString& text)
    {
        // Each missing character is listed once, in the order it first appears: "ööx" with only ö
        // missing gives "ö".
        QString missing;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const char32_t character = characterAt(text, at);
            // Line breaks and tabs are never sent to the printer for a check.
            if (character == U'\n' || character == U'\r' || character == U'\t' || canPrint(character))
                continue;
            const QString shown = QString::fromUcs4(&character, 1);
            if (!missing.contains(shown))
                missing += shown;
        }
        return missing;
    }

private:
    enum class Known : std::uint8_t { NotAsked, Printable, Missing };

    // The character at `at`, stepping `at` over the second half of a surrogate pair; a lone half reads as the
    // replacement character, as QString::toUcs4 reads it.
    static char32_t characterAt(const QString& text, qsizetype& at)
    {
        const QChar first = text.at(at);
        if (!first.isSurrogate())
            return first.unicode();
        // A valid pair yields a code point above 0xFFFF and moves `at` onto the low half, so
        // missingIn's ++at lands on the next character.
        if (first.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            ++at;
            return QChar::surrogateToUcs4(first, text.at(at));
        }
        return QChar::ReplacementCharacter;
    }

    bool canPrint(char32_t character)
    {
        // Code points past the plane go to others_, where insert returns an iterator to the new
        // entry.
        if (character >= basic_.size()) {
            auto found = others_.find(character);
            if (found == others_.end())
                found = others_.insert(character, printer_.CanPrint(character));
            return found.value();
        }
        Known& known = basic_[character];
        // The printer is asked at most once per character for the life of this object.
        if (known == Known::NotAsked)
            known = printer_.CanPrint(character) ? Known::Printable : Known::Missing;
        return known == Known::Printable;
    }

    toolkit::Printer& printer_;
    std::vector<Known> basic_;
    QHash<char32_t, bool> others_;
};

} // namespace

const model::Form& RowForm::filledWith(const QStringList& row)
{
    // Columns matched to no field are skipped; row must have a cell for every column of the match.
    for (std::size_t column = 0; column < match_.slotOfColumn.size(); ++column) {
        const int slot = match_.slotOfColumn[column];
        // Only matched slots are ever overwritten, so the other fields keep the form's saved text
        // from row to row.
        if (slot >= 0)
            form_.field(slot).text = row.at(static_cast<qsizetype>(column));
    }
    return form_;
}

std::vector<RowFault> checkRows(toolkit::Printer& printer, const model::Form& form, const ColumnMatch& match,
                                table::RowSource& table, const RowChosen& chosen,
                                const printing::PictureOnPage& picture, const model::PrintMoment& first)
{
    std::vector<RowFault> faults;
    // The font is set before any measuring, so both the coverage lookups and the fit check use the
    // form's font.
    printer.setFontName(form.font.face.trimmed());
    FontCoverage coverage(printer);
    model::PrintMoment moment = first;
    RowForm rowForm(form, match);
    // Made at the first chosen row: a template that cannot print is told only when a row would print.
    std::optional<printing::PagePlanner> planner;
    // The callback returns true even for faulty rows, so the faults of every chosen row are
    // gathered in one reading.
    table.forEachRow([&](std::size_t index, const table::TableRow& tableRow) {
        // Unchosen rows return before pagesBefore is advanced, so page counting covers chosen rows
        // only.
        if (!chosen(index, tableRow.line))
            return true;
        const QStringList& row = tableRow.cells;
        const int line = tableRow.line;
        const model::Form& filled = rowForm.filledWith(row);
        for (std::size_t column = 0; column < match.slotOfColumn.size(); ++column) {
            const int slot = match.slotOfColumn[column];
            if (slot < 0)
                continue;
            const QString& value = row.at(static_cast<qsizetype>(column));
            const auto fault = [&](const QString& problem) {
                // The heading is read from table.header() when the row arrives, so the header must
                // be known by the first chosen row.
                faults.push_back({line, table.header().at(static_cast<qsizetype>(column)), model::fieldTitle(filled, slot), problem});
            };
            // A value can give both a length fault and a font fault, each as its own RowFault.
            if (value.size() > textCapacity(slot)) {
                fault(QStringLiteral("%1 karakter, de a mező szövege legfeljebb %2 karakter lehet.")
                          .arg(value.size())
                          .arg(textCapacity(slot)));
            }
            const QString missing = coverage.missingIn(value);
            if (!missing.isEmpty())
                fault(QStringLiteral("a(z) „%1” betűtípusban nincs meg: „%2”.").arg(form.font.face.trimmed(), missing));
        }
        // Planning runs even after value faults, so one row may report several faults.
        try {
            if (!planner)
                planner.emplace(form, picture);
            const printing::PrintPlan plan = planner->plan(filled, moment);
            printing::requireTextsFit(printer, plan);
        } catch (const printing::FieldFault& fault) {
            // A field fault is traced through copies to the column it came from; a field fed by no
            // column leaves the column heading empty.
            const int column = columnBehind(match, filled, fault.slot());
            faults.push_back({line, column < 0 ? QString() : table.header().at(column),
                              model::fieldTitle(filled, fault.slot()), QString::fromStdString(fault.what())});
        } catch (const toolkit::Error& error) {
            // Only notice-level toolkit errors are taken as a row printing nothing; any other
            // toolkit error is the template's and ends the check.
            if (!error.isNotice())
                throw;
            faults.push_back({line, {}, {}, QStringLiteral("a sor egyetlen mezőbe sem ad nyomtatható szöveget.")});
        }
        // Advanced for every checked row, faulty or not, so each later row is planned as the page
        // it would print on.
        ++moment.pagesBefore;
        return true;
    });
    return faults;
}

QString rowFaultsText(const std::vector<RowFault>& faults, int shown)
{
    // The count covers every fault, including those not listed below.
    QString text = QStringLiteral("A táblázat %1 helyen nem nyomtatható így, ezért egy lap sem ment ki:")
                       .arg(faults.size());
    // A negative `shown` lists none. With 25 faults and shown 20, 20 are listed and the last line
    // says 5 more.
    const auto listed = std::min(faults.size(), static_cast<std::size_t>(std::max(shown, 0)));
    for (std::size_t k = 0; k < listed; ++k) {
        const RowFault& fault = faults[k];
        QString where = QStringLiteral("%1. sor").arg(fault.row);
        if (!fault.column.isEmpty())
            where += QStringLiteral(", „%1” oszlop").arg(fault.column);
        if (!fault.field.isEmpty())
            where += QStringLiteral(", %1").arg(fault.field);
        text += QStringLiteral("\n- %1: %2").arg(where, fault.problem);
    }
    if (faults.size() > listed)
        text += QStringLiteral("\n… és még %1 hiba.").arg(faults.size() - listed);
    return text;
}

} // namespace fill
