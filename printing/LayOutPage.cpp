#include "printing/LayOutPage.h"

#include "model/Form.h"
#include "printing/FieldFault.h"
#include "printing/MultiLineField.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/LineBreaks.h"
#include "toolkit/printer/WholeJob.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <utility>

namespace printing {

namespace {

// The smallest a text may shrink to fit its width, as a share of the font size.
constexpr double SmallestFit = 0.6;
// Each step of shrinking a text that still does not fit after the first, proportional one.
constexpr double ShrinkStep = 0.99;

// A text of a field with settings, worked out before anything is drawn, so that a text that cannot fit
// stops the job before its first mark.
struct SetText {
    float fontSize = 0.0F;
    // A line from x, or characters set one to a box, each from its own x in `lefts`.
    struct Piece {
        float x = 0.0F;
        float y = 0.0F;
        QString text;
        std::vector<float> lefts;
    };
    std::vector<Piece> pieces;
};

// The ink of each character set in a box, measured once per character and size: box fields repeat the
// same few digits.
class InkSpans {
public:
    explicit InkSpans(toolkit::Printer& printer) : printer_(printer) {}

    std::pair<float, float> of(QChar character)
    {
        const auto key = std::make_pair(printer_.FontSize(), character.unicode());
        const auto found = spans_.find(key);
        if (found != spans_.end())
            return found->second;
        return spans_.emplace(key, printer_.InkSpan(QString(character))).first->second;
    }

private:
    toolkit::Printer& printer_;
    std::map<std::pair<float, char16_t>, std::pair<float, float>> spans_;
};

QStringList linesOf(const PrintPlan::Text& text)
{
    return text.slot == model::Form::MultiLineSlot ? multiLineFieldLines(text.caption) : QStringList{text.caption};
}

// How far each line advances at the printer's font size.
std::vector<float> lineWidths(const toolkit::Printer& printer, const QStringList& lines)
{
    std::vector<float> widths;
    widths.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines)
        widths.push_back(printer.TextWidth(line));
    return widths;
}

float widest(const std::vector<float>& widths)
{
    return widths.empty() ? 0.0F : *std::max_element(widths.cbegin(), widths.cend());
}

// The font size at which the lines fit the text's width: the plan's own when they already do. `widths` is left
// holding the lines' widths at that size, so that setting the text need not measure them again.
float fittingSize(toolkit::Printer& printer, const PrintPlan::Text& text, const QStringList& lines, float planSize,
                  std::vector<float>& widths)
{
    const auto fit = static_cast<float>(*text.fitWidth);
    widths = lineWidths(printer, lines);
    const float natural = widest(widths);
    if (natural <= fit)
        return planSize;
    const auto smallest = static_cast<float>(SmallestFit * static_cast<double>(planSize));
    float size = planSize * fit / natural;
    for (; size >= smallest; size *= static_cast<float>(ShrinkStep)) {
        printer.setFontSize(size);
        widths = lineWidths(printer, lines);
        if (widest(widths) <= fit)
            return size;
    }
    const QLocale locale;
    throw FieldFault(QStringLiteral("A(z) %1 szövege a betűméret %2 %-ára kicsinyítve sem fér el %3 mm szélességben: „%4”.")
                         .arg(text.title(), locale.toString(SmallestFit * 100.0, 'f', 0),
                              locale.toString(*text.fitWidth, 'g', QLocale::FloatingPointShortest), text.caption),
                     text.slot);
}

SetText setText(toolkit::Printer& printer, InkSpans& inks, const PrintPlan::Text& text, float planSize)
{
    const QStringList lines = linesOf(text);
    SetText set;
    std::vector<float> widths; // measured only where they are needed: to fit or to align
    set.fontSize = text.fitWidth ? fittingSize(printer, text, lines, planSize, widths) : planSize;
    printer.setFontSize(set.fontSize);
    const auto top = static_cast<float>(text.y);
    if (!text.boxCentres.empty()) {
        SetText::Piece boxed{0.0F, top, {}, {}};
        for (qsizetype k = 0; k < text.caption.size(); ++k) {
            const QChar character = text.caption.at(k);
            const auto [inkLeft, inkRight] = inks.of(character);
            if (inkLeft == inkRight)
                continue; // a space in a box prints nothing
            const auto centre = static_cast<float>(text.boxCentres.at(static_cast<std::size_t>(k)));
            boxed.text += character;
            boxed.lefts.push_back(centre - (inkLeft + inkRight) / 2.0F);
        }
        if (!boxed.text.isEmpty())
            set.pieces.push_back(std::move(boxed));
    } else {
        if (text.align != model::Align::Left && widths.empty())
            widths = lineWidths(printer, lines);
        const float lineHeight = lines.size() > 1 ? printer.TextHeight() : 0.0F;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            auto x = static_cast<float>(text.x);
            if (text.align != model::Align::Left) {
                const float width = widths.at(static_cast<std::size_t>(k));
                x = static_cast<float>(text.anchorX) - (text.align == model::Align::Right ? width : width / 2.0F);
            }
            set.pieces.push_back({x, top + static_cast<float>(k) * lineHeight, lines.at(k), {}});
        }
    }
    printer.setFontSize(planSize);
    return set;
}

