/*
 * Reads a PDF file whole into memory and opens it through a PDF module that is loaded on first
 * use. readPdf checks the file in order: existence, kind, access, size, emptiness and header. Only
 * then does it hand the bytes to the module. Every failure, including a module that cannot load,
 * becomes one toolkit::Error with the caller's heading above the reason.
 */
#include "pdf/PdfFile.h"

#include "modules/Module.h"
#include "pdf/PdfDocument.h"
#include "toolkit/events/Error.h"

#include <QFile>
#include <QFileInfo>

namespace pdf {

namespace {

// The largest file read into memory.
constexpr qint64 LargestPdfMiB = 512;

// Throws modules::LoadError when the module cannot be loaded.
const PdfModule& module()
{
    // A function-local static, so the module is looked up on the first call only; if loading
    // throws, the static stays uninitialised and the next call tries again.
    static const PdfModule& loaded = modules::loadModule<PdfModule>(QStringLiteral("libbrevaro-pdf.so"), "brevaroPdfModule");
    return loaded;
}

QString reasonFor(PdfRefusal refusal)
{
    switch (refusal) {
    case PdfRefusal::Damaged: return QStringLiteral("A PDF sérült, nem olvasható.");
    case PdfRefusal::Locked: return QStringLiteral("A PDF jelszóval védett (titkosított), ezért nem nyitható meg.");
    case PdfRefusal::NoPage: return QStringLiteral("A PDF sérült: egyetlen oldala sem olvasható.");
    }
    // Reached only for a value outside the enum's named cases.
    return QStringLiteral("A PDF sérült, nem olvasható.");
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
    // Checked before readAll so that an oversized file is never read into memory; 512 MiB is 536
    // 870 912 bytes.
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
    // Preset so that a module returning no document without setting refusal reports the file as
    // damaged.
    PdfRefusal refusal = PdfRefusal::Damaged;
    try {
        pdf.document = module().open(pdf.bytes, refusal);
    } catch (const modules::LoadError& error) {
        throw refuse(error.message());
    }
    if (!pdf.document) {
        throw refuse(reasonFor(refusal));
    }
    return pdf;
}

} // namespace pdf
