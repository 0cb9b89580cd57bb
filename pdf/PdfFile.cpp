#include "pdf/PdfFile.h"

#include "toolkit/events/Error.h"

#include <QFile>
#include <QFileInfo>

#include <poppler-qt6.h>

#include <mutex>

namespace pdf {

namespace {

// The largest file read into memory.
constexpr qint64 LargestPdfMiB = 512;

// Poppler tells what it finds wrong with a file on standard error; the program tells the user instead.
void quietPoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant()); });
}

} // namespace

bool hasPdfHeader(const QByteArray& start)
{
    return start.left(PdfHeaderWindow).contains("%PDF-");
}

PdfFile readPdf(const QString& path, const QString& heading)
{
    const auto refuse = [&](const QString& reason) { return toolkit::Error(heading + QLatin1Char('\n') + reason); };
    const QFileInfo info(path);
    if (!info.exists()) {
        throw refuse(QStringLiteral("A fájl nem található."));
    }
    if (!info.isFile()) {
        throw refuse(QStringLiteral("Ez nem fájl, hanem mappa, eszköz vagy más különleges fájl."));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw refuse(info.isReadable() ? QStringLiteral("A fájl nem olvasható: %1").arg(file.errorString())
                                       : QStringLiteral("Nincs jogosultság a fájl olvasásához."));
    }
    if (file.size() > LargestPdfMiB * 1024 * 1024) {
        throw refuse(QStringLiteral("A fájl túl nagy: %1 MiB; legfeljebb %2 MiB olvasható be.")
                         .arg(file.size() / (1024 * 1024))
                         .arg(LargestPdfMiB));
    }
    PdfFile pdf;
    pdf.bytes = file.readAll();
    if (pdf.bytes.isEmpty()) {
        throw refuse(QStringLiteral("A fájl üres."));
    }
    if (!hasPdfHeader(pdf.bytes)) {
        throw refuse(QStringLiteral("A fájl nem PDF."));
    }
    quietPoppler();
    pdf.document = Poppler::Document::loadFromData(pdf.bytes);
    if (!pdf.document) {
        throw refuse(QStringLiteral("A PDF sérült, nem olvasható."));
    }
    if (pdf.document->isLocked()) {
        throw refuse(QStringLiteral("A PDF jelszóval védett (titkosított), ezért nem nyitható meg."));
    }
    if (pdf.document->numPages() < 1) {
        throw refuse(QStringLiteral("A PDF sérült: egyetlen oldala sem olvasható."));
    }
    pdf.document->setRenderHint(Poppler::Document::Antialiasing);
    pdf.document->setRenderHint(Poppler::Document::TextAntialiasing);
    return pdf;
}

} // namespace pdf
