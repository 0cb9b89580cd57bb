#pragma once

#include "toolkit/picture/Picture.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;
class QPrinter;

namespace underlay {
struct Underlay;
}

namespace toolkit {

class CupsJob;

// The unit of positions and sizes on the printer, numbered as the classic printer object numbers them.
enum class ScaleMode : short { Twips = 1, Points = 2, Inches = 5, Millimeters = 6, Centimeters = 7 };
// The page's orientation.
enum class PageOrientation : short { Portrait = 1, Landscape = 2 };
// What text drawn on the page does around its letters: Opaque (a new page's way) fills each text's cell
// with white; Transparent leaves whatever lies there, such as a picture, untouched.
enum class TextBackground { Opaque, Transparent };

inline constexpr ScaleMode vbTwips = ScaleMode::Twips;
inline constexpr ScaleMode vbPoints = ScaleMode::Points;
inline constexpr ScaleMode vbInches = ScaleMode::Inches;
inline constexpr ScaleMode vbMillimeters = ScaleMode::Millimeters;
inline constexpr ScaleMode vbCentimeters = ScaleMode::Centimeters;
inline constexpr PageOrientation vbPRORPortrait = PageOrientation::Portrait;
inline constexpr PageOrientation vbPRORLandscape = PageOrientation::Landscape;

// The printer object the print layout draws on, over a QPrinter and a QPainter.
//
// Coordinates are in the ScaleMode unit, measured from the top-left corner of the printable area
// as QPrinter::pageRect() reports it, in the page as oriented; x runs right, y runs down. The
// unprintable margins are the printer's own and are not added by the program.
//
//     sheet (as oriented)
//     +-----------------------------+
//     |  margin                     |
//     |   (0,0)+------------> x     |
//     |        |  printable area    |
//     |        |                    |
//     |        v y                  |
//     +-----------------------------+
//
// A job begins with the first output (Print, PaintPicture, or setting the text background or opacity)
// and ends with EndDoc, or is given up with AbortDoc; output goes on one page until NewPage begins the next.
// Settings (unit, font, orientation) stay from job to job; the orientation is taken when a job begins. Where a
// job goes is the target's business (PrinterTarget.h).
//
// A printer made over an image instead draws each job onto that image of the whole sheet, with the
// printable area's corner at the pixel it is told: a preview of the page drawn by the very same calls.
class Printer {
public:
    explicit Printer(std::unique_ptr<PrinterTarget> target);
    // Draws onto `sheet` (kept by the caller; its dots per metre give the resolution), the origin at
    // `printableOrigin` pixels from the image's top-left corner.
    Printer(QImage& sheet, QPointF printableOrigin);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Installs another target for the jobs begun from now on; returns the one it replaces.
    std::unique_ptr<PrinterTarget> replaceTarget(std::unique_ptr<PrinterTarget> target);

    // The unit of positions and sizes: vbTwips (at start), vbPoints, vbInches, vbMillimeters or
    // vbCentimeters. Any other value throws toolkit::Error. The current position keeps its place.
    toolkit::ScaleMode ScaleMode() const { return scaleMode_; }
    void setScaleMode(toolkit::ScaleMode mode);

    // Face and size of the text printed afterwards. No weight, slant or underline is set. A size of
    // 0 or less (or not a number) is refused with toolkit::Error.
    QString FontName() const { return fontName_; }
    void setFontName(const QString& name);
    float FontSize() const { return fontSize_; }
    void setFontSize(float points);

    // vbPRORPortrait (at start) or vbPRORLandscape; other values throw toolkit::Error.
    PageOrientation Orientation() const { return orientation_; }
    void setOrientation(PageOrientation orientation);

    // The paper the target is asked for when a job begins; none (at start): the target's own paper.
    const std::optional<QPageSize>& Paper() const { return paper_; }
    void setPaper(std::optional<QPageSize> paper) { paper_ = std::move(paper); }

    // Where what is drawn goes, in millimetres from the printable area's corner whatever the ScaleMode: a point
    // drawn at p is put at pageTransform.map(p). The identity (at start) puts everything where it is drawn; a
    // printer profile's map moves, scales and turns the whole page. Taken when a job begins, as the
    // orientation is, and kept from job to job.
    const QTransform& PageTransform() const { return pageTransform_; }
    void setPageTransform(const QTransform& millimetres) { pageTransform_ = millimetres; }

    // The CUPS queue the target's jobs go to (PrinterTarget::queueName); empty for a file or a sheet image.
    QString QueueName() const;
    // The paper source the queue's jobs ask for (PrinterTarget::paperSource); empty for the queue's own choice.
    QString PaperSource() const;

    // The sheet a job would go on now: the target's paper (or the one asked for), margins and the
    // current orientation. Throws toolkit::Error when the target cannot take a job.
    QPageLayout sheet() const;

    // Where the next text starts: the top-left corner of its first character cell.
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }

    // Draws the text at the current position. A line break in the text (CR LF, a lone CR or a lone
    // LF) goes on one line height lower, at the same x. Afterwards the position is at the start of
    // the next print line: CurrentX 0, CurrentY one line below the text's last line.
    void Print(const QString& text);
    // Draws the characters of `text` (one line), each with its cell's left edge at its own x of `lefts` (one
    // a character, in the ScaleMode unit) and every cell's top at CurrentY, in one call: each character
    // stands where Print would put it alone. Afterwards the position is as Print leaves it.
    void PrintCharacters(const QString& text, std::span<const float> lefts);
    // The line spacing of the current font, in the ScaleMode unit.
    float TextHeight() const;
    // How far `text` (one line) advances in the current font, in the ScaleMode unit.
    float TextWidth(const QString& text) const;
    // Where `text`'s ink lies across, from where it starts: the left and right edge of its inked part, in the
    // ScaleMode unit (both 0 for a text without ink).
    std::pair<float, float> InkSpan(const QString& text) const;

