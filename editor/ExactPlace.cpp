// Placing a field by numbers: its left and top in millimetres, typed with one decimal. The label
// goes to the nearest position the screen can show, and its readouts are written as a drag writes
// them. A number that cannot be read stops with a message that names its box; nothing moves.
#include "editor/FieldPlacement.h"

#include "editor/Scale.h"
#include "editor/Start.h"
#include "model/NumberReading.h"
#include "model/Readout.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace editor {

namespace {

const QString LeftBox = QStringLiteral("Balról");
const QString TopBox = QStringLiteral("Felülről");

// The readouts have room for three whole digits.
constexpr double LargestMillimetres = 999.9;

QString boxCaption(const QString& box)
{
    return QStringLiteral("%1 (mm):").arg(box);
}

// The millimetres typed into a box, or nothing after a message that names the box.
std::optional<double> typedMillimetres(const QString& box, const QString& text)
{
    const std::optional<double> millimetres = model::localeNumber(text);
    if (millimetres && std::abs(*millimetres) <= LargestMillimetres) {
        return millimetres;
    }
    const QLocale locale;
    toolkit::MsgBox(QStringLiteral("A „%1” rovatban nem érvényes távolság áll: „%2”.\r\n"
                                   "Milliméterben adja meg, %3 és %4 között, például %5.")
                        .arg(box, text, locale.toString(-LargestMillimetres, 'f', 1),
                             locale.toString(LargestMillimetres, 'f', 1), locale.toString(12.5, 'f', 1)),
                    toolkit::vbExclamation);
    return std::nullopt;
}

} // namespace

void FieldPlacement::askExactPlace(int index)
{
    const toolkit::Label& label = window_.Label1(index);
    const std::optional<QStringList> typed = toolkit::TextsBox(
        QStringLiteral("A(z) %1. mező helye a nyomtatvány bal szélétől és tetejétől:").arg(index + 1),
        {boxCaption(LeftBox), boxCaption(TopBox)},
        {model::formatReadout(static_cast<double>(label.Left()) / MmTwip),
         model::formatReadout(static_cast<double>(label.Top()) / MmTwip)},
        QStringLiteral("Pontos hely"));
    if (!typed || typed->size() != 2) {
        return;
    }
    const std::optional<double> left = typedMillimetres(LeftBox, typed->at(0));
    if (!left) {
        return;
    }
    const std::optional<double> top = typedMillimetres(TopBox, typed->at(1));
    if (!top) {
        return;
    }
    moveField(index, nearestScreenTwips(*left), nearestScreenTwips(*top));
    window_.history.remember();
}

} // namespace editor
