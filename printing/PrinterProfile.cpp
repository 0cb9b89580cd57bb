#include "printing/PrinterProfile.h"

#include "model/Error.h"
#include "printing/PrintPlan.h"
#include "printing/PrinterProfilesFile.h"

#include <QRectF>

namespace printing {

namespace {
constexpr double MmPerPoint = 25.4 / 72.0;
} // namespace

QString profileName(const QString& queue, const QString& paperSource)
{
    return paperSource.isEmpty() ? queue : queue + u'/' + paperSource;
}

QString queueOfProfile(const QString& name)
{
    return name.section(u'/', 0, 0);
}

QTransform ProfileInForce::toPrinter() const
{
    return landedWithProfile() * fit.sentToLanded.inverted();
}

QTransform landedWithProfile()
{
    return QTransform::fromTranslate(TextShiftMm, TextShiftMm);
}

QTransform previewWithProfile(const QPageLayout& sheet)
{
    const QPointF printableCornerMm = QRectF(sheet.paintRectPoints()).topLeft() * MmPerPoint;
    return landedWithProfile() * QTransform::fromTranslate(-printableCornerMm.x(), -printableCornerMm.y());
}

std::optional<ProfileInForce> profileInForce(const PrinterProfilesFile& file, const QString& queue)
{
    if (!file.fault().isEmpty()) {
        throw model::Error(file.fault() + QStringLiteral(" Amíg a fájl hibás, egyik nyomtatóprofilt sem használom."));
    }
    const std::optional<PrinterProfile> profile = file.profile(queue);
    if (!profile) {
        return std::nullopt;
    }
    FitOutcome outcome = fitAffine(profile->crosses);
    if (!outcome.fit) {
        throw model::Error(QStringLiteral("A(z) „%1” nyomtató profilja (a(z) „%2” fájlban) nem használható: %3")
                               .arg(queue, file.path(), outcome.refusal));
    }
    return ProfileInForce{queue, *outcome.fit};
}

DrawnThroughProfile::DrawnThroughProfile(toolkit::Printer& printer, const std::optional<ProfileInForce>& profile)
    : printer_(printer)
{
    printer_.setPageTransform(profile ? profile->toPrinter() : QTransform());
}

DrawnThroughProfile::~DrawnThroughProfile()
{
    printer_.setPageTransform(QTransform());
}

} // namespace printing
