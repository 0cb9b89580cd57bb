#include "toolkit/printer/CupsJob.h"

#include "toolkit/events/Error.h"
#include "toolkit/printer/CupsLibrary.h"

#include <QPageLayout>
#include <QPrinter>

namespace toolkit {

namespace {

// The "sides" option for the queue's duplex setting, as Qt's CUPS engine words it.
QByteArray sidesFor(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation)
{
    switch (duplex) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexAuto:
        return orientation == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    }
    return "one-sided";
}

} // namespace

CupsJob::CupsJob(QPrinter& printer, const QString& paperSource)
{
    if (!folder_.isValid()) {
        throw Error(QStringLiteral("A nyomtatás nem indítható el: nem készíthető átmeneti mappa (%1).")
                        .arg(folder_.errorString()));
    }
    // Without ".pdf" at its end the name keeps the printer a CUPS one, writing where it is told.
    filePath_ = folder_.filePath(QStringLiteral("nyomtatas"));
    // CUPS takes the queue's name without the instance that may follow a slash.
    queue_ = printer.printerName().section(u'/', 0, 0).toLocal8Bit();
    title_ = printer.docName().toLocal8Bit();
    const QPageLayout layout = printer.pageLayout();
    options_.emplace_back("media", layout.pageSize().key().toLocal8Bit());
    if (printer.copyCount() > 1) {
        options_.emplace_back("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies()) {
            options_.emplace_back("Collate", "True");
        }
    }
    options_.emplace_back("sides", sidesFor(printer.duplex(), layout.orientation()));
    // As Qt sends it: an empty value, which the scheduler reads as "nolandscape". The page is already drawn
    // lying, so the print service must not turn it again.
    if (layout.orientation() == QPageLayout::Landscape) {
        options_.emplace_back("landscape", "");
    }
    // The source goes inside media-col, where the scheduler looks for it and turns it into a PPD queue's
    // InputSlot; alone it would reach the driver unread.
    if (!paperSource.isEmpty()) {
        options_.emplace_back("media-col", "{media-source=" + paperSource.toUtf8() + '}');
    }
    printer.setOutputFileName(filePath_);
}

void CupsJob::send() const
{
    // CUPS takes the options as writable strings: it is handed copies of its own.
    std::vector<std::pair<QByteArray, QByteArray>> texts = options_;
    std::vector<cups_option_t> options;
    options.reserve(texts.size());
    for (auto& [name, value] : texts) {
        options.push_back(cups_option_t{name.data(), value.data()});
    }
    const CupsLibrary& library = cups();
    const int job = library.cupsPrintFile(queue_.constData(), filePath_.toLocal8Bit().constData(), title_.constData(),
                                  static_cast<int>(options.size()), options.data());
    if (job == 0) {
        throw Error(QStringLiteral("A(z) „%1” nyomtató nem fogadta el a nyomtatást: %2.")
                        .arg(QString::fromLocal8Bit(queue_), QString::fromUtf8(library.cupsLastErrorString())));
    }
}

} // namespace toolkit