    // Whether the current font has a glyph for `character`, so that it prints in the chosen face.
    bool CanPrint(char32_t character) const;

    // Draws the whole picture stretched into the rectangle, from the picture's full resolution. A drawn
    // picture (a PDF page) goes to a device that writes PDF (a PDF file, a CUPS job) as it is drawn, and onto
    // any other device drawn at the device's resolution. Into a PDF file or a CUPS job a picture whose file is
    // kept goes as the file holds it, when drawn fully opaque: a JPEG as its own bytes, a PDF's page as a form of its
    // drawing, each embedded once however many pages show it, and put in when the job ends (EndDoc). An
    // empty picture throws toolkit::Error.
    void PaintPicture(const Picture& picture, float x, float y, float width, float height);

    // Draws a thin line (0.1 mm) from (x1, y1) to (x2, y2) in the ScaleMode unit.
    void Line(float x1, float y1, float x2, float y2);

    // How text drawn afterwards treats the space around its letters. Like the opacity below, it BEGINS A
    // JOB when none is under way, as the first output does: EndDoc then sends a page even if nothing is
    // drawn.
    void setTextBackground(TextBackground background);
    // How opaque what is drawn afterwards is, from 0 (invisible) to 1 (as it is, a new page's way).
    void setOpacity(double opacity);

    // Ends the page drawn so far and goes on with a blank one in the same job: many forms, one job. A job not
    // yet begun is begun first, so its first page stays blank. The drawing settings (text background,
    // opacity) carry over. Throws toolkit::Error on a sheet image, which is one page, and when the device
    // refuses the page.
    void NewPage();

    // Ends the job and hands the page to the target. Without a job begun it does nothing: no sheet.
    // Throws toolkit::Error when the target refuses the page, or the pictures cannot be put into the PDF file.
    void EndDoc();
    // Gives up the job under way: none of its pages reaches the queue, and a PDF file is left empty. The
    // same befalls a queue's job still open when the printer goes away. Without a job begun it does nothing.
    void AbortDoc();

    // Whether the target's pages come out of a printer (see PrinterTarget::printsOnPaper); false for a sheet image.
    bool PrintsOnPaper() const { return target_ && target_->printsOnPaper(); }

    // Where the last job begun on a device went: the printer's name, or the PDF file's path.
    QString DeviceName() const { return deviceName_; }

    // The font families the printer can print with, in the system's order. They need no job and no
    // installed printer.
    int FontCount() const;
    // Throws toolkit::Error for an index outside 0 to FontCount() - 1.
    QString Fonts(int index) const;

private:
    // A picture passed into the PDF file as its file holds it, drawn as its stand-in meanwhile; a picture
    // that cannot pass has no underlay and is drawn as it is.
    struct PassedPicture {
        std::shared_ptr<const PictureSource> source;
        std::shared_ptr<const underlay::Underlay> underlay;
        QImage standIn;
    };

    void beginJob();
    const QImage* standInFor(const Picture& picture);
    void putPassedPictures();
    void closeJob();
    void paintDrawn(const DrawnPicture& drawn, const QRectF& target);
    std::unique_ptr<QPrinter> openDevice() const;
    QFont printFont() const;
    // The print font and its metrics on the device measured now, made again only when either changes:
    // a page of many short texts measures and draws with the same font throughout.
    struct FontOnDevice {
        QString name;
        float size = 0.0F;
        const QPaintDevice* device = nullptr;
        QFont font;
        QFontMetricsF metrics;
    };
    const FontOnDevice& fontOnDevice() const;
    const QPaintDevice& metricsDevice() const;
    double unitsToDevicePixelsX(double units) const;
    double unitsToDevicePixelsY(double units) const;
    double devicePixelsToUnitsX(double pixels) const;
    double devicePixelsToUnitsY(double pixels) const;
    const QStringList& fontFamilies() const;

    std::unique_ptr<PrinterTarget> target_;
    QImage* sheetImage_ = nullptr;
    QPointF sheetOrigin_;
    std::unique_ptr<QPrinter> device_;
    QPaintDevice* pageDevice_ = nullptr; // the printer or the sheet image, while a job is open
    std::unique_ptr<QPainter> painter_;
    QString pdfFile_; // the PDF file the job writes (a CUPS job's own file too); empty for any other device
    std::unique_ptr<CupsJob> cupsJob_; // a CUPS queue's job, sent at EndDoc
    std::vector<PassedPicture> passed_;

    QString deviceName_;
    toolkit::ScaleMode scaleMode_ = vbTwips;
    QString fontName_ = QStringLiteral("Times New Roman");
    float fontSize_ = 12.0F;
    PageOrientation orientation_ = vbPRORPortrait;
    std::optional<QPageSize> paper_;
    QTransform pageTransform_;
    float currentX_ = 0.0F;
    float currentY_ = 0.0F;
    mutable QStringList fontFamilies_;
    mutable std::optional<FontOnDevice> fontOnDevice_;
};

} // namespace toolkit
