#pragma once

#include "toolkit/events/Error.h"

#include <QMarginsF>
#include <QPageLayout>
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
    // Whether the pages come out of a printer, which leaves out what lies beyond its printable area; a
    // file keeps all of the sheet.
    virtual bool printsOnPaper() const { return true; }
    // The CUPS queue the jobs go to, by which a printer profile is found; empty when they go to no queue (a
    // file) or when there is no such printer.
    virtual QString queueName() const { return {}; }
    // The paper source (a CUPS media-source keyword) a queue's jobs ask for; empty for the queue's own choice.
    virtual QString paperSource() const { return {}; }
};

// The failure of a job when no printer is installed at all (or the print service is out of reach),
// so that the program can point to another way out.
class NoPrinterInstalled : public Error {
public:
    NoPrinterInstalled() : Error(QStringLiteral("Nincs telepített nyomtató.")) {}
};

// A printer of the system through CUPS, with its own paper, margins and resolution: the one named,
// or the system's default when the name is empty. With no printer installed (or the print service out
// of reach), printers but none chosen as the default, or a named printer that is gone, open() throws
// toolkit::Error saying which (NoPrinterInstalled for the first). A paper source, when given, is asked of the
// queue for every job.
class SystemPrinterTarget : public PrinterTarget {
public:
    explicit SystemPrinterTarget(QString printerName = {}, QString paperSource = {});
    const QString& printerName() const { return printerName_; }
    std::unique_ptr<QPrinter> open() const override;
    // The name given, or the default printer's.
    QString queueName() const override;
    QString paperSource() const override { return paperSource_; }

private:
    QString printerName_;
    QString paperSource_;
};

// A PDF file at `path` on the given paper; `marginsMm` are the unprintable margins, so the
// printable area (the printer object's origin) starts at their left and top.
class PdfFileTarget : public PrinterTarget {
public:
    explicit PdfFileTarget(QString path, QPageSize paper = QPageSize(QPageSize::A4),
                           QMarginsF marginsMm = QMarginsF(0.0, 0.0, 0.0, 0.0));
    // A PDF file on the sheet a printer would use: its paper, orientation and margins.
    PdfFileTarget(QString path, QPageLayout sheet);
    std::unique_ptr<QPrinter> open() const override;
    bool printsOnPaper() const override { return false; }

private:
    QString path_;
    QPageLayout sheet_;
};

} // namespace toolkit
