/*
 * Lists a CUPS queue's paper sources. It looks the queue up, copies its destination info, reads
 * the media-source values it supports, and pairs each keyword with a name to show. The unique_ptr
 * deleters hand the destination and the info back to libcups on every return.
 */
#include "toolkit/printer/PaperSources.h"

#include "toolkit/printer/CupsLibrary.h"

#include <QRegularExpression>

#include <memory>

namespace toolkit {

namespace {

struct DestinationsFree {
    // cupsFreeDests takes the number of destinations in the array; cupsGetNamedDest yields a
    // single one, hence 1 below.
    int count;
    void operator()(cups_dest_t* destination) const { cups().cupsFreeDests(count, destination); }
};

struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cups().cupsFreeDestInfo(info); }
};

// A Hungarian name for the keywords most queues use; the print service's own words for the rest.
QString describe(const QString& keyword, const QString& serviceWords)
{
    // For example, "tray-2" is shown with the number 2 in its Hungarian form.
    static const QRegularExpression tray(QStringLiteral("^tray-(\\d+)$"));
    if (const QRegularExpressionMatch numbered = tray.match(keyword); numbered.hasMatch()) {
        return QStringLiteral("%1. tálca").arg(numbered.captured(1));
    }
    if (keyword == QLatin1String("auto")) {
        return QStringLiteral("automatikus");
    }
    if (keyword == QLatin1String("manual")) {
        return QStringLiteral("kézi adagoló");
    }
    if (keyword == QLatin1String("main")) {
        return QStringLiteral("fő tálca");
    }
    // When the print service gives no words for the keyword, the keyword itself is shown.
    return serviceWords.isEmpty() ? keyword : serviceWords;
}

} // namespace

std::vector<PaperSource> paperSources(const QString& queue)
{
    // A CUPS instance follows a slash (for example "office/duplex"); only the queue part before it
    // is looked up.
    const QByteArray name = queue.section(u'/', 0, 0).toLocal8Bit();
    const std::unique_ptr<cups_dest_t, DestinationsFree> destination(
        cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr), DestinationsFree{1});
    // An unknown queue or an unreachable scheduler yields no destination and so an empty list.
    if (!destination) {
        return {};
    }
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(cups().cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destination.get()));
    if (!info) {
        return {};
    }
    ipp_attribute_t* supported =
        cups().cupsFindDestSupported(CUPS_HTTP_DEFAULT, destination.get(), info.get(), CUPS_MEDIA_SOURCE);
    std::vector<PaperSource> sources;
    // supported is null when the queue reports no media sources, and then the loop does not run.
    for (int k = 0; supported != nullptr && k < cups().ippGetCount(supported); ++k) {
        const char* keyword = cups().ippGetString(supported, k, nullptr);
        // Values without a string are skipped, so the list can be shorter than the attribute's
        // count.
        if (keyword == nullptr) {
            continue;
        }
        const char* words =
            cups().cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, destination.get(), info.get(), CUPS_MEDIA_SOURCE, keyword);
        const QString key = QString::fromUtf8(keyword);
        sources.push_back({key, describe(key, QString::fromUtf8(words))});
    }
    return sources;
}

} // namespace toolkit
