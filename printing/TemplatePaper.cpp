#include "printing/TemplatePaper.h"

#include "toolkit/events/Error.h"

#include <QLocale>
#include <QSizeF>

namespace printing {

QPageSize templatePaper(PaperOption option, const PrintPlan& plan)
{
    switch (option) {
    case PaperOption::A4: return QPageSize(QPageSize::A4);
    case PaperOption::A5: return QPageSize(QPageSize::A5);
    case PaperOption::Custom: break;
    }
    if (!(plan.pictureWidth > 0.0) || !(plan.pictureHeight > 0.0)) {
        const QLocale locale;
        throw toolkit::Error(
            QStringLiteral("A nyomtatvány mérete (%1 × %2 mm) nem kérhető a nyomtatótól. A nyomtatás elmaradt.")
                .arg(locale.toString(plan.pictureWidth), locale.toString(plan.pictureHeight)));
    }
    return QPageSize(QSizeF(plan.pictureWidth, plan.pictureHeight), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

} // namespace printing
