#include "toolkit/printer/PrinterTarget.h"

#include "toolkit/events/Error.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace toolkit {

std::unique_ptr<QPrinter> SystemPrinterTarget::open() const
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        // The program prints on the default printer only; the message says which of the two is missing.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            throw Error(QStringLiteral("Nincs alapértelmezett nyomtató kiválasztva."));
        }
        throw Error(QStringLiteral("Nincs telepített nyomtató."));
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    return printer;
}

PdfFileTarget::PdfFileTarget(QString path, QPageSize paper, QMarginsF marginsMm)
    : path_(std::move(path)), paper_(std::move(paper)), marginsMm_(marginsMm)
{
}

std::unique_ptr<QPrinter> PdfFileTarget::open() const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path_);
    printer->setPageLayout(QPageLayout(paper_, QPageLayout::Portrait, marginsMm_, QPageLayout::Millimeter));
    return printer;
}

} // namespace toolkit
