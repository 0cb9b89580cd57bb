// Printing a page whose 47 fields all have settings (boxes, alignment, shrinking to fit, amounts in words,
// dates, copies, running numbers) to PDF, beside printing the same page of plain fields: goal ratio <= 1.2.
// The plain page carries the very texts the settings make (the amount in words, the date, the number), typed
// into plain fields at the same places, so that both pages put the same words on the paper and the ratio is
// the cost of the settings themselves. The benchmark reports baseline_ms, measured_ms and their ratio.
#include "bench/support/SideBySide.h"
#include "model/PrintedTexts.h"
#include "printing/LayOutPage.h"
#include "printing/PlanPage.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 47 fields in three columns of short texts, as a busy form has them.
model::Form shortTexts()
{
    model::Form form;
    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        model::FormField& field = form.field(slot);
        field.text = QStringLiteral("%1 234 567").arg(slot + 1);
        field.left = model::Twips::fromScreen(static_cast<float>((15.0 + (slot % 3) * 65.0) * model::MmTwip));
        field.top = model::Twips::fromScreen(static_cast<float>((20.0 + (slot / 3) * 17.0) * model::MmTwip));
    }
    return form;
}

// The same page with every field of a kind, the kinds taken in turn.
model::Form formOfKinds()
{
    model::Form form = shortTexts();
    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        model::FieldExtras& extras = form.field(slot).extras;
        switch (slot % 7) {
        case 0: extras.boxes = model::Boxes{12, 4.5, {4, 4, 4}, 2.0}; break;
        case 1: extras.align = model::Align::Right; extras.width = 55.0; break;
        case 2: extras.fit = 20.0; break;
        case 3: extras.source = model::WordsOf{slot, QString(), QStringLiteral(" forint"), true}; extras.fit = 80.0; break;
        case 4: extras.source = model::TodaysDate{}; extras.align = model::Align::Center; extras.width = 50.0; break;
        case 5: extras.source = model::CopyOf{slot}; break;
        case 6: extras.source = model::Counter{1001, 1, 6}; extras.boxes = model::Boxes{8, 5.0, {}, 0.0}; extras.align = model::Align::Right; break;
        }
    }
    return form;
}

// The page of kinds typed out by hand: each field holds the text its settings print, and nothing more.
model::Form typedOut(const model::Form& kinds)
{
    model::Form form = kinds;
    const auto texts = model::printedTexts(kinds, {});
    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        model::FormField& field = form.field(slot);
        field.text = texts.at(static_cast<std::size_t>(slot));
        field.extras = {};
    }
    return form;
}

void printToPdf(const model::Form& form, const QString& path)
{
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(path));
    printing::layOutPage(printer, printing::planPage(form, {}));
}

void BM_FieldsOfKindsBesidePlainFields(benchmark::State& state)
{
    QTemporaryDir folder;
    const model::Form kinds = formOfKinds();
    const model::Form plain = typedOut(kinds);
    // The first job of a process loads the printing plugins and the font: a cost of neither page.
    printToPdf(plain, folder.filePath(QStringLiteral("warm.pdf")));
    benchsupport::compareCpu(state, [&] { printToPdf(plain, folder.filePath(QStringLiteral("plain.pdf"))); },
                          [&] { printToPdf(kinds, folder.filePath(QStringLiteral("kinds.pdf"))); });
}
BENCHMARK(BM_FieldsOfKindsBesidePlainFields)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
