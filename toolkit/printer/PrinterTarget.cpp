/*
 * Builds the QPrinter each target hands a new job. The system target opens the named or default
 * CUPS queue at high resolution in the native format, throwing NoPrinterInstalled when no queue
 * exists at all and a plain Error in any other failure. The PDF target writes to its path on the
 * sheet it was built with.
 */
#include "toolkit/printer/PrinterTarget.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace toolkit {

SystemPrinterTarget::SystemPrinterTarget(QString printerName, QString paperSource)
    : printerName_(std::move(printerName)), paperSource_(std::move(paperSource))
{
}

std::unique_ptr<QPrinter> SystemPrinterTarget::open() const
{
    if (!printerName_.isEmpty()) {
        const QPrinterInfo named = QPrinterInfo::printerInfo(printerName_);
        // A name that is not found is split into two failures: no queues at all is
        // NoPrinterInstalled, otherwise an Error naming the missing printer.
        if (named.isNull()) {
            if (QPrinterInfo::availablePrinterNames().isEmpty()) {
                throw NoPrinterInstalled();
            }
            throw Error(QStringLiteral("A(z) „%1” nyomtató nincs telepítve.").arg(printerName_));
        }
        auto printer = std::make_unique<QPrinter>(named, QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::NativeFormat);
        return printer;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        // The program prints on the default printer only; the message says which of the two is missing.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            throw Error(QStringLiteral("Nincs alapértelmezett nyomtató kiválasztva."));
        }
        throw NoPrinterInstalled();
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    return printer;
}

QString SystemPrinterTarget::queueName() const
{
    // With no name this follows the system default as it is at each call, and is empty when no
    // default is set.
    return printerName_.isEmpty() ? QPrinterInfo::defaultPrinterName() : printerName_;
}

// The paper is laid out portrait, with the margins read as millimetres.
PdfFileTarget::PdfFileTarget(QString path, QPageSize paper, QMarginsF marginsMm)
    : PdfFileTarget(std::move(path),
                    QPageLayout(std::move(paper), QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter))
{
}

PdfFileTarget::PdfFileTarget(QString path, QPageLayout sheet) : path_(std::move(path)), sheet_(std::move(sheet)) {}

std::unique_ptr<QPrinter> PdfFileTarget::open() const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path_);
    // The layout's margins fix the printable area, whose top-left corner is the printer object's
    // origin.
    printer->setPageLayout(sheet_);
    return printer;
}

} // namespace toolkit
