#include "toolkit/printer/Printer.h"

#include "modules/Module.h"
#include "toolkit/app/Fonts.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/CupsJob.h"
#include "toolkit/printer/LineBreaks.h"
#include "underlay/StandIn.h"
#include "underlay/Underlay.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QRawFont>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace toolkit {

namespace {

constexpr double MmPerInch = 25.4;

// How many of each ScaleMode unit make an inch.
std::optional<double> unitsPerInch(ScaleMode scaleMode)
{
    switch (scaleMode) {
    case vbTwips: return 1440.0;
    case vbPoints: return 72.0;
    case vbInches: return 1.0;
    case vbMillimeters: return 25.4;
    case vbCentimeters: return 2.54;
    }
    return std::nullopt;
}

// Font metrics outside a job are measured on an image at a printer's resolution, never on the
// screen: the line height in millimetres is then the same as on the page.
const QImage& referencePrinterDevice()
{
    static const QImage device = [] {
        constexpr double dotsPerInch = 1200.0;
        constexpr double inchesPerMetre = 1000.0 / 25.4;
        const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch * inchesPerMetre));
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

} // namespace

Printer::Printer(std::unique_ptr<PrinterTarget> target) : target_(std::move(target)) {}

Printer::Printer(QImage& sheet, QPointF printableOrigin) : sheetImage_(&sheet), sheetOrigin_(printableOrigin) {}

// A job still open when the printer goes away is ended, so its page is not lost. A PDF file whose pictures
// cannot be put in is left empty rather than with stand-ins in their place. A queue's job still open was left
// so by an error and is given up: no part of it reaches the printer.
Printer::~Printer()
{
    if (cupsJob_) {
        AbortDoc();
    } else if (painter_) {
        painter_->end();
        try {
            putPassedPictures();
        } catch (const Error&) {
            QFile(pdfFile_).resize(0);
        }
    }
}

std::unique_ptr<PrinterTarget> Printer::replaceTarget(std::unique_ptr<PrinterTarget> target)
{
    std::swap(target, target_);
    return target;
}

void Printer::setScaleMode(toolkit::ScaleMode mode)
{
    if (!unitsPerInch(mode)) {
        throw Error(QStringLiteral("A nyomtató nem ismeri ezt a mértékegységet (ScaleMode %1).").arg(static_cast<int>(mode)));
    }
    // The position stays on the same spot of the page, now told in the new unit.
    const double factor = *unitsPerInch(mode) / *unitsPerInch(scaleMode_);
    currentX_ = static_cast<float>(static_cast<double>(currentX_) * factor);
    currentY_ = static_cast<float>(static_cast<double>(currentY_) * factor);
    scaleMode_ = mode;
}

void Printer::setFontName(const QString& name)
{
    fontName_ = name;
}

void Printer::setFontSize(float points)
{
    if (!(points > 0.0F) || !std::isfinite(points)) {
        throw Error(QStringLiteral("A nyomtató nem fogadja el ezt a betűméretet: %1").arg(static_cast<double>(points)));
    }
    fontSize_ = points;
}

void Printer::setOrientation(PageOrientation orientation)
{
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) {
        throw Error(QStringLiteral("Érvénytelen nyomtatási irány: %1").arg(static_cast<int>(orientation)));
    }
    orientation_ = orientation;
}

const Printer::FontOnDevice& Printer::fontOnDevice() const
{
    const QPaintDevice* device = &metricsDevice();
    if (!fontOnDevice_ || fontOnDevice_->name != fontName_ || fontOnDevice_->size != fontSize_
        || fontOnDevice_->device != device) {
        const QFont font = printFont();
        fontOnDevice_.emplace(FontOnDevice{fontName_, fontSize_, device, font, QFontMetricsF(font, device)});
    }
    return *fontOnDevice_;
}

