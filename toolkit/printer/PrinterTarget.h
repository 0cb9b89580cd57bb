#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <memory>

class QPrinter;

namespace toolkit {

// Where a print job goes. The printer object asks its target for a fresh QPrinter at the start
// of every job; the target decides the device (the system's default printer, a PDF file), and with
// it the paper and the unprintable margins. The program uses the default printer; tests install a
// PDF file with setPrinterTarget() (DefaultPrinter.h) and read the page back.
class PrinterTarget {
public:
    PrinterTarget() = default;
    virtual ~PrinterTarget() = default;
    PrinterTarget(const PrinterTarget&) = delete;
    PrinterTarget& operator=(const PrinterTarget&) = delete;

    // A QPrinter ready for one job. Throws toolkit::Error with a Hungarian message when the target
    // cannot take a job (no printer installed).
    virtual std::unique_ptr<QPrinter> open() const = 0;
};

// The system's default printer through CUPS, with its own paper, margins and resolution. With no
// printer installed (or the print service out of reach), or printers but none chosen as the default,
// open() throws toolkit::Error saying which.
class SystemPrinterTarget : public PrinterTarget {
public:
    std::unique_ptr<QPrinter> open() const override;
};

// A PDF file at `path` on the given paper; `marginsMm` are the unprintable margins, so the
// printable area (the printer object's origin) starts at their left and top.
class PdfFileTarget : public PrinterTarget {
public:
    explicit PdfFileTarget(QString path, QPageSize paper = QPageSize(QPageSize::A4),
                           QMarginsF marginsMm = QMarginsF(0.0, 0.0, 0.0, 0.0));
    std::unique_ptr<QPrinter> open() const override;

private:
    QString path_;
    QPageSize paper_;
    QMarginsF marginsMm_;
};

} // namespace toolkit
