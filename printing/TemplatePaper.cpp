/*
 * Gives the page size for a template paper kind. A5 maps to A5, Custom to the plan's picture width
 * and height in millimetres, and any other kind to A4.
 */
#include "printing/TemplatePaper.h"

#include "toolkit/events/Error.h"

#include <QLocale>
#include <QSizeF>

namespace printing {

QPageSize templatePaper(model::PaperKind kind, const PrintPlan& plan)
{
    switch (kind) {
    case model::PaperKind::A5: return QPageSize(QPageSize::A5);
    case model::PaperKind::Custom: break;
    default: return QPageSize(QPageSize::A4);
    }
    // Written as negated comparisons, so a NaN width or height is refused too, since NaN > 0 is
    // false.
    if (!(plan.pictureWidth > 0.0) || !(plan.pictureHeight > 0.0)) {
        const QLocale locale;
        throw toolkit::Error(
            QStringLiteral("A nyomtatvány mérete (%1 × %2 mm) nem kérhető a nyomtatótól. A nyomtatás elmaradt.")
                .arg(locale.toString(plan.pictureWidth), locale.toString(plan.pictureHeight)));
    }
    // ExactMatch keeps the typed size instead of snapping it to a nearby standard size.
    return QPageSize(QSizeF(plan.pictureWidth, plan.pictureHeight), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

} // namespace printing