void printPlain(toolkit::Printer& printer, const PrintPlan::Text& text)
{
    const auto x = static_cast<float>(text.x);
    printer.setCurrentX(x);
    printer.setCurrentY(static_cast<float>(text.y));
    if (text.slot == model::Form::MultiLineSlot) {
        // Each Print ends one line lower; every line starts again at the field's x.
        for (const QString& line : multiLineFieldLines(text.caption)) {
            printer.setCurrentX(x);
            printer.Print(line);
        }
    } else {
        printer.Print(text.caption);
    }
}

void printSet(toolkit::Printer& printer, const SetText& set, float planSize)
{
    printer.setFontSize(set.fontSize);
    for (const SetText::Piece& piece : set.pieces) {
        printer.setCurrentX(piece.x);
        printer.setCurrentY(piece.y);
        if (piece.lefts.empty())
            printer.Print(piece.text);
        else
            printer.PrintCharacters(piece.text, piece.lefts);
    }
    printer.setFontSize(planSize);
}

void setUp(toolkit::Printer& printer, const PrintPlan& plan)
{
    printer.setScaleMode(toolkit::vbMillimeters);
    printer.setFontSize(plan.fontSize);
    printer.setFontName(plan.fontName);
    printer.setOrientation(plan.orientation);
}

// The rectangle around lines that start at (x, y), one line height apart.
QRectF linesExtent(const toolkit::Printer& printer, double x, double y, const QStringList& lines)
{
    float widest = 0.0F;
    for (const QString& line : lines)
        widest = std::max(widest, printer.TextWidth(line));
    return QRectF(x, y, static_cast<double>(widest), static_cast<double>(printer.TextHeight()) * static_cast<double>(lines.size()));
}

} // namespace

std::vector<TextExtent> textExtents(toolkit::Printer& printer, const PrintPlan& plan)
{
    setUp(printer, plan);
    std::vector<TextExtent> extents;
    InkSpans inks(printer);
    for (const PrintPlan::Text& text : plan.texts) {
        QRectF extent;
        if (text.plain()) {
            const QStringList lines = text.slot == model::Form::MultiLineSlot ? multiLineFieldLines(text.caption)
                                                                             : toolkit::splitAtLineBreaks(text.caption);
            extent = linesExtent(printer, text.x, text.y, lines);
        } else {
            const SetText set = setText(printer, inks, text, plan.fontSize);
            printer.setFontSize(set.fontSize);
            for (const SetText::Piece& piece : set.pieces) {
                if (piece.lefts.empty()) {
                    extent |= linesExtent(printer, static_cast<double>(piece.x), static_cast<double>(piece.y), {piece.text});
                    continue;
                }
                for (qsizetype k = 0; k < piece.text.size(); ++k) {
                    extent |= linesExtent(printer, static_cast<double>(piece.lefts.at(static_cast<std::size_t>(k))),
                                          static_cast<double>(piece.y), {QString(piece.text.at(k))});
                }
            }
            printer.setFontSize(plan.fontSize);
        }
        extents.push_back({text.slot, text.title(), extent});
    }
    return extents;
}

void drawSheet(toolkit::Printer& printer, std::span<const PrintPlan> forms)
{
    if (forms.empty())
        return;
    setUp(printer, forms.front());

    std::vector<std::vector<SetText>> setTexts;
    InkSpans inks(printer);
    for (const PrintPlan& plan : forms) {
        std::vector<SetText>& set = setTexts.emplace_back();
        for (const PrintPlan::Text& text : plan.texts) {
            if (!text.plain())
                set.push_back(setText(printer, inks, text, plan.fontSize));
        }
    }

    for (const PrintPlan& plan : forms) {
        if (!plan.picture.isEmpty()) {
            printer.PaintPicture(plan.picture, static_cast<float>(plan.pictureLeft), static_cast<float>(plan.pictureTop),
                                 static_cast<float>(plan.pictureWidth), static_cast<float>(plan.pictureHeight));
        }
    }
    printer.setTextBackground(toolkit::TextBackground::Transparent);

    for (std::size_t form = 0; form < forms.size(); ++form) {
        const PrintPlan& plan = forms[form];
        auto next = setTexts[form].cbegin();
        for (const PrintPlan::Text& text : plan.texts) {
            if (text.plain())
                printPlain(printer, text);
            else
                printSet(printer, *next++, plan.fontSize);
        }
    }
}

void requireTextsFit(toolkit::Printer& printer, const PrintPlan& plan)
{
    setUp(printer, plan);
    InkSpans inks(printer);
    for (const PrintPlan::Text& text : plan.texts) {
        if (text.fitWidth)
            setText(printer, inks, text, plan.fontSize);
    }
}

void layOutPage(toolkit::Printer& printer, const PrintPlan& plan)
{
    toolkit::printWhole(printer, [&] { drawSheet(printer, std::span(&plan, 1)); });
}

PrintPlan movedPlan(PrintPlan plan, double dxMm, double dyMm)
{
    plan.pictureLeft += dxMm;
    plan.pictureTop += dyMm;
    for (PrintPlan::Text& text : plan.texts) {
        text.x += dxMm;
        text.y += dyMm;
        text.anchorX += dxMm;
        for (double& centre : text.boxCentres)
            centre += dxMm;
    }
    return plan;
}

} // namespace printing