QFont Printer::printFont() const
{
    QFont font(fontName_);
    font.setPointSizeF(static_cast<double>(fontSize_));
    // Unhinted outlines keep the font's own metrics at any resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QPaintDevice& Printer::metricsDevice() const
{
    if (pageDevice_ != nullptr) {
        return *pageDevice_;
    }
    return referencePrinterDevice();
}

double Printer::unitsToDevicePixelsX(double units) const
{
    return units / *unitsPerInch(scaleMode_) * metricsDevice().logicalDpiX();
}

double Printer::unitsToDevicePixelsY(double units) const
{
    return units / *unitsPerInch(scaleMode_) * metricsDevice().logicalDpiY();
}

double Printer::devicePixelsToUnitsX(double pixels) const
{
    return pixels / metricsDevice().logicalDpiX() * *unitsPerInch(scaleMode_);
}

double Printer::devicePixelsToUnitsY(double pixels) const
{
    return pixels / metricsDevice().logicalDpiY() * *unitsPerInch(scaleMode_);
}

float Printer::TextHeight() const
{
    const QFontMetricsF& metrics = fontOnDevice().metrics;
    return static_cast<float>(devicePixelsToUnitsY(metrics.lineSpacing()));
}

float Printer::TextWidth(const QString& text) const
{
    const QFontMetricsF& metrics = fontOnDevice().metrics;
    return static_cast<float>(devicePixelsToUnitsX(metrics.horizontalAdvance(text)));
}

std::pair<float, float> Printer::InkSpan(const QString& text) const
{
    const QFontMetricsF& metrics = fontOnDevice().metrics;
    // One character's ink is its glyph's, found without laying it out as a text.
    const QRectF ink = text.size() == 1 ? metrics.boundingRect(text.front()) : metrics.tightBoundingRect(text);
    if (ink.isEmpty()) {
        return {0.0F, 0.0F};
    }
    return {static_cast<float>(devicePixelsToUnitsX(ink.left())), static_cast<float>(devicePixelsToUnitsX(ink.right()))};
}

bool Printer::CanPrint(char32_t character) const
{
    return fontOnDevice().metrics.inFontUcs4(character);
}

std::unique_ptr<QPrinter> Printer::openDevice() const
{
    std::unique_ptr<QPrinter> device = target_->open();
    device->setDocName(QStringLiteral("Brevaro"));
    if (paper_) {
        device->setPageSize(*paper_);
    }
    device->setPageOrientation(orientation_ == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return device;
}

QString Printer::QueueName() const
{
    return target_ ? target_->queueName() : QString();
}

QString Printer::PaperSource() const
{
    return target_ ? target_->paperSource() : QString();
}

QPageLayout Printer::sheet() const
{
    if (sheetImage_ != nullptr) {
        throw Error(QStringLiteral("A nyomtatási kép lapja nem nyomtató."));
    }
    return openDevice()->pageLayout();
}

void Printer::beginJob()
{
    if (painter_) {
        return;
    }
    std::unique_ptr<QPrinter> device;
    std::unique_ptr<CupsJob> cupsJob;
    QPaintDevice* page = sheetImage_;
    if (page == nullptr) {
        device = openDevice();
        page = device.get();
        deviceName_ =
            device->outputFormat() == QPrinter::PdfFormat ? device->outputFileName() : device->printerName();
        // A CUPS queue's job is written to a file of its own, so that the pictures pass into it as into a PDF file.
        if (device->outputFormat() == QPrinter::NativeFormat && device->outputFileName().isEmpty()) {
            cupsJob = std::make_unique<CupsJob>(*device, target_->paperSource());
        }
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(page)) {
        throw Error(QStringLiteral("A nyomtatás nem indítható el."));
    }
    // On a sheet image the origin moves to the printable area's corner, as a printer's painter has it.
    painter->translate(sheetOrigin_);
    if (!pageTransform_.isIdentity()) {
        // The page transform is in millimetres; the painter draws in the device's pixels.
        const QTransform pixelsToMm =
            QTransform::fromScale(MmPerInch / page->logicalDpiX(), MmPerInch / page->logicalDpiY());
        painter->setWorldTransform(pixelsToMm * pageTransform_ * pixelsToMm.inverted(), true);
    }
    // A new page draws text opaquely on white, until the text background says otherwise.
    painter->setBackground(Qt::white);
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    pdfFile_ = device && (device->outputFormat() == QPrinter::PdfFormat || cupsJob) ? device->outputFileName()
                                                                                    : QString();
    passed_.clear();
    cupsJob_ = std::move(cupsJob);
    device_ = std::move(device);
    pageDevice_ = page;
    fontOnDevice_.reset();
    painter_ = std::move(painter);
}

void Printer::Print(const QString& text)
{
    beginJob();
    const FontOnDevice& printing = fontOnDevice();
    const QFontMetricsF& metrics = printing.metrics;
    // Setting the same font again would still mark the painter's state changed for every text.
    if (painter_->font() != printing.font) {
        painter_->setFont(printing.font);
    }
    const QStringList lines = splitAtLineBreaks(text);
    const double left = unitsToDevicePixelsX(static_cast<double>(currentX_));
    const double top = unitsToDevicePixelsY(static_cast<double>(currentY_));
    for (qsizetype k = 0; k < lines.size(); ++k) {
        // drawText places the baseline; the cell's top lies one ascent above it.
        const double baseline = top + static_cast<double>(k) * metrics.lineSpacing() + metrics.ascent();
        painter_->drawText(QPointF(left, baseline), lines.at(k));
    }
    const double lineHeight = devicePixelsToUnitsY(metrics.lineSpacing());
    currentX_ = 0.0F;
    currentY_ = static_cast<float>(static_cast<double>(currentY_) + static_cast<double>(lines.size()) * lineHeight);
}

void Printer::PrintCharacters(const QString& text, std::span<const float> lefts)
{
    beginJob();
    const FontOnDevice& printing = fontOnDevice();
    const QRawFont face = QRawFont::fromFont(QFont(printing.font, pageDevice_));
    const float top = currentY_;
    // A character the face lacks (or one of a pair) is drawn alone, so that Print finds a face that has it; so
    // is every character on a white ground, which only a text's own drawing fills.
    const bool allInFace = std::all_of(text.cbegin(), text.cend(),
                                       [&face](QChar c) { return !c.isSurrogate() && face.supportsCharacter(c); });
    if (!allInFace || painter_->backgroundMode() == Qt::OpaqueMode) {
        for (qsizetype k = 0; k < text.size(); ++k) {
            currentX_ = lefts[static_cast<std::size_t>(k)];
            currentY_ = top;
            Print(QString(text.at(k)));
        }
        return;
    }
    // Each glyph's origin lies on the baseline, one ascent below its cell's top, as drawText puts it.
    const double baseline = unitsToDevicePixelsY(static_cast<double>(top)) + printing.metrics.ascent();
    QList<QPointF> origins;
    origins.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k)
        origins.append(QPointF(unitsToDevicePixelsX(static_cast<double>(lefts[static_cast<std::size_t>(k)])), baseline));
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(face.glyphIndexesForString(text));
    run.setPositions(origins);
    painter_->drawGlyphRun(QPointF(), run);
    currentX_ = 0.0F;
    currentY_ = static_cast<float>(static_cast<double>(top) + devicePixelsToUnitsY(printing.metrics.lineSpacing()));
}

void Printer::PaintPicture(const Picture& picture, float x, float y, float width, float height)
{
    if (picture.isEmpty()) {
        throw Error(QStringLiteral("Nincs kinyomtatható kép."));
    }
    beginJob();
    const QRectF target(unitsToDevicePixelsX(static_cast<double>(x)), unitsToDevicePixelsY(static_cast<double>(y)),
                        unitsToDevicePixelsX(static_cast<double>(width)),
                        unitsToDevicePixelsY(static_cast<double>(height)));
    if (const QImage* standIn = standInFor(picture)) {
        painter_->drawImage(target, *standIn);
        return;
    }
    if (const DrawnPicture* drawn = picture.drawn()) {
        paintDrawn(*drawn, target);
        return;
    }
    // The QImage itself goes to the device: the PDF engine embeds it at its own pixel size, as
    // JPEG. It takes 32-bit RGB as it is and converts other formats (a grey scan) on a path twice
    // as slow, so an opaque picture in another format is handed over as 32-bit RGB.
    const QImage& image = picture.image();
    const bool engineFormat = image.format() == QImage::Format_RGB32 || image.hasAlphaChannel();
    painter_->drawImage(target, engineFormat ? image : image.convertToFormat(QImage::Format_RGB32));
}

// The stand-in drawn for a picture that passes into the PDF file as its file holds it; none when the picture
// is to be drawn. A picture checked once in a job is not checked again on the next page.
const QImage* Printer::standInFor(const Picture& picture)
{
    const std::shared_ptr<const PictureSource>& source = picture.source();
    if (!source || pdfFile_.isEmpty() || painter_->opacity() < 1.0) {
        return nullptr;
    }
    auto passed = std::find_if(passed_.begin(), passed_.end(),
                               [&source](const PassedPicture& known) { return known.source == source; });
    if (passed == passed_.end()) {
        const auto number = static_cast<int>(passed_.size());
        if (number > underlay::LargestStandInNumber) {
            return nullptr;
        }
        std::shared_ptr<const underlay::Underlay> underlay;
        try {
            underlay = source->kind == PictureSource::Kind::Jpeg
                           ? underlay::jpegUnderlay(source->bytes)
                           : underlay::pdfPageUnderlay(source->bytes, source->pdfPageIndex);
        } catch (const modules::LoadError& error) {
            throw Error(QStringLiteral("A kép nem tehető a PDF-fájlba.\n%1").arg(error.message()));
        }
        QImage standIn = underlay ? underlay::standIn(number) : QImage();
        passed = passed_.insert(passed_.end(), PassedPicture{source, std::move(underlay), std::move(standIn)});
    }
    return passed->underlay ? &passed->standIn : nullptr;
}

// Puts the pictures passed in this job into the PDF file in place of their stand-ins.
void Printer::putPassedPictures()
{
    std::vector<std::shared_ptr<const underlay::Underlay>> pictures;
    for (const PassedPicture& passed : passed_) {
        pictures.push_back(passed.underlay);
    }
    passed_.clear();
    if (std::none_of(pictures.begin(), pictures.end(), [](const auto& picture) { return picture != nullptr; })) {
        return;
    }
    try {
        underlay::putUnderlays(pdfFile_, pictures);
    } catch (const std::exception& error) {
        throw Error(QStringLiteral("A kép nem tehető a PDF-fájlba: %1.").arg(QString::fromStdString(error.what())));
    }
}

// A device that writes PDF (a PDF file, and a CUPS job, which Qt sends as PDF for the print service to draw
// at the printer's resolution) keeps the drawing's lines and text as they are. Any other device (a sheet
// image) gets the part it can show, drawn at its own resolution, never a copy made for the screen.
void Printer::paintDrawn(const DrawnPicture& drawn, const QRectF& target)
{
    if (painter_->paintEngine()->type() == QPaintEngine::Pdf && drawn.paint(*painter_, target)) {
        return;
    }
    const QRect shown = painter_->transform().inverted().mapRect(QRectF(0.0, 0.0, pageDevice_->width(), pageDevice_->height()))
                            .toAlignedRect()
                            .intersected(target.toAlignedRect());
    if (shown.isEmpty()) {
        return;
    }
    const QSize whole = target.size().toSize();
    const QRect part = shown.translated(-target.topLeft().toPoint()).intersected(QRect(QPoint(0, 0), whole));
    const QImage image = drawn.render(whole, part);
    if (image.isNull()) {
        throw Error(QStringLiteral("A kép nem rajzolható a lapra."));
    }
    painter_->drawImage(QRectF(target.topLeft() + QPointF(part.topLeft()), QSizeF(part.size())), image);
}

void Printer::Line(float x1, float y1, float x2, float y2)
{
    beginJob();
    constexpr double LineWidthMm = 0.1;
    QPen pen(Qt::black);
    pen.setWidthF(LineWidthMm / MmPerInch * metricsDevice().logicalDpiX());
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    const auto toDevice = [this](float x, float y) {
        return QPointF(unitsToDevicePixelsX(static_cast<double>(x)), unitsToDevicePixelsY(static_cast<double>(y)));
    };
    painter_->drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void Printer::setTextBackground(TextBackground background)
{
    beginJob();
    painter_->setBackgroundMode(background == TextBackground::Transparent ? Qt::TransparentMode : Qt::OpaqueMode);
}

void Printer::setOpacity(double opacity)
{
    beginJob();
    painter_->setOpacity(opacity);
}

void Printer::NewPage()
{
    if (sheetImage_ != nullptr) {
        throw Error(QStringLiteral("A nyomtatási kép egyetlen lap."));
    }
    beginJob();
    currentX_ = 0.0F;
    currentY_ = 0.0F;
    if (!device_->newPage()) {
        throw Error(QStringLiteral("A nyomtató nem fogadta el a következő lapot."));
    }
}

void Printer::EndDoc()
{
    currentX_ = 0.0F;
    currentY_ = 0.0F;
    if (!painter_) {
        return;
    }
    const bool ended = painter_->end();
    const bool refused = device_ && device_->printerState() == QPrinter::Error;
    // A queue's job that fails on the way is removed unsent with its file.
    const std::unique_ptr<CupsJob> cupsJob = std::move(cupsJob_);
    closeJob();
    if (!ended || refused) {
        passed_.clear();
        throw Error(QStringLiteral("A nyomtató nem fogadta el a nyomtatást."));
    }
    putPassedPictures();
    if (cupsJob) {
        cupsJob->send();
    }
}

void Printer::AbortDoc()
{
    currentX_ = 0.0F;
    currentY_ = 0.0F;
    if (!painter_) {
        return;
    }
    painter_->end();
    passed_.clear();
    const bool toQueue = cupsJob_ != nullptr;
    cupsJob_.reset(); // its file goes with it, unsent
    closeJob();
    if (!toQueue && !pdfFile_.isEmpty()) {
        QFile(pdfFile_).resize(0);
    }
}

void Printer::closeJob()
{
    painter_.reset();
    pageDevice_ = nullptr;
    device_.reset();
    fontOnDevice_.reset();
}

const QStringList& Printer::fontFamilies() const
{
    if (fontFamilies_.isEmpty()) {
        fontFamilies_ = uniqueFamilies(QFontDatabase::families());
    }
    return fontFamilies_;
}

int Printer::FontCount() const
{
    return static_cast<int>(fontFamilies().size());
}

QString Printer::Fonts(int index) const
{
    if (index < 0 || index >= FontCount()) {
        throw Error(QStringLiteral("Nincs ilyen sorszámú betűtípus: %1").arg(index));
    }
    return fontFamilies().at(index);
}

} // namespace toolkit
