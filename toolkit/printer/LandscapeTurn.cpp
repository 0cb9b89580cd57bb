#include "toolkit/printer/LandscapeTurn.h"

#include "toolkit/events/Error.h"
#include "toolkit/printer/CupsLibrary.h"

#include <QRegularExpression>
#include <QTemporaryFile>

#include <memory>

namespace toolkit {

namespace {

struct IppFree {
    void operator()(ipp_t* message) const { cups().ippDelete(message); }
};

// The queue's PPD as the scheduler keeps it, into `file`; false when the queue has none (a raw or driverless
// queue), is not there, or the scheduler cannot be reached.
bool fetchPpd(const QByteArray& queue, QTemporaryFile& file)
{
    char printerUri[HTTP_MAX_URI];
    const CupsLibrary& library = cups();
    library.httpAssembleURIf(HTTP_URI_CODING_ALL, printerUri, sizeof printerUri, "ipp", nullptr, "localhost", 0,
                             "/printers/%s", queue.constData());
    ipp_t* request = library.ippNewRequest(IPP_OP_CUPS_GET_PPD);
    library.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    // The request is freed by the call; the PPD follows the answer and goes to the file.
    const std::unique_ptr<ipp_t, IppFree> response(
        library.cupsDoIORequest(CUPS_HTTP_DEFAULT, request, "/", -1, static_cast<int>(file.handle())));
    return response && library.ippGetStatusCode(response.get()) == IPP_STATUS_OK;
}

} // namespace

LandscapeTurn landscapeTurn(const QString& queue)
{
    const QByteArray name = queue.section(u'/', 0, 0).toUtf8();
    QTemporaryFile ppd;
    try {
        if (name.isEmpty() || !ppd.open() || !fetchPpd(name, ppd) || !ppd.seek(0)) {
            return LandscapeTurn::Unknown;
        }
    } catch (const Error&) {
        return LandscapeTurn::Unknown;
    }
    // As CUPS reads the keyword: Minus90 turns clockwise; Plus90, Any or none anticlockwise.
    static const QRegularExpression keyword(QStringLiteral("^\\*LandscapeOrientation:\\s*(\\S+)"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch turn = keyword.match(QString::fromLatin1(ppd.readAll()));
    return turn.hasMatch() && turn.captured(1) == QLatin1String("Minus90") ? LandscapeTurn::Minus90
                                                                           : LandscapeTurn::Plus90;
}

} // namespace toolkit
